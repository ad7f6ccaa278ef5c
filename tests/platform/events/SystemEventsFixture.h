// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "EventRecorder.h"
#include "FakeDayTimer.h"
#include "FakeTimerFd.h"
#include "platform/events/SystemEvents.h"
#include "platform/zone/ZoneCalendar.h"
#include "support/Utc.h"

#include <QString>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <optional>

namespace solvane::test {

/// The system events on the system bus as the process finds it, with a fake clock at 23:59:30 in
/// Berlin, a fake day timer and kernel timer, a system bus given as long as the test likes to
/// answer, and a zone directory of our own.
class SystemEventsFixture {
public:
    explicit SystemEventsFixture(const QString& fallbackSessionId)
    {
        platform::SystemEventsEnvironment environment;
        environment.timerFd = std::make_unique<FakeTimerFd>(kernel);
        environment.zoneDirectory = etc;
        environment.now = [this] { return now; };
        environment.calendar
            = [] { return std::make_unique<platform::ZoneCalendar>(*platform::TimeZone::named("Europe/Berlin")); };
        environment.dayTimer = std::make_unique<FakeDayTimer>(dayTimer);
        environment.fallbackSessionId = fallbackSessionId;
        environment.systemBusDeadline = std::make_unique<FakeDayTimer>(busDeadline);
        events.emplace(defaultCenter, workspaceCenter, std::move(environment));
    }

    /// The interval the day timer is armed for, in milliseconds; -1 when it is not armed.
    [[nodiscard]] qint64 armed() const { return dayTimer->armed ? dayTimer->armed->count() : -1; }

    QTemporaryDir dir;
    std::filesystem::path etc{dir.path().toStdString()};
    double now = utc(2024, 6, 15, 21, 59, 30);
    std::shared_ptr<FakeTimerFd::State> kernel = std::make_shared<FakeTimerFd::State>();
    std::shared_ptr<FakeDayTimer::State> dayTimer = std::make_shared<FakeDayTimer::State>();
    std::shared_ptr<FakeDayTimer::State> busDeadline = std::make_shared<FakeDayTimer::State>();
    platform::EventCenter defaultCenter;
    platform::EventCenter workspaceCenter;
    EventRecorder recorder{defaultCenter, workspaceCenter};
    std::optional<platform::SystemEvents> events;
};

} // namespace solvane::test
