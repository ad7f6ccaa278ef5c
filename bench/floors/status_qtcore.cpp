// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The floor for `solvane status --format json` with QtCore alone and no application object: the
// same object, the day's bounds from QTimeZone (local midnight to the next), printed through stdio.
// What loading and starting QtCore adds to a whole process, with no Gui, Quick or DBus.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
QByteArray shortest(double value)
{
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}
} // namespace

int main()
{
    const QByteArray tz = qgetenv("TZ");
    const QTimeZone zone = tz.isEmpty() ? QTimeZone::systemTimeZone() : QTimeZone(tz.startsWith(':') ? tz.mid(1) : tz);
    const double now = static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    const QDate today = QDateTime::currentDateTime().toTimeZone(zone).date();
    const auto midnight = [&zone](QDate day) {
        return static_cast<double>(QDateTime(day, QTime(0, 0), zone).toMSecsSinceEpoch()) / 1000.0;
    };
    const double start = midnight(today);
    const double end = midnight(today.addDays(1));

    const double fraction = std::clamp((now - start) / (end - start), 0.0, 1.0);
    const auto percentage = std::min<long long>(static_cast<long long>(std::floor(fraction * 100.0)), 99);
    const auto remaining = static_cast<long long>(std::ceil((end - now) / 60.0));
    const QByteArray text = remaining / 60 == 0 ? QByteArray::number(remaining % 60) + "m remaining"
        : remaining % 60 == 0
        ? QByteArray::number(remaining / 60) + "h remaining"
        : QByteArray::number(remaining / 60) + "h " + QByteArray::number(remaining % 60) + "m remaining";
    const double untilPercent = start + (end - start) * static_cast<double>(percentage + 1) / 100.0 - now;
    const double untilMinute = 60.0 - std::fmod(now, 60.0);
    const double next = std::min(untilPercent, untilMinute) + 0.02;

    const QByteArray line = "{\"start\":" + shortest(start) + ",\"end\":" + shortest(end)
        + ",\"fraction\":" + shortest(fraction) + ",\"percentage\":" + QByteArray::number(percentage)
        + ",\"remainingMinutes\":" + QByteArray::number(remaining) + ",\"remainingText\":\"" + text
        + "\",\"nextUpdateIn\":" + shortest(next) + ",\"zone\":\"" + zone.id() + "\"}\n";
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
    return EXIT_SUCCESS;
}
