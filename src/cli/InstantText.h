// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Instant.h"

#include <string>
#include <string_view>
#include <variant>

namespace solvane::cli {

/// An instant read from the command line, or why it could not be read.
using InstantOrError = std::variant<core::Instant, std::string>;

/// Reads "@SECONDS" (seconds since 1970 in plain decimal, a sign and a fraction allowed) or an
/// ISO 8601 date and time with an offset or Z ("2026-12-18T09:30:00.5+01:00"; seconds and their
/// fraction optional, 'T' or a space between date and time). The decimal is rounded once, to the
/// nearest double. Instants outside the years 0000 to 9999 (UTC), where days are not placed, are
/// refused.
[[nodiscard]] InstantOrError parseInstant(std::string_view text);

} // namespace solvane::cli
