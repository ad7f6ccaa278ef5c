// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/sway/SwayIpcFrame.h"

#include <QJsonDocument>
#include <QObject>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace solvane::platform {
class LocalConnection;
}

namespace solvane::platform::sway {

/// One short conversation with sway over its IPC socket ($SWAYSOCK): requests answered in order,
/// and the events of what the conversation subscribed to. It never blocks: the socket is read as
/// bytes arrive, and the whole conversation ends at a deadline from its start, as it does when
/// nobody listens at the path, sway closes the socket, sends a reply larger than the limit, or a
/// frame that is not i3-ipc; it never ends inside the constructor. Once ended, every request not
/// yet answered, and every later one, is answered with nothing. Main thread only.
class SwayIpcClient final : public QObject {
    Q_OBJECT

public:
    /// The parsed JSON of a reply; nothing when the conversation ended before it, or it was no JSON.
    using Reply = std::function<void(std::optional<QJsonDocument>)>;

    struct Options {
        /// How long the conversation may last, in milliseconds.
        int deadline = 1000;
        /// Runs a task on the main thread after a delay in milliseconds, never after the client
        /// has gone; by default a Qt timer of the client's.
        std::function<void(int, std::function<void()>)> afterDelay;
        /// The longest payload taken, in bytes.
        std::uint32_t replyLimit = FrameReader::kDefaultLimit;
    };

    SwayIpcClient(const QString& socketPath, Options options, QObject* parent = nullptr);
    ~SwayIpcClient() override;
    SwayIpcClient(const SwayIpcClient&) = delete;
    SwayIpcClient& operator=(const SwayIpcClient&) = delete;
    SwayIpcClient(SwayIpcClient&&) = delete;
    SwayIpcClient& operator=(SwayIpcClient&&) = delete;

    /// Sends a message; `reply` is called once, with its answer or with nothing. It may be
    /// called before this returns, when the conversation has ended already.
    void request(MessageType type, const QByteArray& payload, Reply reply);
    /// Ends the conversation now.
    void end();
    [[nodiscard]] bool hasEnded() const noexcept { return m_ended; }

signals:
    /// An event of a subscription: its type without the event bit, and its JSON.
    void eventArrived(std::uint32_t type, const QJsonDocument& body);
    /// The conversation has ended, whatever ended it; once.
    void ended();

private:
    /// Connects, or tries again shortly while sway's queue of new connections is full.
    void connectToSway();
    void onReadable();
    void dropSocket();

    QString m_socketPath;
    Options m_options;
    std::unique_ptr<LocalConnection> m_socket;
    FrameReader m_reader;
    /// Written once the socket is connected.
    QByteArray m_unsent;
    std::deque<Reply> m_waiting;
    bool m_ended = false;
};

} // namespace solvane::platform::sway
