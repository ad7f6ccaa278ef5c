// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/zone/PosixTimeZone.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace solvane::platform {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

/// A cursor over the rule text; every reader leaves it unchanged when it fails.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) { }

    [[nodiscard]] bool atEnd() const { return m_text.empty(); }
    [[nodiscard]] bool peek(char c) const { return !m_text.empty() && m_text.front() == c; }

    bool take(char c)
    {
        if (!peek(c)) {
            return false;
        }
        m_text.remove_prefix(1);
        return true;
    }

    // std::from_chars accepts a minus sign, so the range test has to turn negative values away; a
    // number too large for an int comes back as an error. The text moves on only after both tests.
    std::optional<int> number(int max)
    {
        int value = 0;
        const auto [end, error] = std::from_chars(m_text.data(), m_text.data() + m_text.size(), value);
        if (error != std::errc{} || value < 0 || value > max) {
            return std::nullopt;
        }
        m_text.remove_prefix(static_cast<std::size_t>(end - m_text.data()));
        return value;
    }

    /// A zone abbreviation: three or more letters, or <…> holding letters, digits, '+' and '-'.
    std::optional<std::string> name()
    {
        std::size_t length = 0;
        std::string_view inner;
        if (peek('<')) {
            const auto close = m_text.find('>');
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            // For <+03>-3 the closing bracket is at index 4, so inner is +03 and length becomes 5,
            // which steps over both brackets and leaves -3.
            inner = m_text.substr(1, close - 1);
            const bool valid = std::all_of(inner.begin(), inner.end(),
                [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-'; });
            if (!valid) {
                return std::nullopt;
            }
            length = close + 1;
        } else {
            while (length < m_text.size() && std::isalpha(static_cast<unsigned char>(m_text[length])) != 0) {
                ++length;
            }
            inner = m_text.substr(0, length);
        }
        if (inner.size() < 3) {
            return std::nullopt;
        }
        m_text.remove_prefix(length);
        return std::string(inner);
    }

    /// [+-]hh[:mm[:ss]], with hours up to `maxHours`.
    std::optional<seconds> duration(int maxHours)
    {
        // The sign may be taken before the number proves to be missing, so going back needs a copy
        // of the whole cursor.
        const Reader saved = *this;
        const bool negative = take('-');
        if (!negative) {
            take('+');
        }
        const auto h = number(maxHours);
        if (!h) {
            *this = saved;
            return std::nullopt;
        }
        seconds value = hours(*h);
        // Minutes, then seconds, each optional: 5:30 gives 5 h + 30 * 60 s = 19800 s. A colon with
        // no number up to 59 after it fails the whole duration.
        for (const seconds unit : {seconds(minutes(1)), seconds(1)}) {
            if (!take(':')) {
                break;
            }
            const auto part = number(59);
            if (!part) {
                *this = saved;
                return std::nullopt;
            }
            value += unit * *part;
        }
        // The sign covers the whole sum and is kept apart from the hours, so that -0:30 comes out
        // as -1800 s.
        return negative ? -value : value;
    }

private:
    std::string_view m_text;
};

bool isLeap(date::year year)
{
    return year.is_leap();
}

} // namespace

date::local_seconds PosixTimeZone::DateRule::in(date::year year) const
{
    using namespace date;
    local_days date;
    switch (kind) {
    case Kind::JulianNoLeap: {
        // Day 60 is always 1 March: 29 February is never counted.
        const int index = (isLeap(year) && day >= 60) ? day : day - 1;
        date = local_days{year / January / 1} + days{index};
        break;
    }
    case Kind::ZeroBasedDay:
        // Here 29 February is counted: day 59 is 29 February in a leap year and 1 March in any
        // other.
        date = local_days{year / January / 1} + days{day};
        break;
    case Kind::MonthWeekDay: {
        const auto mon = date::month{static_cast<unsigned>(month)};
        const auto wd = weekday{static_cast<unsigned>(day)};
        // Week 5 means the last such weekday of the month; a literal fifth one would be a date
        // that many months lack.
        if (week == 5) {
            date = local_days{year / mon / wd[last]};
        } else {
            date = local_days{year / mon / wd[static_cast<unsigned>(week)]};
        }
        break;
    }
    }
    // The time can be negative or longer than a day, so the result may fall on another date than
    // the rule names, even in a neighbouring year. It is wall-clock time, which info() converts to
    // UTC.
    return date + time;
}

std::optional<PosixTimeZone> PosixTimeZone::parse(std::string_view rule)
{
    Reader in(rule);
    PosixTimeZone zone;

    auto standardName = in.name();
    if (!standardName) {
        return std::nullopt;
    }
    // POSIX offsets count hours west of Greenwich; this type keeps them east, as date does.
    const auto standardOffset = in.duration(24);
    if (!standardOffset) {
        return std::nullopt;
    }
    zone.m_standardName = std::move(*standardName);
    zone.m_standardOffset = -*standardOffset;
    zone.m_daylightOffset = zone.m_standardOffset;
    if (in.atEnd()) {
        return zone;
    }

    auto daylightName = in.name();
    if (!daylightName) {
        return std::nullopt;
    }
    zone.m_daylightName = std::move(*daylightName);
    zone.m_daylightOffset = zone.m_standardOffset + hours(1);
    if (!in.peek(',') && !in.atEnd()) {
        const auto daylightOffset = in.duration(24);
        if (!daylightOffset) {
            return std::nullopt;
        }
        zone.m_daylightOffset = -*daylightOffset;
    }

    bool timed = false;
    const auto readRule = [&in, &timed]() -> std::optional<DateRule> {
        timed = false;
        DateRule dateRule;
        if (in.take('M')) {
            const auto month = in.number(12);
            const bool dot1 = month && in.take('.');
            const auto week = dot1 ? in.number(5) : std::nullopt;
            const bool dot2 = week && in.take('.');
            const auto day = dot2 ? in.number(6) : std::nullopt;
            if (!day || *month < 1 || *week < 1) {
                return std::nullopt;
            }
            dateRule = {DateRule::Kind::MonthWeekDay, *day, *month, *week};
        } else if (in.take('J')) {
            const auto day = in.number(365);
            if (!day || *day < 1) {
                return std::nullopt;
            }
            dateRule = {DateRule::Kind::JulianNoLeap, *day};
        } else {
            const auto day = in.number(365);
            if (!day) {
                return std::nullopt;
            }
            dateRule = {DateRule::Kind::ZeroBasedDay, *day};
        }
        if (in.take('/')) {
            const auto time = in.duration(167);
            if (!time) {
                return std::nullopt;
            }
            dateRule.time = *time;
            timed = true;
        }
        return dateRule;
    };

    if (in.atEnd()) {
        // glibc's fallback when no rule is given: the United States rule.
        zone.m_daylightStart = {DateRule::Kind::MonthWeekDay, 0, 3, 2};
        zone.m_daylightEnd = {DateRule::Kind::MonthWeekDay, 0, 11, 1};
        return zone;
    }
    if (!in.take(',')) {
        return std::nullopt;
    }
    const auto start = readRule();
    if (!start || !in.take(',')) {
        return std::nullopt;
    }
    const auto end = readRule();
    // glibc reads no further than the end's date and time, and ignores what follows them: a date
    // must end there or at a comma, a time anywhere.
    if (!end || (!timed && !in.atEnd() && !in.peek(','))) {
        return std::nullopt;
    }
    zone.m_daylightStart = *start;
    zone.m_daylightEnd = *end;
    return zone;
}

// With `daylight` true the daylight name must be set, as it is dereferenced unchecked; info()
// returns early when there is none. The saving is negative when daylight time lies behind standard
// time.
date::sys_info PosixTimeZone::segment(bool daylight, date::sys_seconds begin, date::sys_seconds end) const
{
    date::sys_info info;
    info.begin = begin;
    info.end = end;
    info.offset = daylight ? m_daylightOffset : m_standardOffset;
    info.save = std::chrono::duration_cast<minutes>(daylight ? m_daylightOffset - m_standardOffset : seconds{0});
    info.abbrev = daylight ? *m_daylightName : m_standardName;
    return info;
}

bool PosixTimeZone::daylightAt(date::sys_seconds instant, date::year utcYear) const
{
    // As glibc reckons it: both changes of the UTC year that holds the instant, each from its own
    // rule, and daylight time between them (or, where the end comes first, outside them). Where
    // a rule's change falls in another UTC year than its own, this is not a merged list of every
    // change: a year's daylight time may stop at the year's end and start again after it.
    const auto begins = date::sys_seconds{m_daylightStart.in(utcYear).time_since_epoch()} - m_standardOffset;
    const auto ends = date::sys_seconds{m_daylightEnd.in(utcYear).time_since_epoch()} - m_daylightOffset;
    return begins > ends ? (instant < ends || instant >= begins) : (instant >= begins && instant < ends);
}

date::sys_info PosixTimeZone::info(date::sys_seconds instant) const
{
    using namespace date;
    constexpr auto kFarPast = sys_seconds{sys_days{year::min() / January / 1}};
    constexpr auto kFarFuture = sys_seconds{sys_days{year::max() / December / 31}};
    if (!m_daylightName) {
        return segment(false, kFarPast, kFarFuture);
    }

    const auto yearOf = [](sys_seconds at) { return year_month_day{floor<days>(at)}.year(); };
    const auto yearStart = [](year y) { return sys_seconds{sys_days{y / January / 1}}; };
    // The segment of one UTC year that holds `at`: cut by the year's bounds and its two changes.
    const auto within = [&](sys_seconds at, sys_seconds& begin, sys_seconds& end) {
        const year y = yearOf(at);
        begin = yearStart(y);
        end = yearStart(y + years{1});
        for (const auto change : {sys_seconds{m_daylightStart.in(y).time_since_epoch()} - m_standardOffset,
                 sys_seconds{m_daylightEnd.in(y).time_since_epoch()} - m_daylightOffset}) {
            if (change <= at && change > begin) {
                begin = change;
            } else if (change > at && change < end) {
                end = change;
            }
        }
        return daylightAt(at, y);
    };
    sys_seconds begin;
    sys_seconds end;
    const bool daylight = within(instant, begin, end);
    // Joined with the neighbouring years' segments of the same time, a few years each way: a rule
    // whose time never changes has no bound nearer than that.
    constexpr int kYearsJoined = 3;
    for (int step = 0; step < 2 * kYearsJoined && begin > kFarPast; ++step) {
        sys_seconds earlierBegin;
        sys_seconds earlierEnd;
        if (within(begin - seconds{1}, earlierBegin, earlierEnd) != daylight) {
            break;
        }
        begin = earlierBegin;
    }
    for (int step = 0; step < 2 * kYearsJoined && end < kFarFuture; ++step) {
        sys_seconds laterBegin;
        sys_seconds laterEnd;
        if (within(end, laterBegin, laterEnd) != daylight) {
            break;
        }
        end = laterEnd;
    }
    return segment(daylight, begin, end);
}

// Converts the local time with both offsets and checks whether each result lies in a segment that
// really has that offset. With EST5EDT switching at 02:00, 01:30 on the autumn date gives 05:30
// UTC in daylight time and 06:30 UTC in standard time: both fit, so it is ambiguous. In spring,
// 02:30 gives 06:30 UTC, still standard, and 07:30 UTC, already daylight: neither fits, so it does
// not exist.
date::local_info PosixTimeZone::info(date::local_seconds local) const
{
    const auto asSys = [&](seconds offset) { return date::sys_seconds{local.time_since_epoch() - offset}; };
    const std::array<seconds, 2> offsets{
        std::max(m_standardOffset, m_daylightOffset), std::min(m_standardOffset, m_daylightOffset)};
    // Read with the larger offset, a local time lands in the earlier of two candidate segments.
    const date::sys_info earlier = info(asSys(offsets[0]));
    const date::sys_info later = info(asSys(offsets[1]));
    const bool earlierFits = earlier.offset == offsets[0];
    const bool laterFits = later.offset == offsets[1];

    date::local_info result{};
    // Equal begins mean one and the same segment. This has to be tested before the ambiguous case,
    // since with equal offsets, as in a zone without daylight time, both readings fit.
    if (earlier.begin == later.begin || (earlierFits != laterFits)) {
        result.result = date::local_info::unique;
        result.first = earlierFits ? earlier : later;
    } else if (earlierFits) {
        result.result = date::local_info::ambiguous;
        result.first = earlier;
        result.second = later;
    } else {
        result.result = date::local_info::nonexistent;
        // Around a gap, first is the segment before it and second the one after it.
        result.first = earlier.begin < later.begin ? earlier : later;
        result.second = earlier.begin < later.begin ? later : earlier;
    }
    return result;
}

} // namespace solvane::platform
