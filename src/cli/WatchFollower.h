// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Calendar.h"
#include "core/DaySnapshot.h"
#include "core/Instant.h"
#include "core/Span.h"
#include "core/SpanSnapshot.h"

#include <functional>
#include <memory>
#include <optional>

namespace solvane::cli {

/// When `status --watch` prints, without an event loop of its own: the moments of the day clock
/// while hidden (the core's nextUpdate, just after each whole percent and minute, and each change
/// of the span's state), a new day at its start (as the system events report it to the clock), and
/// at once for each event that may move the day. Its owner waits for dueAt() and for the events,
/// and calls in.
class WatchFollower {
public:
    /// One refresh: the instant read, and the snapshots of it (the span's when one is followed).
    struct Refresh {
        core::Instant now;
        core::DaySnapshot day;
        std::optional<core::SpanSnapshot> span;
    };
    /// The events of the system that the day clock refreshes for. A new day is the follower's own.
    enum class Event { clockSet, zoneChanged, woke, sessionBecameActive };

    struct Services {
        std::function<core::Instant()> now;
        /// The calendar of the zone in use as it is at the moment of the call.
        std::function<std::unique_ptr<const core::Calendar>()> calendar;
        std::function<void(const Refresh&)> print;
    };

    WatchFollower(Services services, std::optional<core::Span> span);

    /// The first refresh, and the first moments to wait for.
    void start();
    /// Refreshes for `event`, after finding the next day start afresh: each may have moved it.
    void handle(Event event);
    /// The moment to be woken at next: the earlier of the next refresh and the next day start.
    [[nodiscard]] core::Instant dueAt() const;
    /// Woken: refreshes for what has come due by now (the day start first, when both have).
    void wake();

private:
    void refresh();
    void findNextDay();

    Services m_services;
    std::optional<core::Span> m_span;
    core::Instant m_refreshAt = 0;
    std::optional<core::Instant> m_nextDayStart;
};

} // namespace solvane::cli
