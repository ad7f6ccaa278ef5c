// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/bus/BusProbe.h"

#include <QMetaObject>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace solvane::platform {
namespace {

/// The credentials byte that starts every connection, and a request for the mechanisms on offer.
constexpr std::string_view kGreeting{"\0AUTH\r\n", 7};
/// Bytes. A daemon's list of mechanisms is a short line; more without a line end is no daemon,
/// but it does answer.
constexpr std::size_t kLongestAnswer = 1'024;

} // namespace

// Connects at once: afterwards there is either a socket to wait on or a final answer, and callers
// must check isDone() before using the descriptor.
BusGreeting::BusGreeting(std::vector<BusEndpoint> endpoints) : m_endpoints(std::move(endpoints))
{
    connectNext();
}

BusGreeting::~BusGreeting()
{
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
}

// Every answer is set through here, because isDone() looks only at the descriptor: closing it and
// setting -1 is what marks the greeting as done.
void BusGreeting::finish(BusAnswer answer)
{
    m_answer = answer;
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
}

void BusGreeting::connectNext()
{
    // libdbus takes the first entry that connects, and stays with it whatever follows.
    while (m_next < m_endpoints.size()) {
        const BusEndpoint& endpoint = m_endpoints[m_next++];
        // libdbus might connect through this entry, so the answer of a later one would say nothing
        // about the bus it ends up on.
        if (endpoint.kind == BusEndpoint::Kind::unknown) {
            finish(BusAnswer::unknown);
            return;
        }
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The abstract namespace: a name after a NUL byte, of exactly its own length.
        const std::size_t offset = endpoint.kind == BusEndpoint::Kind::abstract ? 1 : 0;
        // The strict bound leaves a path room for its closing NUL, which the zeroed address
        // already holds. With Linux's 108 bytes a path of 107 fits; one of 108 is passed over for
        // the next entry.
        if (endpoint.target.size() + offset >= sizeof address.sun_path) {
            continue;
        }
        std::memcpy(address.sun_path + offset, endpoint.target.data(), endpoint.target.size());
        // A path counts its closing NUL, an abstract name its leading one. Every byte within the
        // length belongs to an abstract name, so a NUL too many would name another socket.
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + endpoint.target.size()
            + (endpoint.kind == BusEndpoint::Kind::path ? 1 : 0));

        m_descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (m_descriptor < 0) {
            finish(BusAnswer::absent);
            return;
        }
        // A reinterpret_cast for the sockets API
        if (::connect(m_descriptor, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
            m_stage = Stage::sending;
            return;
        }
        // Saved first, since close() may overwrite errno. Errors other than EAGAIN move on to the
        // next entry.
        const int error = errno;
        ::close(m_descriptor);
        m_descriptor = -1;
        if (error == EAGAIN) {
            // A full queue of connections that nobody takes: the daemon has stopped taking them.
            finish(BusAnswer::silent);
            return;
        }
    }
    // Reached when no entry took the connection, and also for an empty list.
    finish(BusAnswer::absent);
}

// Makes at most one send or one receive per call, then returns to the caller's wait. The caller
// must ask wantsToWrite() again afterwards, as the stage may have changed.
void BusGreeting::advance()
{
    if (isDone()) {
        return;
    }
    if (m_stage == Stage::sending) {
        // A send may take only part of the greeting; m_sent marks where the next one resumes.
        // MSG_NOSIGNAL turns a closed peer into an EPIPE error instead of a SIGPIPE that could end
        // the process.
        const ssize_t sent
            = ::send(m_descriptor, kGreeting.data() + m_sent, kGreeting.size() - m_sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0) {
            if (errno != EAGAIN && errno != EINTR) {
                finish(BusAnswer::absent);
            }
            return;
        }
        m_sent += static_cast<std::size_t>(sent);
        if (m_sent == kGreeting.size()) {
            m_stage = Stage::reading;
        }
        return;
    }
    std::array<char, 256> buffer{};
    const ssize_t count = ::recv(m_descriptor, buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (count < 0) {
        if (errno != EAGAIN && errno != EINTR) {
            finish(BusAnswer::absent);
        }
        return;
    }
    if (count == 0) {
        // The peer closed before a full line came, even if part of one was received.
        finish(BusAnswer::absent);
        return;
    }
    m_received.append(buffer.data(), static_cast<std::size_t>(count));
    // Searches all that has arrived, as the line end may be split between two reads. The text of
    // the line is not examined.
    if (m_received.find("\r\n") != std::string::npos || m_received.size() > kLongestAnswer) {
        finish(BusAnswer::answered);
    }
}

void BusGreeting::giveUp()
{
    if (!isDone()) {
        finish(BusAnswer::silent);
    }
}

// Drives a BusGreeting with poll(2). The deadline is fixed once, so interruptions and partial
// steps do not extend the wait.
BusAnswer awaitBusAnswer(const QString& address, std::chrono::milliseconds limit)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + limit;
    BusGreeting greeting(busEndpoints(address));
    while (!greeting.isDone()) {
        // Rounded up, so that 0.4 ms left waits 1 ms instead of counting as time run out.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            greeting.giveUp();
            break;
        }
        pollfd wait{greeting.descriptor(), static_cast<short>(greeting.wantsToWrite() ? POLLOUT : POLLIN), 0};
        const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
        // poll() also reports errors and hang-ups as ready; advance() then learns of them from its
        // send or receive. A result of 0 goes round again and meets the deadline check.
        if (ready > 0) {
            greeting.advance();
        } else if (ready < 0 && errno != EINTR) {
            greeting.giveUp();
        }
    }
    return greeting.answer();
}

BusProbe::BusProbe(const QString& address, QObject* parent)
    : QObject(parent), m_greeting(std::make_unique<BusGreeting>(busEndpoints(address)))
{
    watch();
}

BusProbe::~BusProbe() = default;

// Runs at the start, after each change of stage and at the end. While the greeting is open it
// makes a notifier for the direction now awaited; once done it reports the answer.
void BusProbe::watch()
{
    m_notifier.reset();
    if (!m_greeting->isDone()) {
        m_notifier = std::make_unique<QSocketNotifier>(
            m_greeting->descriptor(), m_greeting->wantsToWrite() ? QSocketNotifier::Write : QSocketNotifier::Read);
        connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] {
            const bool wasWriting = m_greeting->wantsToWrite();
            m_greeting->advance();
            if (m_greeting->isDone() || m_greeting->wantsToWrite() != wasWriting) {
                // Not from inside the notifier's own signal: it is replaced here.
                QMetaObject::invokeMethod(this, &BusProbe::watch, Qt::QueuedConnection);
                m_notifier->setEnabled(false);
            }
        });
        return;
    }
    // A queued call may still come after giveUp() has reported, for instance when the stage had
    // just changed to reading; the flag keeps `finished` to one emission.
    if (!m_reported) {
        m_reported = true;
        const BusAnswer answer = m_greeting->answer();
        // Queued even if the constructor already has the answer, so that its caller can still
        // connect to `finished`.
        QMetaObject::invokeMethod(
            this, [this, answer] { emit finished(answer); }, Qt::QueuedConnection);
    }
}

void BusProbe::giveUp()
{
    if (!m_greeting->isDone()) {
        m_greeting->giveUp();
        m_notifier.reset();
        watch();
    }
}

// systemBus() and sessionBus() open the shared connection on first use, so they are not called at
// all for a silent or absent daemon.
QDBusConnection busAfter(BusAnswer answer, QDBusConnection::BusType type)
{
    if (answer == BusAnswer::answered || answer == BusAnswer::unknown) {
        return type == QDBusConnection::SystemBus ? QDBusConnection::systemBus() : QDBusConnection::sessionBus();
    }
    // A name that no connection was opened under: never connected.
    return QDBusConnection(QStringLiteral("solvane-no-bus"));
}

} // namespace solvane::platform
