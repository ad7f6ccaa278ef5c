// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/events/ZoneServiceSource.h"

namespace solvane::platform {
namespace {
// Subscribes to property changes of the time-date service and turns those that concern the zone
// into zoneChanged(). It keeps no state, so each matching report emits.
const QString kService = QStringLiteral("org.freedesktop.timedate1");
const QString kPath = QStringLiteral("/org/freedesktop/timedate1");
const QString kProperty = QStringLiteral("Timezone");
} // namespace

ZoneServiceSource::ZoneServiceSource(QDBusConnection bus, QObject* parent) : QObject(parent)
{
    if (!bus.isConnected()) {
        return;
    }
    bus.connect(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
        this, SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
}

void ZoneServiceSource::onPropertiesChanged(
    const QString& interface, const QVariantMap& changed, const QStringList& invalidated)
{
    // The service's interface has the same name as the service, hence kService here. An
    // invalidated property comes without a value, so its name is enough.
    if (interface == kService && (changed.contains(kProperty) || invalidated.contains(kProperty))) {
        emit zoneChanged();
    }
}

} // namespace solvane::platform
