// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/scheduling/QtScheduler.h"

#include <cmath>
#include <limits>

namespace solvane::platform {

// Turns intervals into single-shot QTimers, held in a map by id until they fire or are cancelled;
// 0.0012 s becomes 2 ms.
int timerMilliseconds(core::Seconds interval)
{
    const double milliseconds = std::ceil(interval * 1000.0);
    // Negated so that not-a-number, for which every ordering test is false, also ends up here.
    if (!(milliseconds > 0.0)) {
        return 0;
    }
    constexpr auto kMax = static_cast<double>(std::numeric_limits<int>::max());
    return milliseconds >= kMax ? std::numeric_limits<int>::max() : static_cast<int>(milliseconds);
}

core::Scheduler::TimerId QtScheduler::arm(core::Seconds interval, core::Seconds /*tolerance*/, Task action)
{
    const TimerId id = ++m_lastId;
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(timerMilliseconds(interval));
    QObject::connect(timer.get(), &QTimer::timeout, &m_context, [this, id, action = std::move(action)] {
        // Done with the timer before the action runs: the action may arm the next one.
        if (const auto it = m_timers.find(id); it != m_timers.end()) {
            // The timer is still emitting timeout at this point, so its deletion is left to the
            // event loop.
            it->second.release()->deleteLater();
            m_timers.erase(it);
        }
        action();
    });
    timer->start();
    m_timers.emplace(id, std::move(timer));
    return id;
}

void QtScheduler::cancel(TimerId timer)
{
    // Erasing destroys the QTimer and its action with it; an id that has already fired is simply
    // not found.
    m_timers.erase(timer);
}

void QtScheduler::post(Task task)
{
    // Queued, so a call on the event loop's own thread returns before the task runs.
    QMetaObject::invokeMethod(&m_context, std::move(task), Qt::QueuedConnection);
}

} // namespace solvane::platform
