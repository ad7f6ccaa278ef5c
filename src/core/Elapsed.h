// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Instant.h"

#include <cstdint>

// The arithmetic every snapshot shares, defined for every input (not-a-number and infinities
// included), so that no snapshot can break its invariants.
namespace solvane::core::elapsed {

/// (date − start) / (end − start), clamped to 0…1; not-a-number gives 0.
[[nodiscard]] double fraction(Instant date, Instant start, Instant end);

/// floor(fraction × 100) in double precision, clamped to 0…99.
[[nodiscard]] std::int64_t wholePercent(double fraction);

/// ceil((end − date) / 60), never below 0; 0 when not finite.
[[nodiscard]] std::int64_t minutesUntil(Instant end, Instant date);

} // namespace solvane::core::elapsed
