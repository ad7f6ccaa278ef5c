// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/events/DayChangeSource.h"

#include "platform/scheduling/QtScheduler.h"

#include <QTimer>

namespace solvane::platform {
namespace {

class QtTimer final : public DayChangeSource::Timer {
public:
    QtTimer()
    {
        // A coarse timer may fire up to 5 % early or late; a day start must not be reported early.
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (m_action) {
                m_action();
            }
        });
    }

    void arm(std::chrono::milliseconds interval, std::function<void()> action) override
    {
        m_action = std::move(action);
        m_timer.start(interval);
    }

    void cancel() override { m_timer.stop(); }

private:
    QTimer m_timer;
    std::function<void()> m_action;
};

/// From `now` to `later` in a timer's whole milliseconds: rounded up, so that the timer ends at or
/// after `later`, and kept within what a timer takes.
std::chrono::milliseconds intervalUntil(core::Instant now, core::Instant later)
{
    return std::chrono::milliseconds{timerMilliseconds(later - now)};
}

} // namespace

std::unique_ptr<DayChangeSource::Timer> DayChangeSource::qtTimer()
{
    return std::make_unique<QtTimer>();
}

DayChangeSource::DayChangeSource(Now now, CalendarProvider calendar, std::unique_ptr<Timer> timer, QObject* parent)
    : QObject(parent), m_now(std::move(now)), m_calendar(std::move(calendar)), m_timer(std::move(timer))
{
    rearm();
}

void DayChangeSource::rearm()
{
    const core::Instant now = m_now();
    m_nextDayStart = m_calendar()->startOfNextDay(now);
    if (!m_nextDayStart || !(*m_nextDayStart > now)) {
        // A start that is not ahead would make a timer that fires, and re-arms, without end.
        m_nextDayStart.reset();
        m_timer->cancel();
        return;
    }
    m_timer->arm(intervalUntil(now, *m_nextDayStart), [this] { onTimer(); });
}

void DayChangeSource::onTimer()
{
    // The timer's clock and the wall clock drift apart, and a long wait is made of several steps:
    // only a day start that has been reached is reported.
    const bool reached = m_nextDayStart && m_now() >= *m_nextDayStart;
    rearm();
    if (reached) {
        emit dayChanged();
    }
}

} // namespace solvane::platform
