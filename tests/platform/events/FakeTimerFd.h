// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/events/ClockSetSource.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <memory>
#include <sys/eventfd.h>
#include <unistd.h>

namespace solvane::test {

/// Stands in for the kernel's cancel-on-set timer: an eventfd that a test makes readable, with the
/// outcome of the next read chosen by the test.
class FakeTimerFd final : public platform::ClockSetSource::Calls {
public:
    /// What the source did, and what the fake answers; shared with the test.
    struct State {
        bool failCreate = false;
        int armError = 0; ///< the errno of every arming from now on; 0: success
        int readError = 0; ///< the errno of the next read; 0: an expiry
        int fd = -1;
        int arms = 0;
        int reads = 0;

        /// Whether the source has closed the descriptor it was given.
        [[nodiscard]] bool closed() const { return fd >= 0 && ::fcntl(fd, F_GETFD) < 0 && errno == EBADF; }

        /// Makes the descriptor readable; its read answers `error`.
        void signal(int error)
        {
            readError = error;
            const std::uint64_t one = 1;
            [[maybe_unused]] const auto written = ::write(fd, &one, sizeof one);
        }
        /// The clock is set.
        void setClock() { signal(ECANCELED); }
    };

    explicit FakeTimerFd(std::shared_ptr<State> state) : m_state(std::move(state)) { }

    int create() override
    {
        if (m_state->failCreate) {
            errno = EMFILE;
            return -1;
        }
        m_state->fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        return m_state->fd;
    }

    int armCancelOnSet(int) override
    {
        ++m_state->arms;
        return m_state->armError;
    }

    int read(int fd) override
    {
        ++m_state->reads;
        std::uint64_t count = 0;
        if (::read(fd, &count, sizeof count) < 0) {
            return errno;
        }
        return m_state->readError;
    }

private:
    std::shared_ptr<State> m_state;
};

} // namespace solvane::test
