// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/services/QuitOnTerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace solvane::platform {

namespace {
// Written from the signal handler, so a plain global: the handler may touch nothing else.
volatile std::sig_atomic_t g_signalSocket = -1;

extern "C" void onTerminationSignal(int /*signal*/)
{
    const char byte = 1;
    // Nothing to do on failure: the byte is only a wake-up, and a full socket already holds one.
    [[maybe_unused]] const auto written = ::write(g_signalSocket, &byte, 1);
}
} // namespace

struct QuitOnTerminationSignals::Private {
    std::array<int, 2> sockets{-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
    std::array<struct sigaction, 3> previous{};
};

namespace {
constexpr std::array<int, 3> kSignals{SIGINT, SIGTERM, SIGHUP};
}

QuitOnTerminationSignals::QuitOnTerminationSignals() : m_private(std::make_unique<Private>())
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, m_private->sockets.data()) != 0) {
        return; // The signals keep their default action: the process ends, only less tidily.
    }
    g_signalSocket = m_private->sockets[0];
    m_private->notifier = std::make_unique<QSocketNotifier>(m_private->sockets[1], QSocketNotifier::Read);
    QObject::connect(m_private->notifier.get(), &QSocketNotifier::activated, [fd = m_private->sockets[1]] {
        std::array<char, 16> drain{};
        while (::read(fd, drain.data(), drain.size()) > 0) { }
        QCoreApplication::exit(0);
    });
    struct sigaction action { };
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        ::sigaction(kSignals[i], &action, &m_private->previous[i]);
    }
}

QuitOnTerminationSignals::~QuitOnTerminationSignals()
{
    if (m_private->sockets[0] < 0) {
        return;
    }
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        ::sigaction(kSignals[i], &m_private->previous[i], nullptr);
    }
    g_signalSocket = -1;
    m_private->notifier.reset();
    ::close(m_private->sockets[0]);
    ::close(m_private->sockets[1]);
}

} // namespace solvane::platform
