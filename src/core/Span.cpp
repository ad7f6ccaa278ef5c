// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "core/Span.h"

#include <array>
#include <cctype>

namespace solvane::core {
namespace {

constexpr std::array<std::string_view, 7> kWeekdayNames = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

/// "HH:MM" with two digits each; `allowEndOfDay` admits "24:00".
std::optional<int> wallMinute(std::string_view text, bool allowEndOfDay)
{
    const auto digit = [&](std::size_t i) { return std::isdigit(static_cast<unsigned char>(text[i])) != 0; };
    if (text.size() != 5 || text[2] != ':' || !digit(0) || !digit(1) || !digit(3) || !digit(4)) {
        return std::nullopt;
    }
    const int hours = (text[0] - '0') * 10 + (text[1] - '0');
    const int minutes = (text[3] - '0') * 10 + (text[4] - '0');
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

Parsed<Span::Kind> parseSpanKind(std::string_view text)
{
    for (const Span::Kind kind : {Span::Kind::day, Span::Kind::week, Span::Kind::month, Span::Kind::year}) {
        if (text == spanName(kind)) {
            return kind;
        }
    }
    return std::string("expected day, week, month or year");
}

Parsed<DailyWindow> parseWindow(std::string_view text)
{
    constexpr std::string_view kExpected = "expected HH:MM-HH:MM, such as 09:00-17:30";
    const auto dash = text.find('-');
    if (dash == std::string_view::npos) {
        return std::string(kExpected);
    }
    const auto start = wallMinute(text.substr(0, dash), /*allowEndOfDay=*/false);
    const auto end = wallMinute(text.substr(dash + 1), /*allowEndOfDay=*/true);
    if (!start || !end) {
        return std::string(kExpected);
    }
    if (*start == *end) {
        return std::string("the window starts and ends at the same time");
    }
    return DailyWindow{*start, *end, kEveryDay};
}

Parsed<Weekday> parseWeekday(std::string_view text)
{
    const std::string lower = lowered(text);
    for (std::size_t i = 0; i < kWeekdayNames.size(); ++i) {
        if (lower == kWeekdayNames[i]) {
            return static_cast<Weekday>(i);
        }
    }
    return std::string("expected a day such as Mon, Tue, Wed, Thu, Fri, Sat or Sun");
}

Parsed<WeekdaySet> parseWeekdays(std::string_view text)
{
    constexpr std::string_view kExpected = "expected days such as Mon-Fri or Sat,Sun";
    WeekdaySet days = 0;
    while (true) {
        const auto comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        const auto dash = item.find('-');
        const auto first = parseWeekday(item.substr(0, dash));
        const auto last = dash == std::string_view::npos ? first : parseWeekday(item.substr(dash + 1));
        if (!std::holds_alternative<Weekday>(first) || !std::holds_alternative<Weekday>(last)) {
            return std::string(kExpected);
        }
        auto day = static_cast<unsigned>(std::get<Weekday>(first));
        const auto end = static_cast<unsigned>(std::get<Weekday>(last));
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
