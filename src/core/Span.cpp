// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "core/Span.h"

#include <array>
#include <cctype>

namespace solvane::core {
namespace {

// Turns span names, wall times, windows and weekday sets from text into values, and the values
// back into text. The parsers hand back either a value or a ParseError. parseWindow and
// parseWallTime both rest on wallMinute for digits and ranges, while parseWeekdays calls
// parseWeekday for each name and reports its own error instead. The order of this table matters: a
// name's index is its Weekday value and so its bit in a WeekdaySet, for reading and writing alike.
constexpr std::array<std::string_view, 7> kWeekdayNames = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

/// "HH:MM" with two digits each; `allowEndOfDay` admits "24:00".
std::optional<int> wallMinute(std::string_view text, bool allowEndOfDay)
{
    // Indexes without a bounds check, so the size test below has to come first. The cast is needed
    // because isdigit is undefined for negative char values.
    const auto digit = [&](std::size_t i) { return std::isdigit(static_cast<unsigned char>(text[i])) != 0; };
    if (text.size() != 5 || text[2] != ':' || !digit(0) || !digit(1) || !digit(3) || !digit(4)) {
        return std::nullopt;
    }
    const int hours = (text[0] - '0') * 10 + (text[1] - '0');
    const int minutes = (text[3] - '0') * 10 + (text[4] - '0');
    // 24:00 passes only as an end and only with zero minutes, so 24:30 fails. It yields 1440, not
    // 0, which keeps 00:00-24:00 from looking like an empty window.
    if (minutes > 59 || hours > 24 || (hours == 24 && (minutes != 0 || !allowEndOfDay))) {
        return std::nullopt;
    }
    return hours * 60 + minutes;
}

std::string lowered(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

} // namespace

std::string_view spanName(Span::Kind kind)
{
    switch (kind) {
    case Span::Kind::day:
        return "day";
    case Span::Kind::window:
        return "window";
    case Span::Kind::week:
        return "week";
    case Span::Kind::month:
        return "month";
    case Span::Kind::year:
        return "year";
    }
    return "day";
}

std::string_view describe(ParseError error)
{
    switch (error) {
    case ParseError::expectedSpan:
        return "expected day, week, month or year";
    case ParseError::expectedWindow:
        return "expected HH:MM-HH:MM, such as 09:00-17:30";
    case ParseError::emptyWindow:
        return "the window starts and ends at the same time";
    case ParseError::expectedWeekday:
        return "expected a day such as Mon, Tue, Wed, Thu, Fri, Sat or Sun";
    case ParseError::expectedWeekdays:
        return "expected days such as Mon-Fri or Sat,Sun";
    case ParseError::expectedWallTime:
        return "expected a time HH:MM from 00:00 to 23:59, such as 04:00";
    }
    return {};
}

// The window kind is left out of the list, so "window" gives expectedSpan. The match is exact,
// including case.
Parsed<Span::Kind> parseSpanKind(std::string_view text)
{
    for (const Span::Kind kind : {Span::Kind::day, Span::Kind::week, Span::Kind::month, Span::Kind::year}) {
        if (text == spanName(kind)) {
            return kind;
        }
    }
    return ParseError::expectedSpan;
}

Parsed<DailyWindow> parseWindow(std::string_view text)
{
    const auto dash = text.find('-');
    if (dash == std::string_view::npos) {
        return ParseError::expectedWindow;
    }
    // Splits at the first dash; a second one stays in the end part, which then fails the
    // five-character test.
    const auto start = wallMinute(text.substr(0, dash), /*allowEndOfDay=*/false);
    const auto end = wallMinute(text.substr(dash + 1), /*allowEndOfDay=*/true);
    if (!start || !end) {
        return ParseError::expectedWindow;
    }
    if (*start == *end) {
        return ParseError::emptyWindow;
    }
    // An end before the start is kept as it is: 22:00-06:00 gives 1320 and 360, which
    // DailyWindow::wraps recognises.
    return DailyWindow{*start, *end, kEveryDay};
}

Parsed<int> parseWallTime(std::string_view text)
{
    const auto minute = wallMinute(text, /*allowEndOfDay=*/false);
    if (!minute) {
        return ParseError::expectedWallTime;
    }
    return *minute;
}

// Expects 0 to 1440. Each digit is computed alone, with no range check: 1050 gives hours 17 and
// minutes 30, so "17:30".
std::string formatWallTime(int minute)
{
    const int hours = minute / 60;
    const int minutes = minute % 60;
    std::string text(5, '0');
    text[0] = static_cast<char>('0' + hours / 10);
    text[1] = static_cast<char>('0' + hours % 10);
    text[2] = ':';
    text[3] = static_cast<char>('0' + minutes / 10);
    text[4] = static_cast<char>('0' + minutes % 10);
    return text;
}

std::string formatWindow(const DailyWindow& window)
{
    return formatWallTime(window.startMinute) + "-" + formatWallTime(window.endMinute);
}

std::string formatWeekdays(WeekdaySet days)
{
    // The double modulo maps any day number onto 0 to 6, because the loops below count past
    // Sunday: day 7 is Monday again.
    const auto in = [&](int day) { return contains(days, static_cast<Weekday>((day % 7 + 7) % 7)); };
    const auto name = [](int day) {
        std::string text(kWeekdayNames[static_cast<std::size_t>((day % 7 + 7) % 7)]);
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        return text;
    };
    if ((days & kEveryDay) == 0) {
        return {};
    }
    if ((days & kEveryDay) == kEveryDay) {
        return "Mon-Sun";
    }
    // From Monday, unless a run wraps past Sunday: then from the day off before it, so that the
    // run stays whole ("Fri-Mon").
    int first = -1;
    if (in(0) && in(6)) {
        first = 0;
        // Stops because the full set has already returned, so some day is off. For Mon, Fri, Sat
        // and Sun it stops at 1; the loop below then walks days 2 to 8 and finds 4 to 7 as one
        // run.
        while (in(first)) {
            ++first;
        }
    }
    std::string text;
    for (int day = first + 1; day <= first + 7; ++day) {
        if (!in(day)) {
            continue;
        }
        int last = day;
        while (last + 1 <= first + 7 && in(last + 1)) {
            ++last;
        }
        text += (text.empty() ? "" : ",");
        // A run of two, such as Sat and Sun, differs by only 1 and is written as separate names.
        if (last - day >= 2) {
            text += name(day) + "-" + name(last);
        } else {
            for (int each = day; each <= last; ++each) {
                text += (each == day ? "" : ",") + name(each);
            }
        }
        // Continues after the run; otherwise its later days would be written again.
        day = last;
    }
    return text;
}

Parsed<Weekday> parseWeekday(std::string_view text)
{
    const std::string lower = lowered(text);
    for (std::size_t i = 0; i < kWeekdayNames.size(); ++i) {
        if (lower == kWeekdayNames[i]) {
            return static_cast<Weekday>(i);
        }
    }
    return ParseError::expectedWeekday;
}

Parsed<WeekdaySet> parseWeekdays(std::string_view text)
{
    WeekdaySet days = 0;
    while (true) {
        const auto comma = text.find(',');
        // Without a comma, find gives npos and substr takes all that remains. An empty item, as
        // after the comma in "Mon,", matches no name and fails the whole text.
        const std::string_view item = text.substr(0, comma);
        const auto dash = item.find('-');
        const auto first = parseWeekday(item.substr(0, dash));
        const auto last = dash == std::string_view::npos ? first : parseWeekday(item.substr(dash + 1));
        if (!std::holds_alternative<Weekday>(first) || !std::holds_alternative<Weekday>(last)) {
            return ParseError::expectedWeekdays;
        }
        auto day = static_cast<unsigned>(std::get<Weekday>(first));
        const auto end = static_cast<unsigned>(std::get<Weekday>(last));
        // Sets the bit before testing for the end, so a single day sets one bit and the end is
        // included. Fri-Mon visits 4, 5, 6 and 0. A day named twice just sets the same bit again.
        while (true) {
            days = static_cast<WeekdaySet>(days | 1U << day);
            if (day == end) {
                break;
            }
            day = (day + 1) % 7;
        }
        if (comma == std::string_view::npos) {
            return days;
        }
        text.remove_prefix(comma + 1);
    }
}

} // namespace solvane::core
