// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Scheduler.h"

#include <QObject>
#include <QTimer>

#include <map>
#include <memory>

namespace solvane::platform {

/// The clock's timers and tasks on the Qt event loop of the thread that creates it (the main
/// thread). Timers are precise: a coarse Qt timer may fire up to 5 % early or round to whole
/// seconds, which would land a refresh before the boundary it waits for. Qt's timers run on the
/// monotonic clock, which stops while the machine sleeps; the wake event covers that. Tolerances
/// are not passed on: Qt has no such knob.
class QtScheduler final : public core::Scheduler {
public:
    QtScheduler() = default;

    TimerId arm(core::Seconds interval, core::Seconds tolerance, Task action) override;
    void cancel(TimerId timer) override;
    void post(Task task) override;

private:
    QObject m_context;
    std::map<TimerId, std::unique_ptr<QTimer>> m_timers;
    TimerId m_lastId = 0;
};

/// A timer interval in whole milliseconds for Qt, rounded up so that the timer never fires before
/// the instant it was asked for; not-a-number and negative intervals fire at once, and intervals
/// too long for Qt's int are capped (about 24.8 days).
[[nodiscard]] int timerMilliseconds(core::Seconds interval);

} // namespace solvane::platform
