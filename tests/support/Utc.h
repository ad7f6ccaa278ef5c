// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <date/date.h>

namespace solvane::test {

/// Seconds since 1970 of a UTC date and time.
inline double utc(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, double second = 0)
{
    const auto days = date::sys_days{date::year{year} / date::month{month} / date::day{day}};
    return static_cast<double>(days.time_since_epoch().count()) * 86'400.0 + hour * 3'600.0 + minute * 60.0 + second;
}

} // namespace solvane::test
