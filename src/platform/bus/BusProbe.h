// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/bus/BusAddress.h"

#include <QDBusConnection>
#include <QObject>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

class QSocketNotifier;

namespace solvane::platform {

/// What became of a greeting sent to a bus daemon.
enum class BusAnswer {
    answered, // it answered: QtDBus can connect without waiting on it
    silent, // it took the connection but did not answer in time (stopped, or not a daemon)
    absent, // nothing to connect to, or it closed the connection at once
    unknown, // its transport is not one that can be greeted here
};

/// Greets the bus daemon at the first endpoint that takes a connection, without ever blocking:
/// a non-blocking socket that sends the authentication's opening (`\0AUTH\r\n`), which any daemon
/// answers at once with the mechanisms it accepts, and then is closed.
///
/// QtDBus connects, authenticates and says Hello on one thread that all its connections share,
/// waiting up to 25 s for each step and holding a lock that every other connection needs, so a
/// daemon that is stopped or a socket that never answers would block the session bus, the event
/// loop and the end of the process. Greeted first, a daemon that does not answer is left alone.
class BusGreeting {
public:
    explicit BusGreeting(std::vector<BusEndpoint> endpoints);
    BusGreeting(const BusGreeting&) = delete;
    BusGreeting& operator=(const BusGreeting&) = delete;
    BusGreeting(BusGreeting&&) = delete;
    BusGreeting& operator=(BusGreeting&&) = delete;
    ~BusGreeting();

    /// Whether the answer is known.
    [[nodiscard]] bool isDone() const noexcept { return m_descriptor < 0; }
    [[nodiscard]] BusAnswer answer() const noexcept { return m_answer; }
    /// The socket to wait on while not done; -1 when done.
    [[nodiscard]] int descriptor() const noexcept { return m_descriptor; }
    /// Waiting for the socket to be writable, else readable.
    [[nodiscard]] bool wantsToWrite() const noexcept { return m_stage != Stage::reading; }
    /// The socket is ready, or in error: takes the next step.
    void advance();
    /// The time is up: the daemon is silent.
    void giveUp();

private:
    enum class Stage { connecting, sending, reading };
    void connectNext();
    void finish(BusAnswer answer);

    std::vector<BusEndpoint> m_endpoints;
    std::size_t m_next = 0;
    int m_descriptor = -1;
    Stage m_stage = Stage::connecting;
    std::size_t m_sent = 0;
    std::string m_received;
    BusAnswer m_answer = BusAnswer::absent;
};

/// Greets the daemon at `address`, waiting at most `limit` in poll(2); the event loop does not run
/// meanwhile. A termination signal that arrives meanwhile is left to its handler.
[[nodiscard]] BusAnswer awaitBusAnswer(const QString& address, std::chrono::milliseconds limit);

/// Greets the daemon at `address` on the event loop: `finished` comes in a later turn of it, once,
/// when the answer is known or giveUp() is called.
class BusProbe final : public QObject {
    Q_OBJECT

public:
    explicit BusProbe(const QString& address, QObject* parent = nullptr);
    ~BusProbe() override;

    [[nodiscard]] bool isDone() const noexcept { return m_greeting->isDone(); }
    /// No answer yet: the daemon is silent.
    void giveUp();

signals:
    void finished(solvane::platform::BusAnswer answer);

private:
    void watch();

    std::unique_ptr<BusGreeting> m_greeting;
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_reported = false;
};

/// QtDBus's own connection to `type` after its daemon answered `answer`: the shared one when it
/// answered or could not be asked (QtDBus alone can tell then), else one that is not connected.
[[nodiscard]] QDBusConnection busAfter(BusAnswer answer, QDBusConnection::BusType type);

} // namespace solvane::platform
