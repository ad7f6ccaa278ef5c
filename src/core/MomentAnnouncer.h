// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Instant.h"
#include "core/MomentSchedule.h"

namespace solvane::core {

/// Where the clock tells its moments: the desktop's notifications, with a memory of what was told
/// that outlives the process.
class MomentAnnouncer {
public:
    MomentAnnouncer() = default;
    MomentAnnouncer(const MomentAnnouncer&) = delete;
    MomentAnnouncer& operator=(const MomentAnnouncer&) = delete;
    MomentAnnouncer(MomentAnnouncer&&) = delete;
    MomentAnnouncer& operator=(MomentAnnouncer&&) = delete;
    virtual ~MomentAnnouncer() = default;

    /// Whether `moment` has been told, by this process or an earlier one.
    [[nodiscard]] virtual bool told(const Moment& moment) const = 0;

    /// Tells `moment`, seen at `now`, and remembers it at once: told() holds from here on, also
    /// where the desktop has not answered yet or could not show it. Never blocks.
    virtual void announce(const Moment& moment, Instant now) = 0;
};

} // namespace solvane::core
