// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "core/StatusText.h"

#include "core/DaySnapshot.h"

namespace solvane::core {

// Turns minute counts and span snapshots into the untranslated English texts, both written and
// spoken. A count is split by integer division into parts, the parts are joined into a time text,
// and that text is set into a tooltip or label sentence. The written and the spoken path share
// spanRemaining, which picks the wording by state, and differ in how the time was rendered before
// it. Nothing here keeps state between calls.
RemainingTime remainingTime(std::int64_t minutes)
{
    const std::int64_t hours = minutes / 60;
    const std::int64_t rest = minutes % 60;
    if (hours == 0) {
        return {RemainingTime::Form::minutes, 0, rest};
    }
    if (rest == 0) {
        // 120 minutes leave a rest of 0 and are said as hours alone, while 205 fall through to 3
        // hours and 25 minutes. A count of 0 has already left above as minutes.
        return {RemainingTime::Form::hours, hours, 0};
    }
    return {RemainingTime::Form::hoursAndMinutes, hours, rest};
}

std::string tooltipText(std::int64_t percentage, const std::string& remaining)
{
    return std::to_string(percentage) + "% of today \u00b7 " + remaining;
}

std::string itemTitle(std::int64_t percentage)
{
    return "Solvane, " + std::to_string(percentage) + " percent of today elapsed";
}

std::string accessibilityLabel(std::int64_t percentage, const std::string& remaining)
{
    // Built on itemTitle so that the label and the title cannot drift apart in their shared words.
    return itemTitle(percentage) + ", " + remaining;
}

namespace {

/// "today", "the work day", "the week", "the month", "the year".
std::string spanNoun(Span::Kind kind)
{
    switch (kind) {
    case Span::Kind::day:
        return "today";
    case Span::Kind::window:
        return "the work day";
    case Span::Kind::week:
        return "the week";
    case Span::Kind::month:
        return "the month";
    case Span::Kind::year:
        return "the year";
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return "today";
}

} // namespace

Duration duration(std::int64_t minutes)
{
    // The operators bind from the left, so the middle part is (minutes % 1440) / 60. 5942 gives 4
    // days, 182 / 60 = 3 hours and 2 minutes; the last part needs no day remainder because 1440 is
    // a multiple of 60.
    return {minutes / 1440, minutes % 1440 / 60, minutes % 60};
}

std::string durationText(std::int64_t minutes)
{
    const auto [days, hours, rest] = duration(minutes);
    std::string text;
    // Appends to text, leaving out zero parts; the space goes in only once something stands before
    // it, so 2885 minutes read "2d 5m" with no gap for the hours.
    const auto part = [&](std::int64_t value, const char* unit) {
        if (value != 0) {
            text += (text.empty() ? "" : " ") + std::to_string(value) + unit;
        }
    };
    part(days, "d");
    part(hours, "h");
    part(rest, "m");
    return text.empty() ? "0m" : text;
}

std::string spokenDurationText(Duration time)
{
    std::string text;
    const auto part = [&](std::int64_t value, const char* unit) {
        if (value != 0) {
            text += (text.empty() ? "" : " ") + std::to_string(value) + " " + unit + (value == 1 ? "" : "s");
        }
    };
    part(time.days, "day");
    part(time.hours, "hour");
    part(time.minutes, "minute");
    return text.empty() ? "0 minutes" : text;
}

std::string spokenRemainingText(std::int64_t minutes)
{
    // The day counts in hours past 24 (a 25-hour day), as its short text does.
    return spokenDurationText({0, minutes / 60, minutes % 60}) + " remaining";
}

namespace {

/// What the span's time left says, `wait` being the time as the text is written or spoken.
std::string spanRemaining(const SpanSnapshot& snapshot, const std::string& wait, const std::string& dayRemaining)
{
    // The states that return here count to a window's start, so the time is a wait; breaking out
    // means the span is running and the time is what is left of it.
    switch (snapshot.state()) {
    case SpanSnapshot::State::before:
        return "starts in " + wait;
    case SpanSnapshot::State::after:
        return "next in " + wait;
    case SpanSnapshot::State::off:
        return "next work day in " + wait;
    case SpanSnapshot::State::during:
        break;
    }
    // The day takes its own text because it counts in hours past 24: 1500 minutes are 25 hours
    // there, where the general form would say a day and an hour.
    if (snapshot.kind() == Span::Kind::day) {
        return dayRemaining;
    }
    return wait + " left";
}

/// The span's time left as a screen reader says it.
std::string spokenSpanRemainingText(const SpanSnapshot& snapshot)
{
    return spanRemaining(snapshot, spokenDurationText(duration(snapshot.remainingMinutes())),
        spokenRemainingText(snapshot.remainingMinutes()));
}

} // namespace

std::string spanRemainingText(const SpanSnapshot& snapshot)
{
    return spanRemaining(
        snapshot, durationText(snapshot.remainingMinutes()), remainingText(snapshot.remainingMinutes()));
}

std::string spanTooltipText(const SpanSnapshot& snapshot)
{
    if (snapshot.kind() == Span::Kind::day) {
        return tooltipText(snapshot.percentage(), spanRemainingText(snapshot));
    }
    // The percentage is 0 throughout a day off, so the word takes its place; before and after a
    // window the 0% and 100% are still shown.
    if (snapshot.state() == SpanSnapshot::State::off) {
        return "off \u00b7 " + spanRemainingText(snapshot);
    }
    return std::to_string(snapshot.percentage()) + "% of " + spanNoun(snapshot.kind()) + " \u00b7 "
        + spanRemainingText(snapshot);
}

std::string spanAccessibilityLabel(const SpanSnapshot& snapshot)
{
    if (snapshot.kind() == Span::Kind::day) {
        return accessibilityLabel(snapshot.percentage(), spokenSpanRemainingText(snapshot));
    }
    if (snapshot.state() == SpanSnapshot::State::off) {
        return "Solvane, off, " + spokenSpanRemainingText(snapshot);
    }
    return "Solvane, " + std::to_string(snapshot.percentage()) + " percent of " + spanNoun(snapshot.kind())
        + " elapsed, " + spokenSpanRemainingText(snapshot);
}

} // namespace solvane::core
