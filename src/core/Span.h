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

    friend bool operator==(const Span&, const Span&) = default;
};

/// "day", "window", "week", "month" or "year": the word the command line and JSON use.
[[nodiscard]] std::string_view spanName(Span::Kind kind);

/// Either the value read, or why the text is not one, in words.
template <typename T> using Parsed = std::variant<T, std::string>;

/// "day", "week", "month" or "year" (a window is given as one).
[[nodiscard]] Parsed<Span::Kind> parseSpanKind(std::string_view text);

/// "HH:MM-HH:MM", 24-hour wall times from 00:00 to 23:59 (24:00 allowed as an end, the next
/// midnight), start and end different: "09:00-17:30", "22:00-06:00", "00:00-24:00". Every day of
/// the week.
[[nodiscard]] Parsed<DailyWindow> parseWindow(std::string_view text);

/// English three-letter names, any case: "Mon", "sun".
[[nodiscard]] Parsed<Weekday> parseWeekday(std::string_view text);

/// Days and ranges of days separated by commas: "Mon-Fri", "Sat,Sun", "Mon-Wed,Fri", "Fri-Mon"
/// (a range may wrap past Sunday).
[[nodiscard]] Parsed<WeekdaySet> parseWeekdays(std::string_view text);

} // namespace solvane::core
