// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QSocketNotifier;

namespace solvane::platform {

/// One connected Unix stream socket on the Qt event loop: bytes are read as they arrive and kept
/// until taken, and bytes written are sent as the peer takes them, never blocking the thread.
/// Main thread only (the thread of the event loop that watches it).
class LocalConnection final : public QObject {
    Q_OBJECT

public:
    /// A connection, or the errno of the connect (see unixsocket::connectTo).
    struct Attempt {
        std::unique_ptr<LocalConnection> connection;
        int error = 0;
    };

    /// Connects to the socket at `path` without waiting.
    [[nodiscard]] static Attempt connectTo(const QString& path);

    /// Takes `descriptor`, a connected non-blocking stream socket, and closes it when it goes.
    explicit LocalConnection(int descriptor, QObject* parent = nullptr);
    ~LocalConnection() override;
    LocalConnection(const LocalConnection&) = delete;
    LocalConnection& operator=(const LocalConnection&) = delete;
    LocalConnection(LocalConnection&&) = delete;
    LocalConnection& operator=(LocalConnection&&) = delete;

    /// -1 once closed.
    [[nodiscard]] int descriptor() const noexcept { return m_descriptor; }
    [[nodiscard]] bool isOpen() const noexcept { return m_descriptor >= 0; }

    /// Bytes received and not yet taken.
    [[nodiscard]] qsizetype bytesAvailable() const noexcept { return m_received.size(); }
    [[nodiscard]] bool canReadLine() const noexcept { return m_received.contains('\n'); }
    /// Takes the bytes up to and with the first line break, but no more than `most`.
    [[nodiscard]] QByteArray readLine(qsizetype most);
    [[nodiscard]] QByteArray readAll();

    /// Reads what has arrived already, without waiting for the event loop to tell of it: for a
    /// connection just accepted, whose peer may have written before it was taken. `readable` comes
    /// from inside the call when there was something; `closed` still from the event loop.
    void readArrived();

    /// Queues `bytes` behind what is still unsent. Nothing once closed, or closing.
    void write(const QByteArray& bytes);
    /// Closes once everything written has been sent.
    void closeAfterWriting();
    /// Closes now, dropping what is unsent, without `closed`.
    void abort();

signals:
    /// Bytes have arrived.
    void readable();
    /// The connection is closed: the peer closed it or it failed, or closeAfterWriting has sent
    /// everything. Once, always from the event loop, never from inside a call on the connection.
    void closed();

private:
    void onReadable();
    /// Reads into m_received, as much as kReadEachTime; true when the connection has ended.
    bool receive();
    void onWritable();
    /// Sends what it can; false when the connection failed.
    bool flush();
    void shut();
    void shutFromEventLoop();

    int m_descriptor;
    QSocketNotifier* m_reading;
    QSocketNotifier* m_writing;
    QByteArray m_received;
    QByteArray m_unsent;
    bool m_closing = false;
    bool m_aborted = false;
};

} // namespace solvane::platform
