// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/events/ApplicationActiveSource.h"

#include <QGuiApplication>

namespace solvane::platform {

ApplicationActiveSource::ApplicationActiveSource(QObject* parent) : QObject(parent)
{
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (application == nullptr) {
        return;
    }
    m_state = application->applicationState();
    connect(application, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // A platform may report a state again without a change in between.
        const bool becameActive = state == Qt::ApplicationActive && m_state != Qt::ApplicationActive;
        m_state = state;
        if (becameActive) {
            emit applicationBecameActive();
        }
    });
}

} // namespace solvane::platform
