// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once
// The floors' tray item: a QSystemTrayIcon with a 22 px image of a bar and its percentage,
// registered as Qt does it (a status notifier item with the watcher where one runs, else XEmbed),
// and the updates an item of this kind makes while idle.

#include <QDateTime>
#include <QElapsedTimer>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>

#include <cmath>
#include <ctime>

namespace floors {

/// How often the item changes its image and tooltip on its own.
enum class Updates { none, everyMinute, minuteAndPercent };

/// A bar across the cell with the percentage above it, as the application's square form draws it:
/// text too, so that the floor pays for fontconfig, the font and its shaping as the item does.
inline QIcon barIcon(int percent)
{
    QPixmap image(22, 22);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 22, 12), Qt::AlignCenter, QString::number(percent));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.drawRect(1, 15, 20, 4);
    painter.setBrush(Qt::white);
    painter.drawRect(1, 15, 20 * percent / 100, 4);
    return QIcon(image);
}

/// Local midnight `daysLater` days after the day of `now`, in seconds since 1970.
inline double localMidnight(double now, int daysLater)
{
    const auto whole = static_cast<std::time_t>(now);
    std::tm day{};
    localtime_r(&whole, &day);
    day.tm_mday += daysLater;
    day.tm_hour = day.tm_min = day.tm_sec = 0;
    day.tm_isdst = -1;
    return static_cast<double>(std::mktime(&day));
}

class TrayFloorIcon : public QObject {
public:
    explicit TrayFloorIcon(Updates updates) : m_updates(updates)
    {
        refresh();
        m_tray.show();
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            refresh();
            arm();
        });
        arm();
    }

    [[nodiscard]] QSystemTrayIcon& tray() { return m_tray; }

private:
    static double now() { return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0; }

    void refresh()
    {
        const double at = now();
        const double start = localMidnight(at, 0);
        const double end = localMidnight(at, 1);
        const int percent = static_cast<int>(std::floor((at - start) / (end - start) * 100.0));
        m_tray.setIcon(barIcon(percent));
        m_tray.setToolTip(QStringLiteral("%1% of today, %2 minutes remaining")
                              .arg(percent)
                              .arg(static_cast<int>(std::ceil((end - at) / 60.0))));
    }

    // Just past the next boundary, as the application's own cadence does (20 ms late at most).
    void arm()
    {
        if (m_updates == Updates::none) {
            return;
        }
        const double at = now();
        double until = 60.0 - std::fmod(at, 60.0);
        if (m_updates == Updates::minuteAndPercent) {
            const double start = localMidnight(at, 0);
            const double length = localMidnight(at, 1) - start;
            const double percent = std::floor((at - start) / length * 100.0);
            until = std::min(until, start + length * (percent + 1.0) / 100.0 - at);
        }
        m_timer.start(static_cast<int>(std::ceil((until + 0.02) * 1000.0)));
    }

    Updates m_updates;
    QSystemTrayIcon m_tray;
    QTimer m_timer;
};

inline Updates updatesFromArguments(const QStringList& arguments)
{
    if (arguments.contains(QStringLiteral("--every-minute"))) {
        return Updates::everyMinute;
    }
    if (arguments.contains(QStringLiteral("--minute-and-percent"))) {
        return Updates::minuteAndPercent;
    }
    return Updates::none;
}

} // namespace floors
