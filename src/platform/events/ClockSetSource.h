// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/events/DescriptorWatch.h"

#include <QObject>

#include <memory>

namespace solvane::platform {

/// Notices when the system's wall clock is set (by hand, by NTP stepping it, by the RTC at wake):
/// a CLOCK_REALTIME timer armed far ahead with cancel-on-set, whose read fails with ECANCELED once
/// the clock has been set.
class ClockSetSource final : public QObject {
    Q_OBJECT

public:
    /// The timer-fd system calls, so that a test can stand in for the kernel.
    class Calls {
    public:
        Calls() = default;
        Calls(const Calls&) = delete;
        Calls& operator=(const Calls&) = delete;
        Calls(Calls&&) = delete;
        Calls& operator=(Calls&&) = delete;
        virtual ~Calls() = default;

        /// A non-blocking, close-on-exec timer descriptor on CLOCK_REALTIME, or -1 with errno set.
        virtual int create() = 0;
        /// Arms `fd` to expire far in the future, cancelled whenever the clock is set. 0 on success,
        /// otherwise the errno.
        virtual int armCancelOnSet(int fd) = 0;
        /// Consumes what is readable on `fd`: 0 after a successful read, otherwise the errno
        /// (ECANCELED: the clock was set since the timer was armed; EAGAIN: nothing to read).
        virtual int read(int fd) = 0;
    };

    /// The real system calls.
    [[nodiscard]] static std::unique_ptr<Calls> systemCalls();

    /// Silent (and not watching) when the timer cannot be created or armed. The source owns the
    /// descriptor that `calls` create, and closes it.
    explicit ClockSetSource(std::unique_ptr<Calls> calls, QObject* parent = nullptr);
    ~ClockSetSource() override;

    ClockSetSource(const ClockSetSource&) = delete;
    ClockSetSource& operator=(const ClockSetSource&) = delete;
    ClockSetSource(ClockSetSource&&) = delete;
    ClockSetSource& operator=(ClockSetSource&&) = delete;

signals:
    void clockWasSet();

private:
    void onReadable();

    std::unique_ptr<Calls> m_calls;
    DescriptorWatch m_watch;
};

} // namespace solvane::platform
