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
//: A span's time, the hours part (0 to 23 after days); %n is the number of hours.
constexpr Message kHours = QT_TRANSLATE_N_NOOP3("SpanTexts", "%Lnh", "duration: hours");
//: A span's time, the minutes part (0 to 59 after hours); %n is the number of minutes.
constexpr Message kMinutes = QT_TRANSLATE_N_NOOP3("SpanTexts", "%Lnm", "duration: minutes");

//: The time left in a running work day, week, month or year; %1 is a time such as "4d 3h 2m".
//: %n is what a verb agrees with: the number when the time is one part ("1h"), else more than one.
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
//: The panel item's tooltip on a day off: %1 is when the next work day starts ("next work day in
//: 2d 15h").
constexpr Message kOffTooltip = QT_TRANSLATE_NOOP3("SpanTexts", "off · %1", "tooltip, day off");

//: What a screen reader says for the panel item: %1 is a number of percent, %2 the time left.
//: Solvane is the application's name.
constexpr Message kWorkDayLabel
    = QT_TRANSLATE_NOOP3("SpanTexts", "Solvane, %1 percent of the work day elapsed, %2", "panel item, spoken");
constexpr Message kWeekLabel
    = QT_TRANSLATE_NOOP3("SpanTexts", "Solvane, %1 percent of the week elapsed, %2", "panel item, spoken");
constexpr Message kMonthLabel
    = QT_TRANSLATE_NOOP3("SpanTexts", "Solvane, %1 percent of the month elapsed, %2", "panel item, spoken");
constexpr Message kYearLabel
    = QT_TRANSLATE_NOOP3("SpanTexts", "Solvane, %1 percent of the year elapsed, %2", "panel item, spoken");
//: What a screen reader says for the panel item on a day off: %1 is when the next work day starts.
constexpr Message kOffLabel = QT_TRANSLATE_NOOP3("SpanTexts", "Solvane, off, %1", "panel item, spoken, day off");

/// The count a text about `duration` agrees with: its one part's, else one that is plural in
/// every language (more than one part is always more than one unit).
std::int64_t agreementCount(core::Duration duration)
{
    const int parts = (duration.days != 0 ? 1 : 0) + (duration.hours != 0 ? 1 : 0) + (duration.minutes != 0 ? 1 : 0);
    if (parts > 1) {
        return 2;
    }
    return duration.days != 0 ? duration.days : duration.hours != 0 ? duration.hours : duration.minutes;
}

/// The day's texts for a span of the day, whose remaining time is said as the day's.
core::RemainingTime dayRemaining(const core::SpanSnapshot& snapshot)
{
    return core::remainingTime(snapshot.remainingMinutes());
}

} // namespace

std::string durationText(const Translator& translator, core::Duration duration)
{
    std::string text;
    const auto part = [&](std::int64_t value, const Message& unit) {
        if (value != 0) {
            text += (text.empty() ? "" : " ") + translator.translate(unit, value);
        }
    };
    part(duration.days, kDays);
    part(duration.hours, kHours);
    part(duration.minutes, kMinutes);
    return text.empty() ? translator.translate(kMinutes, 0) : text;
}

std::string spanRemainingText(const Translator& translator, const core::SpanSnapshot& snapshot)
{
    const core::Duration duration = core::duration(snapshot.remainingMinutes());
    const std::string wait = durationText(translator, duration);
    switch (snapshot.state()) {
    case core::SpanSnapshot::State::before:
        return withArguments(translator.translate(kStartsIn), {wait});
    case core::SpanSnapshot::State::after:
        return withArguments(translator.translate(kNextIn), {wait});
    case core::SpanSnapshot::State::off:
        return withArguments(translator.translate(kNextWorkDayIn), {wait});
    case core::SpanSnapshot::State::during:
        break;
    }
    if (snapshot.kind() == core::Span::Kind::day) {
        return remainingText(translator, dayRemaining(snapshot));
    }
    return withArguments(translator.translate(kLeft, agreementCount(duration)), {wait});
}

std::string offText(const Translator& translator)
{
    return translator.translate(kOff);
}

std::string spanTooltipText(const Translator& translator, const core::SpanSnapshot& snapshot, core::Count /*count*/)
{
    const std::string remaining = spanRemainingText(translator, snapshot);
    if (snapshot.state() == core::SpanSnapshot::State::off) {
        return withArguments(translator.translate(kOffTooltip), {remaining});
    }
    const std::string percentage = percentageText(translator, snapshot.percentage());
    switch (snapshot.kind()) {
    case core::Span::Kind::day:
        return tooltipText(translator, snapshot.percentage(), dayRemaining(snapshot));
    case core::Span::Kind::window:
        return withArguments(translator.translate(kWorkDayTooltip), {percentage, remaining});
    case core::Span::Kind::week:
        return withArguments(translator.translate(kWeekTooltip), {percentage, remaining});
    case core::Span::Kind::month:
        return withArguments(translator.translate(kMonthTooltip), {percentage, remaining});
    case core::Span::Kind::year:
        return withArguments(translator.translate(kYearTooltip), {percentage, remaining});
    }
    return {};
}

std::string spanAccessibilityLabel(const Translator& translator, const core::SpanSnapshot& snapshot, core::Count /*count*/)
{
    const std::string remaining = spanRemainingText(translator, snapshot);
    if (snapshot.state() == core::SpanSnapshot::State::off) {
        return withArguments(translator.translate(kOffLabel), {remaining});
    }
    const std::string percent = translator.number(snapshot.percentage());
    switch (snapshot.kind()) {
    case core::Span::Kind::day:
        return accessibilityLabel(translator, snapshot.percentage(), dayRemaining(snapshot));
    case core::Span::Kind::window:
        return withArguments(translator.translate(kWorkDayLabel), {percent, remaining});
    case core::Span::Kind::week:
        return withArguments(translator.translate(kWeekLabel), {percent, remaining});
    case core::Span::Kind::month:
        return withArguments(translator.translate(kMonthLabel), {percent, remaining});
    case core::Span::Kind::year:
        return withArguments(translator.translate(kYearLabel), {percent, remaining});
    }
    return {};
}

std::string spanItemTitle(const Translator& translator, const core::SpanSnapshot& snapshot, core::Count count)
{
    // Counting what is left, the day's title would say "elapsed": the spoken label says it right.
    if (snapshot.kind() == core::Span::Kind::day && count == core::Count::elapsed) {
        return itemTitle(translator, snapshot.percentage());
    }
    return {};
}

} // namespace solvane::l10n
