// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

// Spans and calendars of the tz database named as the tests' tables write them.

#include "core/Span.h"
#include "platform/zone/ZoneCalendar.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <utility>
#include <variant>

namespace solvane::test {

/// The calendar of the zone `name`; a zone missing from the system's database ends the test run.
inline platform::ZoneCalendar calendarOf(const QString& name)
{
    auto zone = platform::TimeZone::named(name.toStdString());
    if (!zone) {
        qFatal("zone %s is missing from the system tz database", qPrintable(name));
    }
    return platform::ZoneCalendar(std::move(*zone));
}

/// "09:00-17:30", "09:00-17:30 Mon-Fri", "week", "week Sun", "month", "year", "day", "day 04:00".
inline core::Span spanOf(const QString& text)
{
    const QStringList words = text.split(' ');
    core::Span span;
    if (words[0].contains(':')) {
        span.kind = core::Span::Kind::window;
        span.window = std::get<core::DailyWindow>(core::parseWindow(words[0].toStdString()));
        if (words.size() > 1) {
            span.window.days = std::get<core::WeekdaySet>(core::parseWeekdays(words[1].toStdString()));
        }
        return span;
    }
    span.kind = std::get<core::Span::Kind>(core::parseSpanKind(words[0].toStdString()));
    if (span.kind == core::Span::Kind::day && words.size() > 1) {
        span.dayStartMinute = std::get<int>(core::parseWallTime(words[1].toStdString()));
    } else if (words.size() > 1) {
        span.weekStart = std::get<core::Weekday>(core::parseWeekday(words[1].toStdString()));
    }
    return span;
}

} // namespace solvane::test
