// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <date/tz.h>

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace solvane::platform {

/// A time zone given as a POSIX TZ rule, such as "CET-1CEST,M3.5.0,M10.5.0/3" or "<+0330>-3:30":
/// what glibc reads from a TZ value that names no zone file, and what a zone file's footer holds.
/// Rule times may lie outside 0–24 h (RFC 8536), and a daylight name without a rule takes the
/// United States rule, as glibc does. As glibc, it ignores what follows a complete end rule, and
/// reckons daylight time from the two changes of the instant's UTC year alone.
class PosixTimeZone {
public:
    /// Nothing when `rule` is not a well-formed POSIX TZ rule.
    [[nodiscard]] static std::optional<PosixTimeZone> parse(std::string_view rule);

    [[nodiscard]] date::sys_info info(date::sys_seconds instant) const;
    [[nodiscard]] date::local_info info(date::local_seconds local) const;

    /// Its standard and its daylight offset east of UTC (both the same without daylight time).
    [[nodiscard]] std::array<std::chrono::seconds, 2> offsets() const { return {m_standardOffset, m_daylightOffset}; }

    [[nodiscard]] bool operator==(const PosixTimeZone&) const = default;

private:
    struct DateRule {
        enum class Kind { JulianNoLeap, ZeroBasedDay, MonthWeekDay };
        Kind kind = Kind::MonthWeekDay;
        int day = 0; // Jn: 1–365; n: 0–365; Mm.w.d: weekday 0 (Sunday) – 6
        int month = 0; // Mm.w.d only
        int week = 0; // Mm.w.d only: 1–5, 5 meaning the last
        std::chrono::seconds time{7'200};

        [[nodiscard]] date::local_seconds in(date::year year) const;
        [[nodiscard]] bool operator==(const DateRule&) const = default;
    };

    PosixTimeZone() = default;
    /// Whether daylight time holds at `instant`, which lies in `utcYear`.
    [[nodiscard]] bool daylightAt(date::sys_seconds instant, date::year utcYear) const;
    [[nodiscard]] date::sys_info segment(bool daylight, date::sys_seconds begin, date::sys_seconds end) const;

    std::string m_standardName;
    std::chrono::seconds m_standardOffset{0}; // east of UTC
    std::optional<std::string> m_daylightName;
    std::chrono::seconds m_daylightOffset{0};
    DateRule m_daylightStart;
    DateRule m_daylightEnd;
};

} // namespace solvane::platform
