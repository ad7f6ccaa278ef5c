// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/socket/LocalConnection.h"

#include "platform/socket/UnixSocket.h"

#include <QFile>
#include <QPointer>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace solvane::platform {

namespace {

/// Bytes read at one wake-up at most: a peer that writes without end still lets the event loop
/// run, and the owner see the bytes and give up on it.
constexpr qsizetype kReadEachTime = qsizetype{64} * 1024;

} // namespace

LocalConnection::Attempt LocalConnection::connectTo(const QString& path)
{
    const unixsocket::Opened opened = unixsocket::connectTo(QFile::encodeName(path).toStdString());
    if (opened.descriptor < 0) {
        return {.connection = nullptr, .error = opened.error};
    }
    return {.connection = std::make_unique<LocalConnection>(opened.descriptor), .error = 0};
}

LocalConnection::LocalConnection(int descriptor, QObject* parent)
    : QObject(parent),
      m_descriptor(descriptor),
      m_reading(new QSocketNotifier(descriptor, QSocketNotifier::Read, this)),
      m_writing(new QSocketNotifier(descriptor, QSocketNotifier::Write, this))
{
    // Writable nearly always: watched only while bytes wait.
    m_writing->setEnabled(false);
    connect(m_reading, &QSocketNotifier::activated, this, &LocalConnection::onReadable);
    connect(m_writing, &QSocketNotifier::activated, this, &LocalConnection::onWritable);
}

LocalConnection::~LocalConnection()
{
    abort();
}

QByteArray LocalConnection::readLine(qsizetype most)
{
    const qsizetype end = m_received.indexOf('\n');
    const qsizetype size = std::min(end < 0 ? m_received.size() : end + 1, most);
    QByteArray line = m_received.left(size);
    m_received.remove(0, size);
    return line;
}

QByteArray LocalConnection::readAll()
{
    return std::exchange(m_received, {});
}

void LocalConnection::write(const QByteArray& bytes)
{
    if (!isOpen() || m_closing) {
        return;
    }
    m_unsent.append(bytes);
    if (!flush()) {
        shutFromEventLoop();
    }
}

void LocalConnection::closeAfterWriting()
{
    if (!isOpen() || m_closing) {
        return;
    }
    m_closing = true;
    // Nothing more is read: what the peer still sends is no longer anyone's.
    m_reading->setEnabled(false);
    if (m_unsent.isEmpty()) {
        shutFromEventLoop();
    }
}

void LocalConnection::abort()
{
    m_aborted = true;
    shut();
    m_unsent.clear();
}

bool LocalConnection::receive()
{
    const qsizetype before = m_received.size();
    while (m_received.size() - before < kReadEachTime) {
        char chunk[16 * 1024];
        const ssize_t got = ::recv(m_descriptor, chunk, sizeof chunk, 0);
        if (got > 0) {
            m_received.append(chunk, static_cast<qsizetype>(got));
            continue;
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // 0: the peer closed its end. An error other than "nothing more now" ends it as well.
        return got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }
    return false;
}

void LocalConnection::readArrived()
{
    if (!isOpen() || m_closing) {
        return;
    }
    const qsizetype before = m_received.size();
    if (receive()) {
        shutFromEventLoop();
    }
    if (m_received.size() > before) {
        emit readable();
    }
}

void LocalConnection::onReadable()
{
    const qsizetype before = m_received.size();
    const bool ended = receive();
    if (ended) {
        // Nothing can be sent any more either.
        shut();
    }
    if (m_received.size() > before) {
        const QPointer<LocalConnection> alive(this);
        emit readable();
        if (alive.isNull()) {
            return;
        }
    }
    if (ended) {
        emit closed();
    }
}

void LocalConnection::onWritable()
{
    if (!flush()) {
        shut();
        emit closed();
        return;
    }
    if (m_closing && m_unsent.isEmpty()) {
        shut();
        emit closed();
    }
}

bool LocalConnection::flush()
{
    while (!m_unsent.isEmpty()) {
        const ssize_t sent
            = ::send(m_descriptor, m_unsent.constData(), static_cast<size_t>(m_unsent.size()), MSG_NOSIGNAL);
        if (sent > 0) {
            m_unsent.remove(0, static_cast<qsizetype>(sent));
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        } else {
            return false;
        }
    }
    m_writing->setEnabled(!m_unsent.isEmpty());
    return true;
}

void LocalConnection::shut()
{
    if (m_descriptor < 0) {
        return;
    }
    // The notifiers go before the descriptor they watch, which the kernel may give out again at once.
    m_reading->setEnabled(false);
    m_writing->setEnabled(false);
    ::close(std::exchange(m_descriptor, -1));
}

void LocalConnection::shutFromEventLoop()
{
    shut();
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_aborted) {
                emit closed();
            }
        },
        Qt::QueuedConnection);
}

} // namespace solvane::platform
