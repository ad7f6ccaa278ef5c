// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "l10n/DayTexts.h"

#include "l10n/TranslationMarks.h"

namespace solvane::l10n {
namespace {

//: The day's elapsed share as a whole percentage (%1, a number). Spell the sign and its spacing as
//: your language writes a percentage; a space belongs there as a no-break space.
constexpr Message kPercentage = QT_TRANSLATE_NOOP3("DayTexts", "%1%", "whole percentage");

//: The time left in the day when less than an hour is left; %n is the number of minutes. Keep it
//: short: it follows the percentage in the panel item's tooltip.
constexpr Message kMinutesLeft = QT_TRANSLATE_N_NOOP3("DayTexts", "%Lnm remaining", "time left: minutes only");
//: The time left in the day in whole hours; %n is the number of hours.
constexpr Message kHoursLeft = QT_TRANSLATE_N_NOOP3("DayTexts", "%Lnh remaining", "time left: hours only");
//: The time left in the day: %1 hours and %2 minutes (1 to 59).
constexpr Message kHoursAndMinutesLeft
    = QT_TRANSLATE_NOOP3("DayTexts", "%1h %2m remaining", "time left: hours and minutes");

// A time read out by a screen reader, its parts joined by a space: "4 days 3 hours". The English
// texts are the sources, which have one form each: exactly one of a unit has its own text, so that
// English says "1 hour"; every other count takes the numerus text, which gives the other forms
// (French says "0 minute", other languages a singular for 21).
//: A time written out for a screen reader, the days part when it is exactly one day; %1 is the
//: number 1.
constexpr Message kOneDay = QT_TRANSLATE_NOOP3("DayTexts", "%1 day", "spoken time: one day");
//: A time written out for a screen reader, the days part; %n is the number of days (never 1).
constexpr Message kDays = QT_TRANSLATE_N_NOOP3("DayTexts", "%Ln days", "spoken time: days");
//: As "%1 day", where the time is a wait after "in" ("the next work day starts in 1 day"), for
//: languages whose words change there.
constexpr Message kOneDayWait = QT_TRANSLATE_NOOP3("DayTexts", "%1 day", "spoken time: one day, after in");
//: As "%n days", where the time is a wait after "in" ("the next work day starts in 2 days"), for
//: languages whose words change there (German: "in 2 Tagen").
constexpr Message kDaysWait = QT_TRANSLATE_N_NOOP3("DayTexts", "%Ln days", "spoken time: days, after in");
//: A time written out for a screen reader, the hours part when it is exactly one hour; %1 is the
//: number 1.
constexpr Message kOneHour = QT_TRANSLATE_NOOP3("DayTexts", "%1 hour", "spoken time: one hour");
//: A time written out for a screen reader, the hours part; %n is the number of hours (never 1).
constexpr Message kHours = QT_TRANSLATE_N_NOOP3("DayTexts", "%Ln hours", "spoken time: hours");
//: A time written out for a screen reader, the minutes part when it is exactly one minute; %1 is
//: the number 1.
constexpr Message kOneMinute = QT_TRANSLATE_NOOP3("DayTexts", "%1 minute", "spoken time: one minute");
//: A time written out for a screen reader, the minutes part; %n is the number of minutes (never 1).
constexpr Message kMinutes = QT_TRANSLATE_N_NOOP3("DayTexts", "%Ln minutes", "spoken time: minutes");
//: The time left in the day as a screen reader says it; %1 is a time written out, such as "13 hours
//: 55 minutes". %n is what a verb agrees with: the number when the time is one part ("1 hour"),
//: else more than one.
constexpr Message kSpokenLeft = QT_TRANSLATE_N_NOOP3("DayTexts", "%1 remaining", "time left, spoken");

//: The panel item's tooltip: %1 is the percentage as written above ("42%"), %2 the time left
//: ("13h 55m remaining").
constexpr Message kTooltip = QT_TRANSLATE_NOOP3("DayTexts", "%1 of today · %2", "panel item tooltip");
//: The panel item's tooltip when it counts what is left of the day: %1 is the percentage left
//: ("58%"), %2 the time left ("10h 5m remaining").
constexpr Message kTooltipLeft
    = QT_TRANSLATE_NOOP3("DayTexts", "%1 of today left · %2", "panel item tooltip, counting what is left");
//: What a screen reader says for the panel item: %1 is a number of percent, %2 the time left
//: ("13 hours 55 minutes remaining"). Solvane is the application's name.
constexpr Message kAccessibilityLabel
    = QT_TRANSLATE_NOOP3("DayTexts", "Solvane, %1 percent of today elapsed, %2", "panel item, spoken");
//: What a screen reader says for the panel item when it counts what is left of the day: %1 is the
//: number of percent left, %2 the time left ("10 hours 5 minutes remaining").
constexpr Message kAccessibilityLabelLeft = QT_TRANSLATE_NOOP3(
    "DayTexts", "Solvane, %1 percent of today left, %2", "panel item, spoken, counting what is left");

//: The panel item's title, which panels may read out as its name: %1 is a number of percent.
//: Solvane is the application's name. It leaves out the time left, so that it changes only with
//: the percentage.
constexpr Message kTitle = QT_TRANSLATE_NOOP3("DayTexts", "Solvane, %1 percent of today elapsed", "panel item title");
//: The panel item's title when it counts what is left of the day: %1 is the number of percent left.
constexpr Message kTitleLeft
    = QT_TRANSLATE_NOOP3("DayTexts", "Solvane, %1 percent of today left", "panel item title, counting what is left");

} // namespace

std::string percentagePattern(const Translator& translator)
{
    return translator.translate(kPercentage);
}

std::string percentageText(const Translator& translator, std::int64_t percentage)
{
    return withArguments(percentagePattern(translator), {translator.number(percentage)});
}

std::string remainingText(const Translator& translator, core::RemainingTime time)
{
    switch (time.form) {
    case core::RemainingTime::Form::minutes:
        return translator.translate(kMinutesLeft, time.minutes);
    case core::RemainingTime::Form::hours:
        return translator.translate(kHoursLeft, time.hours);
    case core::RemainingTime::Form::hoursAndMinutes:
        return withArguments(translator.translate(kHoursAndMinutesLeft),
            {translator.number(time.hours), translator.number(time.minutes)});
    }
    return {};
}

std::string spokenDurationText(const Translator& translator, core::Duration time, TimeUse use)
{
    const bool wait = use == TimeUse::wait;
    std::string text;
    const auto part = [&](std::int64_t value, const Message& one, const Message& other) {
        if (value == 0) {
            return;
        }
        text += text.empty() ? "" : " ";
        text += value == 1 ? withArguments(translator.translate(one), {translator.number(1)})
                           : translator.translate(other, value);
    };
    part(time.days, wait ? kOneDayWait : kOneDay, wait ? kDaysWait : kDays);
    part(time.hours, kOneHour, kHours);
    part(time.minutes, kOneMinute, kMinutes);
    return text.empty() ? translator.translate(kMinutes, 0) : text;
}

std::int64_t agreementCount(core::Duration time)
{
    const int parts = (time.days != 0 ? 1 : 0) + (time.hours != 0 ? 1 : 0) + (time.minutes != 0 ? 1 : 0);
    if (parts > 1) {
        return 2;
    }
    return time.days != 0 ? time.days : time.hours != 0 ? time.hours : time.minutes;
}

std::string spokenRemainingText(const Translator& translator, core::RemainingTime time)
{
    // In hours and minutes, as the written text has it, also past 24 hours (a 25-hour day).
    const core::Duration parts{0, time.hours, time.minutes};
    return withArguments(
        translator.translate(kSpokenLeft, agreementCount(parts)), {spokenDurationText(translator, parts)});
}

std::string tooltipText(
    const Translator& translator, std::int64_t percentage, core::RemainingTime remaining, core::Count count)
{
    return withArguments(translator.translate(count == core::Count::left ? kTooltipLeft : kTooltip),
        {percentageText(translator, percentage), remainingText(translator, remaining)});
}

std::string accessibilityLabel(
    const Translator& translator, std::int64_t percentage, core::RemainingTime remaining, core::Count count)
{
    return withArguments(
        translator.translate(count == core::Count::left ? kAccessibilityLabelLeft : kAccessibilityLabel),
        {translator.number(percentage), spokenRemainingText(translator, remaining)});
}

std::string itemTitle(const Translator& translator, std::int64_t percentage, core::Count count)
{
    return withArguments(
        translator.translate(count == core::Count::left ? kTitleLeft : kTitle), {translator.number(percentage)});
}

} // namespace solvane::l10n
