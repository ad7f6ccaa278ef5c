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

//: The panel item's tooltip: %1 is the percentage as written above ("42%"), %2 the time left
//: ("13h 55m remaining").
constexpr Message kTooltip = QT_TRANSLATE_NOOP3("DayTexts", "%1 of today · %2", "panel item tooltip");
//: What a screen reader says for the panel item: %1 is a number of percent, %2 the time left
//: ("13h 55m remaining"). Solvane is the application's name.
constexpr Message kAccessibilityLabel
    = QT_TRANSLATE_NOOP3("DayTexts", "Solvane, %1 percent of today elapsed, %2", "panel item, spoken");

//: The panel item's title, which panels may read out as its name: %1 is a number of percent.
//: Solvane is the application's name. It leaves out the time left, so that it changes only with
//: the percentage.
constexpr Message kTitle = QT_TRANSLATE_NOOP3("DayTexts", "Solvane, %1 percent of today elapsed", "panel item title");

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

std::string tooltipText(const Translator& translator, std::int64_t percentage, core::RemainingTime remaining)
{
    return withArguments(
        translator.translate(kTooltip), {percentageText(translator, percentage), remainingText(translator, remaining)});
}

std::string accessibilityLabel(const Translator& translator, std::int64_t percentage, core::RemainingTime remaining)
{
    return withArguments(translator.translate(kAccessibilityLabel),
        {translator.number(percentage), remainingText(translator, remaining)});
}

std::string itemTitle(const Translator& translator, std::int64_t percentage)
{
    return withArguments(translator.translate(kTitle), {translator.number(percentage)});
}

} // namespace solvane::l10n
