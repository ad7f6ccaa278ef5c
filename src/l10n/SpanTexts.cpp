// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "l10n/SpanTexts.h"

#include "l10n/DayTexts.h"
#include "l10n/TranslationMarks.h"

namespace solvane::l10n {
namespace {

// The parts of a span's time, joined by a space: "4d 3h 2m".
//: A span's time, the days part; %n is the number of days. Keep it short: it stands before the
//: hours and minutes, as in "4d 3h 2m".
constexpr Message kDays = QT_TRANSLATE_N_NOOP3("SpanTexts", "%Lnd", "duration: days");
//: As "%Lnd", where the time is a wait after "in" ("next work day in 2d 15h"), for languages whose
//: words change there (German: "in 2 Tagen").
constexpr Message kDaysWait = QT_TRANSLATE_N_NOOP3("SpanTexts", "%Lnd", "duration: days, after in");
//: A span's time, the hours part (0 to 23 after days); %n is the number of hours.
constexpr Message kHours = QT_TRANSLATE_N_NOOP3("SpanTexts", "%Lnh", "duration: hours");
//: A span's time, the minutes part (0 to 59 after hours); %n is the number of minutes.
constexpr Message kMinutes = QT_TRANSLATE_N_NOOP3("SpanTexts", "%Lnm", "duration: minutes");

//: The time left in a running work day, week, month or year; %1 is a time such as "4d 3h 2m", or
//: written out for a screen reader ("4 days 3 hours 2 minutes"). %n is what a verb agrees with:
//: the number when the time is one part ("1h"), else more than one.
constexpr Message kLeft = QT_TRANSLATE_N_NOOP3("SpanTexts", "%1 left", "time left in a span");
//: Before today's work day: it starts in %1, a time such as "1h 20m".
constexpr Message kStartsIn = QT_TRANSLATE_NOOP3("SpanTexts", "starts in %1", "before the work day");
//: After today's work day: the next one starts in %1, a time such as "15h 30m".
constexpr Message kNextIn = QT_TRANSLATE_NOOP3("SpanTexts", "next in %1", "after the work day");
//: On a day the work day does not run: the next one starts in %1, a time such as "2d 15h".
constexpr Message kNextWorkDayIn = QT_TRANSLATE_NOOP3("SpanTexts", "next work day in %1", "on a day off");

//: In place of the percentage on a day the work day does not run. Keep it short.
constexpr Message kOff = QT_TRANSLATE_NOOP3("SpanTexts", "off", "day off, short");

//: The panel item's tooltip: %1 is the percentage ("62%"), %2 the time left ("3h 2m left").
constexpr Message kWorkDayTooltip = QT_TRANSLATE_NOOP3("SpanTexts", "%1 of the work day · %2", "tooltip");
//: The panel item's tooltip: %1 is the percentage ("40%"), %2 the time left ("4d 3h left").
constexpr Message kWeekTooltip = QT_TRANSLATE_NOOP3("SpanTexts", "%1 of the week · %2", "tooltip");
//: The panel item's tooltip: %1 is the percentage, %2 the time left ("12d 3h left").
constexpr Message kMonthTooltip = QT_TRANSLATE_NOOP3("SpanTexts", "%1 of the month · %2", "tooltip");
//: The panel item's tooltip: %1 is the percentage, %2 the time left ("200d 3h left").
constexpr Message kYearTooltip = QT_TRANSLATE_NOOP3("SpanTexts", "%1 of the year · %2", "tooltip");
//: The panel item's tooltip when it counts what is left: %1 is the percentage left ("38%"), %2 the
//: time left ("3h 2m left").
constexpr Message kWorkDayTooltipLeft
    = QT_TRANSLATE_NOOP3("SpanTexts", "%1 of the work day left · %2", "tooltip, counting what is left");
//: The panel item's tooltip when it counts what is left: %1 is the percentage left ("60%"), %2 the
//: time left ("4d 3h left").
constexpr Message kWeekTooltipLeft
    = QT_TRANSLATE_NOOP3("SpanTexts", "%1 of the week left · %2", "tooltip, counting what is left");
constexpr Message kMonthTooltipLeft
    = QT_TRANSLATE_NOOP3("SpanTexts", "%1 of the month left · %2", "tooltip, counting what is left");
constexpr Message kYearTooltipLeft
    = QT_TRANSLATE_NOOP3("SpanTexts", "%1 of the year left · %2", "tooltip, counting what is left");
//: The panel item's tooltip on a day off: %1 is when the next work day starts ("next work day in
//: 2d 15h").
constexpr Message kOffTooltip = QT_TRANSLATE_NOOP3("SpanTexts", "off · %1", "tooltip, day off");

//: What a screen reader says for the panel item: %1 is a number of percent, %2 the time left,
//: written out ("3 hours 2 minutes left"). Solvane is the application's name.
constexpr Message kWorkDayLabel
    = QT_TRANSLATE_NOOP3("SpanTexts", "Solvane, %1 percent of the work day elapsed, %2", "panel item, spoken");
constexpr Message kWeekLabel
    = QT_TRANSLATE_NOOP3("SpanTexts", "Solvane, %1 percent of the week elapsed, %2", "panel item, spoken");
constexpr Message kMonthLabel
    = QT_TRANSLATE_NOOP3("SpanTexts", "Solvane, %1 percent of the month elapsed, %2", "panel item, spoken");
constexpr Message kYearLabel
    = QT_TRANSLATE_NOOP3("SpanTexts", "Solvane, %1 percent of the year elapsed, %2", "panel item, spoken");
//: What a screen reader says for the panel item when it counts what is left: %1 is the number of
//: percent left, %2 the time left, written out ("3 hours 2 minutes left").
constexpr Message kWorkDayLabelLeft = QT_TRANSLATE_NOOP3(
    "SpanTexts", "Solvane, %1 percent of the work day left, %2", "panel item, spoken, counting what is left");
constexpr Message kWeekLabelLeft = QT_TRANSLATE_NOOP3(
    "SpanTexts", "Solvane, %1 percent of the week left, %2", "panel item, spoken, counting what is left");
constexpr Message kMonthLabelLeft = QT_TRANSLATE_NOOP3(
    "SpanTexts", "Solvane, %1 percent of the month left, %2", "panel item, spoken, counting what is left");
constexpr Message kYearLabelLeft = QT_TRANSLATE_NOOP3(
    "SpanTexts", "Solvane, %1 percent of the year left, %2", "panel item, spoken, counting what is left");
//: What a screen reader says for the panel item on a day off: %1 is when the next work day starts.
constexpr Message kOffLabel = QT_TRANSLATE_NOOP3("SpanTexts", "Solvane, off, %1", "panel item, spoken, day off");

/// The tooltip's and the spoken label's patterns of a span other than the day, for each count.
struct SpanPatterns {
    Message tooltip;
    Message tooltipLeft;
    Message label;
    Message labelLeft;
};

SpanPatterns patternsOf(core::Span::Kind kind)
{
    switch (kind) {
    case core::Span::Kind::day:
    case core::Span::Kind::window:
        break;
    case core::Span::Kind::week:
        return {kWeekTooltip, kWeekTooltipLeft, kWeekLabel, kWeekLabelLeft};
    case core::Span::Kind::month:
        return {kMonthTooltip, kMonthTooltipLeft, kMonthLabel, kMonthLabelLeft};
    case core::Span::Kind::year:
        return {kYearTooltip, kYearTooltipLeft, kYearLabel, kYearLabelLeft};
    }
    return {kWorkDayTooltip, kWorkDayTooltipLeft, kWorkDayLabel, kWorkDayLabelLeft};
}

/// The day's texts for a span of the day, whose remaining time is said as the day's.
core::RemainingTime dayRemaining(const core::SpanSnapshot& snapshot)
{
    return core::remainingTime(snapshot.remainingMinutes());
}

/// How the time is given: in short units, or written out for a screen reader.
enum class Voice : std::uint8_t { written, spoken };

std::string remaining(const Translator& translator, const core::SpanSnapshot& snapshot, Voice voice)
{
    const core::Duration duration = core::duration(snapshot.remainingMinutes());
    const auto time = [&](TimeUse use) {
        return voice == Voice::spoken ? spokenDurationText(translator, duration, use)
                                      : durationText(translator, duration, use);
    };
    switch (snapshot.state()) {
    case core::SpanSnapshot::State::before:
        return withArguments(translator.translate(kStartsIn), {time(TimeUse::wait)});
    case core::SpanSnapshot::State::after:
        return withArguments(translator.translate(kNextIn), {time(TimeUse::wait)});
    case core::SpanSnapshot::State::off:
        return withArguments(translator.translate(kNextWorkDayIn), {time(TimeUse::wait)});
    case core::SpanSnapshot::State::during:
        break;
    }
    if (snapshot.kind() == core::Span::Kind::day) {
        return voice == Voice::spoken ? spokenRemainingText(translator, dayRemaining(snapshot))
                                      : remainingText(translator, dayRemaining(snapshot));
    }
    return withArguments(translator.translate(kLeft, agreementCount(duration)), {time(TimeUse::left)});
}

} // namespace

std::string durationText(const Translator& translator, core::Duration duration, TimeUse use)
{
    std::string text;
    const auto part = [&](std::int64_t value, const Message& unit) {
        if (value != 0) {
            text += (text.empty() ? "" : " ") + translator.translate(unit, value);
        }
    };
    part(duration.days, use == TimeUse::wait ? kDaysWait : kDays);
    part(duration.hours, kHours);
    part(duration.minutes, kMinutes);
    return text.empty() ? translator.translate(kMinutes, 0) : text;
}

std::string spanRemainingText(const Translator& translator, const core::SpanSnapshot& snapshot)
{
    return remaining(translator, snapshot, Voice::written);
}

std::string spokenSpanRemainingText(const Translator& translator, const core::SpanSnapshot& snapshot)
{
    return remaining(translator, snapshot, Voice::spoken);
}

std::string spokenLeftText(const Translator& translator, core::Duration duration)
{
    return withArguments(
        translator.translate(kLeft, agreementCount(duration)), {spokenDurationText(translator, duration)});
}

std::string offText(const Translator& translator)
{
    return translator.translate(kOff);
}

std::string spanTooltipText(const Translator& translator, const core::SpanSnapshot& snapshot, core::Count count)
{
    const std::string left = remaining(translator, snapshot, Voice::written);
    if (snapshot.state() == core::SpanSnapshot::State::off) {
        return withArguments(translator.translate(kOffTooltip), {left});
    }
    const std::int64_t shown = core::countedPercentage(snapshot, count);
    if (snapshot.kind() == core::Span::Kind::day) {
        return tooltipText(translator, shown, dayRemaining(snapshot), count);
    }
    const SpanPatterns patterns = patternsOf(snapshot.kind());
    return withArguments(translator.translate(count == core::Count::left ? patterns.tooltipLeft : patterns.tooltip),
        {percentageText(translator, shown), left});
}

std::string spanAccessibilityLabel(const Translator& translator, const core::SpanSnapshot& snapshot, core::Count count)
{
    const std::string left = remaining(translator, snapshot, Voice::spoken);
    if (snapshot.state() == core::SpanSnapshot::State::off) {
        return withArguments(translator.translate(kOffLabel), {left});
    }
    const std::int64_t shown = core::countedPercentage(snapshot, count);
    if (snapshot.kind() == core::Span::Kind::day) {
        return accessibilityLabel(translator, shown, dayRemaining(snapshot), count);
    }
    const SpanPatterns patterns = patternsOf(snapshot.kind());
    return withArguments(translator.translate(count == core::Count::left ? patterns.labelLeft : patterns.label),
        {translator.number(shown), left});
}

std::string spanItemTitle(const Translator& translator, const core::SpanSnapshot& snapshot, core::Count count)
{
    if (snapshot.kind() == core::Span::Kind::day) {
        return itemTitle(translator, core::countedPercentage(snapshot, count), count);
    }
    return {};
}

} // namespace solvane::l10n
