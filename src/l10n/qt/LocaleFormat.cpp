// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "l10n/qt/LocaleFormat.h"

#include <QRegularExpression>
#include <QTime>

namespace solvane::l10n {
namespace {

/// The locale's short time format without its seconds (the C locale's has them), and the
/// separator before them.
QString hoursAndMinutesFormat(const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::ShortFormat);
    static const QRegularExpression seconds(QStringLiteral("[^A-Za-z' ]?s+"));
    format.remove(seconds);
    return format;
}

} // namespace

QString dayStartLabel(const QLocale& locale)
{
    return locale.toString(QTime(0, 0), hoursAndMinutesFormat(locale));
}

QString dayEndLabel(const QLocale& locale)
{
    const QString format = hoursAndMinutesFormat(locale);
    // With an AM/PM marker the hours count 1 to 12, and the end of the day is midnight as at the
    // start; without one they count 0 to 23, and the end is written as the hour 24.
    static const QRegularExpression marker(QStringLiteral("[Aa]"));
    static const QRegularExpression hours(QStringLiteral("[Hh]+"));
    const auto match = hours.match(format);
    if (format.contains(marker) || !match.hasMatch()) {
        return dayStartLabel(locale);
    }
    QString end = format;
    // A quoted literal in the locale's digits; the minutes stay a field, for their zero digits.
    end.replace(
        match.capturedStart(), match.capturedLength(), QLatin1Char('\'') + locale.toString(24) + QLatin1Char('\''));
    return locale.toString(QTime(0, 0), end);
}

QString wallTimeLabel(const QLocale& locale, int minute)
{
    constexpr int kMinutesPerDay = 1440;
    if (minute >= kMinutesPerDay) {
        return dayEndLabel(locale);
    }
    return locale.toString(QTime(minute / 60, minute % 60), hoursAndMinutesFormat(locale));
}

PercentageParts percentageParts(const QString& pattern)
{
    const auto at = pattern.indexOf(QLatin1String("%1"));
    if (at < 0) {
        return {QString(), pattern};
    }
    return {pattern.left(at), pattern.mid(at + 2)};
}

} // namespace solvane::l10n
