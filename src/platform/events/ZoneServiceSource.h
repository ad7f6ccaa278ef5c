// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace solvane::platform {

/// Notices when the system's time-date service reports a new time zone: its `Timezone` property
/// changed or invalidated. Silent without the bus or the service; the service may also start later
/// (it is started on demand and leaves when idle).
class ZoneServiceSource final : public QObject {
    Q_OBJECT

public:
    explicit ZoneServiceSource(QDBusConnection bus, QObject* parent = nullptr);

signals:
    void zoneChanged();

private slots:
    void onPropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);
};

} // namespace solvane::platform
