// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "l10n/NotificationTexts.h"

#include "core/Duration.h"
#include "l10n/DayTexts.h"
#include "l10n/SpanTexts.h"
#include "l10n/TranslationMarks.h"

#include <cmath>

namespace solvane::l10n {
namespace {

//: A notification's title, some minutes before the work day ends: %1 is the time, written out
//: as after "in" ("15 minutes", "1 hour 30 minutes").
constexpr Message kWorkDayEndsIn = QT_TRANSLATE_NOOP3("NotificationTexts", "Work day ends in %1", "notification");
//: As "Work day ends in %1", for the calendar day (or the day from its own start time).
constexpr Message kTodayEndsIn = QT_TRANSLATE_NOOP3("NotificationTexts", "Today ends in %1", "notification");
constexpr Message kWeekEndsIn = QT_TRANSLATE_NOOP3("NotificationTexts", "This week ends in %1", "notification");
constexpr Message kMonthEndsIn = QT_TRANSLATE_NOOP3("NotificationTexts", "This month ends in %1", "notification");
constexpr Message kYearEndsIn = QT_TRANSLATE_NOOP3("NotificationTexts", "This year ends in %1", "notification");

//: A notification's title when half of the work day has passed.
constexpr Message kWorkDayHalf
    = QT_TRANSLATE_NOOP3("NotificationTexts", "Half of the work day is gone", "notification");
constexpr Message kTodayHalf = QT_TRANSLATE_NOOP3("NotificationTexts", "Half of today is gone", "notification");
constexpr Message kWeekHalf = QT_TRANSLATE_NOOP3("NotificationTexts", "Half of the week is gone", "notification");
constexpr Message kMonthHalf = QT_TRANSLATE_NOOP3("NotificationTexts", "Half of the month is gone", "notification");
constexpr Message kYearHalf = QT_TRANSLATE_NOOP3("NotificationTexts", "Half of the year is gone", "notification");

//: A notification's title when a chosen share of the work day has passed: %1 is the percentage,
//: as "75%".
constexpr Message kWorkDayShare = QT_TRANSLATE_NOOP3("NotificationTexts", "%1 of the work day is gone", "notification");
constexpr Message kTodayShare = QT_TRANSLATE_NOOP3("NotificationTexts", "%1 of today is gone", "notification");
constexpr Message kWeekShare = QT_TRANSLATE_NOOP3("NotificationTexts", "%1 of the week is gone", "notification");
constexpr Message kMonthShare = QT_TRANSLATE_NOOP3("NotificationTexts", "%1 of the month is gone", "notification");
constexpr Message kYearShare = QT_TRANSLATE_NOOP3("NotificationTexts", "%1 of the year is gone", "notification");

//: A notification's title at the end of the work day (100% chosen).
constexpr Message kWorkDayOver = QT_TRANSLATE_NOOP3("NotificationTexts", "The work day is over", "notification");
constexpr Message kTodayOver = QT_TRANSLATE_NOOP3("NotificationTexts", "Today is over", "notification");
constexpr Message kWeekOver = QT_TRANSLATE_NOOP3("NotificationTexts", "The week is over", "notification");
constexpr Message kMonthOver = QT_TRANSLATE_NOOP3("NotificationTexts", "The month is over", "notification");
constexpr Message kYearOver = QT_TRANSLATE_NOOP3("NotificationTexts", "The year is over", "notification");

//: A notification's title at the start of the work day.
constexpr Message kWorkDayBegins = QT_TRANSLATE_NOOP3("NotificationTexts", "The work day begins", "notification");

struct SpanMessages {
    Message endsIn;
    Message half;
    Message share;
    Message over;
};

SpanMessages messagesOf(core::Span::Kind kind)
{
    switch (kind) {
    case core::Span::Kind::window:
        return {kWorkDayEndsIn, kWorkDayHalf, kWorkDayShare, kWorkDayOver};
    case core::Span::Kind::week:
        return {kWeekEndsIn, kWeekHalf, kWeekShare, kWeekOver};
    case core::Span::Kind::month:
        return {kMonthEndsIn, kMonthHalf, kMonthShare, kMonthOver};
    case core::Span::Kind::year:
        return {kYearEndsIn, kYearHalf, kYearShare, kYearOver};
    case core::Span::Kind::day:
        break;
    }
    return {kTodayEndsIn, kTodayHalf, kTodayShare, kTodayOver};
}

constexpr int kHalf = 50;
constexpr int kWhole = 100;

} // namespace

std::string momentSummary(const Translator& translator, const core::Moment& moment)
{
    const SpanMessages messages = messagesOf(moment.span);
    switch (moment.kind) {
    case core::Moment::Kind::start:
        return translator.translate(kWorkDayBegins);
    case core::Moment::Kind::beforeEnd:
        return withArguments(translator.translate(messages.endsIn),
            {spokenDurationText(translator, core::duration(moment.value), TimeUse::wait)});
    case core::Moment::Kind::milestone:
        break;
    }
    if (moment.value == kHalf) {
        return translator.translate(messages.half);
    }
    if (moment.value >= kWhole) {
        return translator.translate(messages.over);
    }
    return withArguments(translator.translate(messages.share), {percentageText(translator, moment.value)});
}

std::string momentBody(const Translator& translator, const core::Moment& moment, core::Instant now)
{
    // Rounded up, as the popover counts minutes left: "1 minute left" until the very end.
    const double left = std::ceil((moment.spanEnd - now) / 60.0 - 1e-9);
    if (!(left > 0)) {
        return {};
    }
    return spokenLeftText(translator, core::duration(static_cast<std::int64_t>(left)));
}

} // namespace solvane::l10n
