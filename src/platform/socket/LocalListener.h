// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Scheduler.h"

#include <QObject>
#include <QString>

#include <memory>

class QSocketNotifier;

namespace solvane::platform {

class LocalConnection;

/// A Unix stream socket listening at a path, on the Qt event loop. Main thread only.
class LocalListener final : public QObject {
    Q_OBJECT

public:
    /// A listener, or the errno that refused it (see unixsocket::listenAt).
    struct Attempt {
        std::unique_ptr<LocalListener> listener;
        int error = 0;
    };

    /// Listens at `path`, which must not exist. `scheduler` times the pauses in watching the socket
    /// (see nextPendingConnection), and outlives the listener.
    [[nodiscard]] static Attempt listenAt(const QString& path, core::Scheduler& scheduler);

    /// Closes the socket and removes its file: whoever removes the file must know it is still ours.
    ~LocalListener() override;
    LocalListener(const LocalListener&) = delete;
    LocalListener& operator=(const LocalListener&) = delete;
    LocalListener(LocalListener&&) = delete;
    LocalListener& operator=(LocalListener&&) = delete;

    /// The next connection waiting, owned by the caller; null when none is, or none can be taken
    /// now. When the process or the system has no descriptor left for it, the socket is not watched
    /// for kExhaustedPause: it would stay readable, and the event loop would spin on it. The
    /// connections wait in the kernel's queue meanwhile.
    [[nodiscard]] std::unique_ptr<LocalConnection> nextPendingConnection();

    /// Seconds.
    static constexpr core::Seconds kExhaustedPause = 0.5;

signals:
    /// Connections are waiting: take them all with nextPendingConnection().
    void pending();

private:
    LocalListener(int descriptor, QString path, core::Scheduler& scheduler);

    int m_descriptor;
    QString m_path;
    QSocketNotifier* m_notifier;
    core::Scheduler& m_scheduler;
    /// While the socket is not watched; 0 otherwise.
    core::Scheduler::TimerId m_pause = 0;
};

} // namespace solvane::platform
