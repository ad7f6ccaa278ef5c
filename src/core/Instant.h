// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>

namespace solvane::core {

/// A point in time: seconds since 1970-01-01 00:00:00 UTC, leap seconds not counted (POSIX time).
using Instant = double;

/// A length of time in seconds.
using Seconds = double;

/// The system clock, now.
[[nodiscard]] inline Instant systemNow()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace solvane::core
