// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "core/DayClock.h"

#include "core/UpdateSchedule.h"

#include <algorithm>

namespace solvane::core {

// Runs a self-renewing loop: refresh() publishes the snapshots for one reading of the time, tells
// any moment that is due, then arms a one-shot timer whose action leads back to refresh(). System
// notifications, a new span, changed settings and a change of visibility enter the same loop, so
// the timer is always computed anew from current state. Preference changes pass between the store
// and the published values, and the login status is read again from its service after each change.
// Construction reads the settings before the first snapshots, and takes those before the first
// timer, because each step uses the one before.
DayClock::DayClock(Services services)
    : m_now(std::move(services.now)),
      m_span(services.span),
      m_weekStart(services.firstWeekday ? services.firstWeekday() : Weekday::monday),
      m_warn(std::move(services.warn)),
      m_announcer(services.announcer),
      m_currentCalendar(std::move(services.currentCalendar)),
      m_scheduler(services.scheduler),
      m_defaultCenter(services.defaultCenter),
      m_workspaceCenter(services.workspaceCenter),
      m_preferences(services.preferences),
      m_loginItems(services.loginItems)
{
    m_screen.set(Screen::progress);
    m_loginStatus.set(m_loginItems.status());
    m_loginError.set(std::nullopt);
    // A later answer shows as one at once does: its refusal in loginError, its outcome in the
    // status. The service may outlive the clock.
    const std::weak_ptr<DayClock*> self = m_self;
    m_loginItems.setSettledHandler([self](const std::optional<LoginItemFailure>& failure) {
        if (const auto alive = self.lock()) {
            if (failure) {
                (*alive)->m_loginError.set(failure);
            }
            (*alive)->refreshLoginStatus();
        }
    });
    // Nothing is written here: an absent or non-boolean value reads as the default.
    m_showPercentage.set(m_preferences.boolValue(kShowPercentageKey).value_or(true));
    m_settings = readSettings();
    m_progressSettings.set(m_settings);
    m_spanSnapshot.set(std::nullopt);
    // Read by the first refresh, which compares it with the spans to show.
    m_alsoShown.set({});
    publishSnapshots();

    using namespace notifications;
    observe(kSystemClockDidChange, m_defaultCenter);
    observe(kSystemTimeZoneDidChange, m_defaultCenter);
    observe(kCalendarDayChanged, m_defaultCenter);
    observe(kWorkspaceDidWake, m_workspaceCenter);
    observe(kWorkspaceSessionDidBecomeActive, m_workspaceCenter);
    observe(kApplicationDidBecomeActive, m_defaultCenter);

    scheduleNextUpdate();
}

void DayClock::publishSnapshots()
{
    // Read once and shared, so that the extra spans, the followed span, the day and the moments
    // all describe the same instant.
    const Instant now = m_now();
    // The calendar is asked for afresh every time: the user's zone may have changed.
    const auto calendar = m_currentCalendar();
    // Only the popover shows them: while it is hidden they are left as they were.
    if (m_isVisible || m_alsoShown.get().size() != m_settings.alsoShow.size()) {
        std::vector<SpanSnapshot> also;
        for (const Span::Kind kind : m_settings.alsoShow) {
            also.emplace_back(now, *calendar, spanOf(kind, m_settings, m_weekStart));
        }
        m_alsoShown.set(std::move(also));
    }
    if (m_span) {
        m_spanSnapshot.set(SpanSnapshot(now, *calendar, *m_span));
    }
    m_snapshot.set(DaySnapshot(now, *calendar));
    reviewMoments(now, *calendar);
}

void DayClock::reviewMoments(Instant now, const Calendar& calendar)
{
    // Cleared first, so that the early return below leaves no earlier moment to wake the clock
    // when notifications are off or the span is gone.
    m_nextMoment.reset();
    if (m_announcer == nullptr || !m_span || !m_settings.notify.any()) {
        return;
    }
    const MomentPlan plan = planMoments(momentsAround(now, calendar, *m_span, m_settings.notify), now,
        [this](const Moment& moment) { return m_announcer->told(moment); });
    // Kept for scheduleNextUpdate(), which runs after this and passes it to withMoment() along
    // with the regular request.
    m_nextMoment = plan.next;
    if (plan.due) {
        m_announcer->announce(*plan.due, now);
    }
}

void DayClock::setShowPercentage(bool show)
{
    m_showPercentage.set(show);
    m_preferences.setBool(kShowPercentageKey, m_showPercentage.get());
}

void DayClock::reloadShowPercentage()
{
    const bool stored = m_preferences.boolValue(kShowPercentageKey).value_or(true);
    // Setting a published value notifies even when it is unchanged, so the comparison keeps an
    // unrelated change of the store from reaching subscribers. An absent key counts as true here
    // too.
    if (stored != m_showPercentage.get()) {
        m_showPercentage.set(stored);
    }
}

ProgressSettings DayClock::readSettings()
{
    ReadProgressSettings read = readProgressSettings(m_preferences);
    std::vector<SettingWarning> current;
    for (SettingWarning& warning : read.warnings) {
        // Once for each bad value: the store is read again at every change of the file.
        if (m_warn && std::find(m_warned.begin(), m_warned.end(), warning) == m_warned.end()) {
            m_warn(warning);
        }
        current.push_back(std::move(warning));
    }
    // Replaced, not added to: a bad value that stays is told once, but one that is corrected and
    // later comes back is told again, because the read in between dropped it from the list.
    m_warned = std::move(current);
    return std::move(read.settings);
}

void DayClock::setProgressSettings(ProgressSettings settings)
{
    // Needs the old settings still in m_settings to tell which keys changed, so it comes before
    // the assignment.
    writeProgressSettings(m_preferences, m_settings, settings);
    m_settings = settings;
    m_progressSettings.set(std::move(settings));
    refresh();
}

void DayClock::reloadProgressSettings()
{
    ProgressSettings stored = readSettings();
    if (stored != m_settings) {
        m_settings = stored;
        m_progressSettings.set(std::move(stored));
        refresh();
    }
}

bool DayClock::launchAtLogin() const noexcept
{
    return launchesAtLogin(m_loginStatus.get());
}

void DayClock::refresh()
{
    publishSnapshots();
    // Must follow publishSnapshots(): the delay is worked out from the snapshots and the next
    // moment that it has just set.
    scheduleNextUpdate();
}

void DayClock::setSpan(std::optional<Span> span)
{
    m_span = span;
    // publishSnapshots() writes the span snapshot only while a span is set. Without this reset the
    // old one would stay published, and scheduleNextUpdate() would go on using its cadence.
    if (!m_span) {
        m_spanSnapshot.set(std::nullopt);
    }
    refresh();
}

void DayClock::refreshLoginStatus()
{
    m_loginStatus.set(m_loginItems.status());
}

void DayClock::setVisible(bool visible)
{
    // Set before the refresh, which reads it twice: to decide whether the extra spans are
    // measured, and to choose the cadence.
    m_isVisible = visible;
    if (visible) {
        refreshLoginStatus();
    }
    refresh();
}

void DayClock::stop()
{
    if (m_timer) {
        m_scheduler.cancel(*m_timer);
        m_timer.reset();
    }
    for (const Observer& observer : m_observers) {
        observer.center->remove(observer.token);
    }
    m_observers.clear();
}

void DayClock::setLaunchAtLogin(bool enabled)
{
    auto error = enabled ? m_loginItems.registerItem() : m_loginItems.unregisterItem();
    // Success leaves an earlier loginError in place; it goes only when setLoginError() clears it.
    if (error) {
        m_loginError.set(std::move(error));
    }
    refreshLoginStatus();
}

void DayClock::scheduleNextUpdate()
{
    // A refresh may come while a timer is still pending, and without the cancel each would start a
    // further chain of timers. After a refresh caused by the timer itself, the id is that of one
    // already fired, so cancel() must accept such an id.
    if (m_timer) {
        m_scheduler.cancel(*m_timer);
    }
    const auto& span = m_spanSnapshot.get();
    // Read again instead of reusing the snapshot's instant: the interval counts from the arming,
    // and publishing may have taken time.
    const Instant now = m_now();
    const TimerRequest request = withMoment(
        span ? nextUpdate(*span, now, m_isVisible) : nextUpdate(m_snapshot.get(), now, m_isVisible), m_nextMoment, now);
    // The action may outlive the clock: it touches only the scheduler, which outlives both.
    Scheduler& scheduler = m_scheduler;
    const std::weak_ptr<DayClock*> clock = m_self;
    m_timer = m_scheduler.arm(request.interval, request.tolerance, [&scheduler, clock] {
        scheduler.post([clock] {
            if (const auto alive = clock.lock()) {
                (*alive)->refresh();
            }
        });
    });
}

void DayClock::observe(std::string_view name, NotificationCenter& center)
{
    Scheduler& scheduler = m_scheduler;
    const std::weak_ptr<DayClock*> clock = m_self;
    const NotificationCenter::Token token = center.observe(name, [&scheduler, clock, name = std::string(name)] {
        scheduler.post([clock, name] {
            if (const auto alive = clock.lock()) {
                (*alive)->refresh();
            }
            // Becoming active is when a change made in the desktop's settings shows.
            if (name == notifications::kApplicationDidBecomeActive) {
                // Locked a second time because the lock holds only the shared pointer cell, not
                // the clock: a subscriber told during refresh() may have destroyed it.
                if (const auto alive = clock.lock()) {
                    (*alive)->refreshLoginStatus();
                }
            }
        });
    });
    m_observers.push_back({&center, token});
}

} // namespace solvane::core
