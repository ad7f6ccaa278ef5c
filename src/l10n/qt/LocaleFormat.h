// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QString>

namespace solvane::l10n {

/// The hour at the start of the day in `locale`'s short time format, without seconds: "00:00",
/// "0:00", "12:00 AM".
[[nodiscard]] QString dayStartLabel(const QLocale& locale);

/// The hour at the end of the day: "24:00" where the locale counts the hours from 0 ("24:00" then,
/// not "00:00": the end, not the start); midnight in its 12-hour form ("12:00 AM") where it counts
/// from 1.
[[nodiscard]] QString dayEndLabel(const QLocale& locale);

/// A wall time, `minute` minutes past midnight (0 to 1440), in `locale`'s short time format, as the
/// day's hours: "09:00", "9:00 AM"; 1440, the next midnight, as the end of the day (dayEndLabel).
[[nodiscard]] QString wallTimeLabel(const QLocale& locale, int minute);

/// The text around the number in a translated percentage ("%1%" → "" and "%", "%1 %" → "" and
/// " %"), for a view that draws the number itself.
struct PercentageParts {
    QString before;
    QString after;
};
[[nodiscard]] PercentageParts percentageParts(const QString& pattern);

} // namespace solvane::l10n
