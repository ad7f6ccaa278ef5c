// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Instant.h"

#include <cstdint>
#include <functional>

namespace solvane::core {

/// The main thread's event loop, as the clock uses it: one-shot timers and queued tasks.
class Scheduler {
public:
    using Task = std::function<void()>;
    using TimerId = std::uint64_t;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    Scheduler(Scheduler&&) = delete;
    Scheduler& operator=(Scheduler&&) = delete;
    virtual ~Scheduler() = default;

    /// Runs `action` once on the main thread, `interval` seconds from now (measured on a clock that
    /// may stop while the machine sleeps), and no later than `tolerance` seconds after that where
    /// the system honours tolerances. The id is never 0 and never reused.
    virtual TimerId arm(Seconds interval, Seconds tolerance, Task action) = 0;

    /// Stops a timer that has not fired; an id that fired or was cancelled already is ignored.
    virtual void cancel(TimerId timer) = 0;

    /// Runs `task` on the main thread in a later turn of the event loop, after what runs now.
    virtual void post(Task task) = 0;
};

} // namespace solvane::core
