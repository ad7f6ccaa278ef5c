// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusConnection>
#include <QObject>

namespace solvane::platform {

/// Notices when the machine wakes from sleep: the login manager's `PrepareForSleep(false)`. Silent
/// without the bus or the service.
class WakeSource final : public QObject {
    Q_OBJECT

public:
    explicit WakeSource(QDBusConnection bus, QObject* parent = nullptr);

signals:
    void didWake();

private slots:
    void onPrepareForSleep(bool goingToSleep);
};

} // namespace solvane::platform
