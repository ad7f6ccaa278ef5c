// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/events/ClockSetSource.h"

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace solvane::platform {
namespace {

class SystemTimerFd final : public ClockSetSource::Calls {
public:
    int create() override { return ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC); }

    int armCancelOnSet(int fd) override
    {
        // About a century ahead of the clock as it is now. Never a fixed date: a clock set beyond it
        // would make every new arming expire at once.
        constexpr std::time_t kFarAhead = 100LL * 365 * 86'400;
        timespec now{};
        if (::clock_gettime(CLOCK_REALTIME, &now) != 0) {
            return errno;
        }
        itimerspec spec{};
        spec.it_value.tv_sec = now.tv_sec + kFarAhead;
        if (::timerfd_settime(fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr) != 0) {
            return errno;
        }
        return 0;
    }

    int read(int fd) override
    {
        std::uint64_t expirations = 0;
        if (::read(fd, &expirations, sizeof expirations) < 0) {
            return errno;
        }
        return 0;
    }
};

} // namespace

std::unique_ptr<ClockSetSource::Calls> ClockSetSource::systemCalls()
{
    return std::make_unique<SystemTimerFd>();
}

ClockSetSource::ClockSetSource(std::unique_ptr<Calls> calls, QObject* parent)
    : QObject(parent), m_calls(std::move(calls)), m_watch(m_calls->create())
{
    if (m_watch.fd() < 0) {
        return;
    }
    if (m_calls->armCancelOnSet(m_watch.fd()) != 0) {
        m_watch.stop();
        return;
    }
    m_watch.start(this, [this] { onReadable(); });
}

ClockSetSource::~ClockSetSource() = default;

void ClockSetSource::onReadable()
{
    const int error = m_calls->read(m_watch.fd());
    if (error == EAGAIN || error == EINTR) {
        return;
    }
    const bool wasSet = error == ECANCELED;
    if (error != 0 && !wasSet) {
        // A descriptor that stays readable but cannot be read would wake the loop for ever.
        m_watch.stop();
        return;
    }
    // Setting the clock cancels the timer, and an expiry (a century on) ends it as much: either way
    // it is armed again, before anyone hears of the change.
    if (m_calls->armCancelOnSet(m_watch.fd()) != 0) {
        m_watch.stop();
    }
    if (wasSet) {
        emit clockWasSet();
    }
}

} // namespace solvane::platform
