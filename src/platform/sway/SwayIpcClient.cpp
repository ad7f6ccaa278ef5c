// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/sway/SwayIpcClient.h"

#include "platform/socket/LocalConnection.h"

#include <QJsonParseError>
#include <QPointer>
#include <QTimer>

#include <cerrno>
#include <utility>

namespace solvane::platform::sway {

namespace {

/// Milliseconds between tries while sway's queue of connections it has not taken yet is full.
constexpr int kRetryDelay = 10;

} // namespace

SwayIpcClient::SwayIpcClient(const QString& socketPath, Options options, QObject* parent)
    : QObject(parent), m_socketPath(socketPath), m_options(std::move(options)), m_reader(m_options.replyLimit)
{
    if (!m_options.afterDelay) {
        m_options.afterDelay = [this](int milliseconds, std::function<void()> task) {
            QTimer::singleShot(milliseconds, this, std::move(task));
        };
    }
    // The task runs on this object's own timers by default, which go with it; an injected one
    // must not outlive the client either.
    m_options.afterDelay(m_options.deadline, [this] { end(); });
    connectToSway();
}

SwayIpcClient::~SwayIpcClient()
{
    // Quietly: whoever destroys the client no longer waits for its answers.
    m_ended = true;
    dropSocket();
}

void SwayIpcClient::dropSocket()
{
    if (!m_socket) {
        return;
    }
    // Closed now, and deleted from the event loop: this may run inside one of the connection's
    // own signals.
    m_socket->disconnect(this);
    m_socket->abort();
    m_socket.release()->deleteLater();
}

void SwayIpcClient::connectToSway()
{
    if (m_ended) {
        return;
    }
    LocalConnection::Attempt attempt = LocalConnection::connectTo(m_socketPath);
    if (attempt.error == EAGAIN) {
        m_options.afterDelay(kRetryDelay, [this] { connectToSway(); });
        return;
    }
    if (!attempt.connection) {
        // From the event loop, so that whoever made the client has connected to `ended` and made
        // its requests by then.
        QMetaObject::invokeMethod(this, &SwayIpcClient::end, Qt::QueuedConnection);
        return;
    }
    m_socket = std::move(attempt.connection);
    connect(m_socket.get(), &LocalConnection::readable, this, &SwayIpcClient::onReadable);
    connect(m_socket.get(), &LocalConnection::closed, this, &SwayIpcClient::end);
    m_socket->write(std::exchange(m_unsent, {}));
}

void SwayIpcClient::request(MessageType type, const QByteArray& payload, Reply reply)
{
    if (m_ended) {
        reply(std::nullopt);
        return;
    }
    m_waiting.push_back(std::move(reply));
    const QByteArray bytes = encodeMessage(static_cast<std::uint32_t>(type), payload);
    if (m_socket) {
        m_socket->write(bytes);
    } else {
        m_unsent.append(bytes);
    }
}

void SwayIpcClient::end()
{
    if (m_ended) {
        return;
    }
    m_ended = true;
    dropSocket();
    const QPointer<SwayIpcClient> alive(this);
    // Each answer may end the caller's interest in this client, and destroy it.
    while (!alive.isNull() && !m_waiting.empty()) {
        Reply reply = std::move(m_waiting.front());
        m_waiting.pop_front();
        reply(std::nullopt);
    }
    if (!alive.isNull()) {
        emit ended();
    }
}

void SwayIpcClient::onReadable()
{
    m_reader.feed(m_socket->readAll());
    const QPointer<SwayIpcClient> alive(this);
    while (!alive.isNull() && !m_ended) {
        std::optional<Message> message = m_reader.next();
        if (!message) {
            break;
        }
        QJsonParseError error{};
        QJsonDocument body = QJsonDocument::fromJson(message->payload, &error);
        if ((message->type & kEventBit) != 0) {
            if (error.error == QJsonParseError::NoError) {
                emit eventArrived(message->type & ~kEventBit, body);
            }
            continue;
        }
        if (m_waiting.empty()) {
            continue; // a reply to nothing we asked
        }
        Reply reply = std::move(m_waiting.front());
        m_waiting.pop_front();
        reply(error.error == QJsonParseError::NoError ? std::optional<QJsonDocument>(std::move(body)) : std::nullopt);
    }
    if (!alive.isNull() && m_reader.failed()) {
        end();
    }
}

} // namespace solvane::platform::sway
