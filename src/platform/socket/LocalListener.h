// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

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

    /// Listens at `path`, which must not exist.
    [[nodiscard]] static Attempt listenAt(const QString& path);

    /// Closes the socket and removes its file: whoever removes the file must know it is still ours.
    ~LocalListener() override;
    LocalListener(const LocalListener&) = delete;
    LocalListener& operator=(const LocalListener&) = delete;
    LocalListener(LocalListener&&) = delete;
    LocalListener& operator=(LocalListener&&) = delete;

    /// The next connection waiting, owned by the caller; null when none is.
    [[nodiscard]] std::unique_ptr<LocalConnection> nextPendingConnection();

signals:
    /// Connections are waiting: take them all with nextPendingConnection().
    void pending();

private:
    LocalListener(int descriptor, QString path);

    int m_descriptor;
    QString m_path;
    QSocketNotifier* m_notifier;
};

} // namespace solvane::platform
