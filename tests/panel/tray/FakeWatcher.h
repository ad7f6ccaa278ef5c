// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>

namespace solvane::test {

class FakeWatcher;

/// `org.kde.StatusNotifierWatcher` as a panel offers it. Its properties are part of its
/// introspection data, as with a real watcher: Qt reads them through QDBusInterface.
class FakeWatcherAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)

public:
    explicit FakeWatcherAdaptor(FakeWatcher* watcher);

    [[nodiscard]] QStringList registeredItems() const;
    [[nodiscard]] static bool isHostRegistered() { return true; }
    [[nodiscard]] static int protocolVersion() { return 0; }

public slots:
    void RegisterStatusNotifierItem(const QString& service);
    void RegisterStatusNotifierHost(const QString& service);

signals:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierItemUnregistered(const QString& service);
    void StatusNotifierHostRegistered();
    void StatusNotifierHostUnregistered();

private:
    FakeWatcher* m_watcher;
};

/// A panel's watcher on a connection of its own, so that it can leave the bus and a new one can
/// come, as when the panel restarts. The call context is its own, not its adaptor's.
class FakeWatcher : public QObject, public QDBusContext {
    Q_OBJECT

public:
    explicit FakeWatcher(const QString& connectionName)
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName))
    {
        new FakeWatcherAdaptor(this);
    }
    FakeWatcher(const FakeWatcher&) = delete;
    FakeWatcher& operator=(const FakeWatcher&) = delete;
    FakeWatcher(FakeWatcher&&) = delete;
    FakeWatcher& operator=(FakeWatcher&&) = delete;
    ~FakeWatcher() override { stop(); }

    [[nodiscard]] bool start()
    {
        return m_bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), this)
            && m_bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    }

    void stop()
    {
        if (m_bus.isConnected()) {
            m_bus.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
            m_bus.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
            QDBusConnection::disconnectFromBus(m_bus.name());
        }
    }

    /// The names items registered with, in order, repeats kept.
    QStringList registrations;
    /// When not empty, registrations are answered with an error of this text.
    QString refusal;

private:
    QDBusConnection m_bus;
};

inline FakeWatcherAdaptor::FakeWatcherAdaptor(FakeWatcher* watcher) : QDBusAbstractAdaptor(watcher), m_watcher(watcher)
{
}

inline QStringList FakeWatcherAdaptor::registeredItems() const
{
    return m_watcher->registrations;
}

inline void FakeWatcherAdaptor::RegisterStatusNotifierItem(const QString& service)
{
    if (!m_watcher->refusal.isEmpty()) {
        m_watcher->sendErrorReply(QStringLiteral("org.example.Refused"), m_watcher->refusal);
        return;
    }
    m_watcher->registrations.append(service);
    emit StatusNotifierItemRegistered(service);
}

inline void FakeWatcherAdaptor::RegisterStatusNotifierHost(const QString& /*service*/)
{
}

} // namespace solvane::test
