// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace solvane::core {

/// A day of the week, Monday first (as ISO 8601 numbers them, less one).
enum class Weekday : std::uint8_t { monday, tuesday, wednesday, thursday, friday, saturday, sunday };

/// A set of weekdays: bit i stands for Weekday(i).
using WeekdaySet = std::uint8_t;
inline constexpr WeekdaySet kEveryDay = 0x7f;

[[nodiscard]] constexpr bool contains(WeekdaySet days, Weekday day)
{
    return (static_cast<unsigned>(days) >> static_cast<unsigned>(day) & 1U) != 0;
}

/// A daily stretch from one local wall time to another, in minutes past midnight. An end at or
/// before the start wraps past midnight: the window belongs to the day it starts on.
struct DailyWindow {
    int startMinute = 0;
    int endMinute = 0;
    /// The days a window starts on; the others are off.
    WeekdaySet days = kEveryDay;

    [[nodiscard]] bool wraps() const { return endMinute <= startMinute; }
    friend bool operator==(const DailyWindow&, const DailyWindow&) = default;
};

/// What the progress is measured against.
struct Span {
    enum class Kind : std::uint8_t { day, window, week, month, year };

    Kind kind = Kind::day;
    DailyWindow window; // Kind::window only
    Weekday weekStart = Weekday::monday; // Kind::week only
    /// Kind::day only: the wall time the day starts at, in minutes past midnight (0 to 1439). The
    /// day runs from that wall time on one local date to the same wall time on the next.
    int dayStartMinute = 0;

    friend bool operator==(const Span&, const Span&) = default;
};

/// "day", "window", "week", "month" or "year": the word the command line and JSON use.
[[nodiscard]] std::string_view spanName(Span::Kind kind);

/// Whether the numbers shown count the part gone or the part left.
enum class Count : std::uint8_t { elapsed, left };

/// Why a text is not a value: each has its English words (describe) and a translation of them.
enum class ParseError : std::uint8_t {
    expectedSpan, // not day, week, month or year
    expectedWindow, // not HH:MM-HH:MM
    emptyWindow, // a window that starts and ends at the same time
    expectedWeekday, // not Mon ... Sun
    expectedWeekdays, // not Mon-Fri, Sat,Sun ...
    expectedWallTime, // not HH:MM from 00:00 to 23:59
};

/// The English words for `error`, such as "expected HH:MM-HH:MM, such as 09:00-17:30".
[[nodiscard]] std::string_view describe(ParseError error);

/// Either the value read, or why the text is not one.
template <typename T> using Parsed = std::variant<T, ParseError>;

/// "day", "week", "month" or "year" (a window is given as one).
[[nodiscard]] Parsed<Span::Kind> parseSpanKind(std::string_view text);

/// "HH:MM-HH:MM", 24-hour wall times from 00:00 to 23:59 (24:00 allowed as an end, the next
/// midnight), start and end different: "09:00-17:30", "22:00-06:00", "00:00-24:00". Every day of
/// the week.
[[nodiscard]] Parsed<DailyWindow> parseWindow(std::string_view text);

/// "HH:MM", a 24-hour wall time from 00:00 to 23:59, in minutes past midnight.
[[nodiscard]] Parsed<int> parseWallTime(std::string_view text);

/// "HH:MM" for a wall time in minutes past midnight (1440 is "24:00"): what parseWallTime and
/// parseWindow read.
[[nodiscard]] std::string formatWallTime(int minute);

/// "09:00-17:30": what parseWindow reads back as `window` (its days aside).
[[nodiscard]] std::string formatWindow(const DailyWindow& window);

/// "Mon-Fri", "Mon,Wed,Fri", "Sat,Sun", "Fri-Mon": what parseWeekdays reads back as `days`, with
/// runs of three or more days as ranges (wrapping past Sunday where that is shorter). Empty for
/// no day.
[[nodiscard]] std::string formatWeekdays(WeekdaySet days);

/// English three-letter names, any case: "Mon", "sun".
[[nodiscard]] Parsed<Weekday> parseWeekday(std::string_view text);

/// Days and ranges of days separated by commas: "Mon-Fri", "Sat,Sun", "Mon-Wed,Fri", "Fri-Mon"
/// (a range may wrap past Sunday).
[[nodiscard]] Parsed<WeekdaySet> parseWeekdays(std::string_view text);

} // namespace solvane::core
