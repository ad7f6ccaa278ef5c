// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Scheduler.h"
#include "platform/instance/InstanceEnvironment.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <chrono>
#include <deque>
#include <memory>

namespace solvane::platform {

class FreedesktopApplication;
class LocalConnection;
class LocalListener;

/// How long a launch waits for the running instance.
struct InstanceTimeouts {
    /// For the running instance to acknowledge an activation, which it does from its event loop:
    /// long enough for one still building its window when the launch comes.
    std::chrono::milliseconds reply{5'000};
    /// Without a bus, for the holder of the lock to listen on the socket: it takes the lock first,
    /// and a launch in between finds nobody there yet.
    std::chrono::milliseconds startup{1'500};
};

/// Keeps the application to one running process a user, and hands later launches to it.
///
/// `claim()` decides this process's role:
/// - with a session bus (`bus` connected), the one that gets the bus name `appId` is the primary.
///   It serves `org.freedesktop.Application` at the id's object path (`org.solvane.Solvane` →
///   `/org/solvane/Solvane`), and emits `activateRequested` for each `Activate` or `Open` from a
///   process of the same user. A later launch is secondary: it calls `Activate` on the primary with
///   its tokens, and waits for the answer;
/// - without a bus, the one that gets the lock `<appId>.lock` (flock) is the primary and listens on
///   `<appId>.socket` beside it, in `runtimeDir` if that keeps the private-folder rule
///   (platform/posix/PrivateFolder.h), else in `<tempDir>/solvane-<uid>`, created so and refused
///   when it does not keep the rule. A later launch sends its token over the socket. A connection
///   that has not sent its line within kLineWait is closed, and of those still waiting for their
///   line at most kMostWaiting are kept, the newest: a client that opens connections without end
///   costs the primary neither its descriptors nor its answer to a real launch;
/// - unavailable: there is no folder that only this user can enter, or the running instance could
///   not be reached in time, or something else holds the bus name. The application runs anyway.
///
/// A primary that ends, even by a crash, leaves nothing that stops the next launch: the bus daemon
/// releases the name and the kernel the lock; a launch that meets an instance on its way out tries
/// again to become the primary.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    enum class Role { primary, secondary, unavailable };

    /// Seconds a connection to the socket has for its line.
    static constexpr core::Seconds kLineWait = 3.0;
    /// Connections to the socket waiting for their line.
    static constexpr std::size_t kMostWaiting = 8;

    /// `bus` may be disconnected: there is no session bus. Nothing is claimed until `claim()`.
    /// `scheduler` times the socket's connections, and outlives this object.
    SingleInstance(QString appId, QDBusConnection bus, InstanceEnvironment environment, core::Scheduler& scheduler,
        InstanceTimeouts timeouts = {}, QObject* parent = nullptr);
    /// A primary gives up its name, or removes its socket and then releases its lock.
    ~SingleInstance() override;

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    SingleInstance(SingleInstance&&) = delete;
    SingleInstance& operator=(SingleInstance&&) = delete;

    /// Decides the role, once: later calls return the first answer. Blocks the calling thread, the
    /// main one, for at most about `reply` + `startup` and does not run its event loop, so a primary
    /// sees activations only once the event loop runs.
    Role claim();
    /// Unavailable until claimed.
    [[nodiscard]] Role role() const noexcept { return m_role; }

signals:
    /// Another launch (or a launcher over D-Bus) asked to open the application. `activationToken`
    /// is its Wayland activation token, else its X11 startup id, else empty.
    void activateRequested(const QString& activationToken);

private:
    Role claimOnBus();
    Role claimLocally();
    /// Serves the socket at `socketPath`, holding the lock `lock`; unavailable when it cannot.
    Role listenLocally(int lock, const QString& socketPath);
    void acceptLocalConnections();
    void readLocalActivation(LocalConnection* connection);
    /// Drops `connection` from those waiting for their line, and ends its wait.
    void stopWaiting(LocalConnection* connection);
    /// Closes `connection` without an answer, at once.
    void drop(LocalConnection* connection);

    /// A connection that has not sent its line yet, and the timer of its wait.
    struct Waiting {
        LocalConnection* connection;
        core::Scheduler::TimerId timer;
    };

    QString m_appId;
    QString m_objectPath;
    QDBusConnection m_bus;
    InstanceEnvironment m_environment;
    core::Scheduler& m_scheduler;
    InstanceTimeouts m_timeouts;
    bool m_claimed = false;
    Role m_role = Role::unavailable;

    /// A primary's, on the bus.
    FreedesktopApplication* m_application = nullptr;
    /// A primary's, without a bus.
    std::unique_ptr<LocalListener> m_server;
    int m_lock = -1;
    /// Oldest first.
    std::deque<Waiting> m_waiting;
};

} // namespace solvane::platform
