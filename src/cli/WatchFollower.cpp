// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "cli/WatchFollower.h"

#include "core/UpdateSchedule.h"

#include <limits>

namespace solvane::cli {

WatchFollower::WatchFollower(Services services, std::optional<core::Span> span)
    : m_services(std::move(services)), m_span(span)
{
}

void WatchFollower::start()
{
    findNextDay();
    refresh();
}

void WatchFollower::handle(Event /*event*/)
{
    findNextDay();
    refresh();
}

core::Instant WatchFollower::dueAt() const
{
    return m_nextDayStart && *m_nextDayStart < m_refreshAt ? *m_nextDayStart : m_refreshAt;
}

void WatchFollower::wake()
{
    const core::Instant now = m_services.now();
    // A day start is told only once reached; finding the next one is what moves past it.
    if (m_nextDayStart && now >= *m_nextDayStart) {
        findNextDay();
        refresh();
    }
    if (m_services.now() >= m_refreshAt) {
        refresh();
    }
}

void WatchFollower::refresh()
{
    const core::Instant now = m_services.now();
    // Asked afresh every time: the zone may have changed.
    const auto calendar = m_services.calendar();
    Refresh made{now, core::DaySnapshot(now, *calendar), std::nullopt};
    if (m_span) {
        made.span.emplace(now, *calendar, *m_span);
    }
    m_services.print(made);
    // As the day clock does: from the moment it arms its timer, after the line.
    const core::Instant armed = m_services.now();
    const core::TimerRequest request
        = made.span ? core::nextUpdate(*made.span, armed, false) : core::nextUpdate(made.day, armed, false);
    m_refreshAt = armed + request.interval;
}

void WatchFollower::findNextDay()
{
    const core::Instant now = m_services.now();
    m_nextDayStart = m_services.calendar()->startOfNextDay(now);
    // One that is not ahead would come due again at once, without end.
    if (m_nextDayStart && !(*m_nextDayStart > now)) {
        m_nextDayStart.reset();
    }
}

} // namespace solvane::cli
