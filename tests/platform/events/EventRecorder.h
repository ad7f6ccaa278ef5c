// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/NotificationCenter.h"
#include "platform/events/EventCenter.h"

#include <QString>
#include <QStringList>

#include <array>
#include <string_view>

namespace solvane::test {

/// Observes all six names on both centres and writes down each notification as
/// "<centre>:<name>", so that a test sees the name, the centre and how often.
class EventRecorder {
public:
    EventRecorder(platform::EventCenter& defaultCenter, platform::EventCenter& workspaceCenter)
    {
        namespace names = core::notifications;
        constexpr std::array all{names::kSystemClockDidChange, names::kSystemTimeZoneDidChange,
            names::kCalendarDayChanged, names::kWorkspaceDidWake, names::kWorkspaceSessionDidBecomeActive,
            names::kApplicationDidBecomeActive};
        for (const std::string_view name : all) {
            const QString text = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
            defaultCenter.observe(name, [this, text] { log << QStringLiteral("default:") + text; });
            workspaceCenter.observe(name, [this, text] { log << QStringLiteral("workspace:") + text; });
        }
    }

    QStringList log;
};

} // namespace solvane::test
