// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Calendar.h"
#include "core/DaySnapshot.h"
#include "core/Instant.h"
#include "core/LoginItemService.h"
#include "core/MomentAnnouncer.h"
#include "core/NotificationCenter.h"
#include "core/PreferenceStore.h"
#include "core/ProgressSettings.h"
#include "core/Published.h"
#include "core/Scheduler.h"
#include "core/Span.h"
#include "core/SpanSnapshot.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvane::core {

/// The application's one observable object: the current day snapshot, the popover's screen, the
/// percentage preference and the state of the login item. It keeps the snapshot current by itself
/// on a self-rescheduling one-shot timer and on six system notifications.
///
/// Main thread only. Timer actions and notification handlers only post tasks; each task holds the
/// clock weakly and does nothing once it is gone. The owner calls stop() before destroying it.
class DayClock {
public:
    /// The popover's screens: the progress, the settings and About, then the settings of what is
    /// measured (measure) and its three sub-screens; then the notifications' screen.
    enum class Screen { progress, settings, about, measure, follow, workDay, alsoShow, notifications };

    /// An observer registration: the centre and the token it returned.
    struct Observer {
        NotificationCenter* center;
        NotificationCenter::Token token;

        friend bool operator==(const Observer&, const Observer&) = default;
    };

    /// What the clock is given. The references must outlive the clock.
    struct Services {
        /// The current instant; every reading of the time goes through it.
        std::function<Instant()> now = systemNow;
        /// The user's calendar and time zone as they are at the moment of the call.
        std::function<std::unique_ptr<const Calendar>()> currentCalendar;
        Scheduler& scheduler;
        NotificationCenter& defaultCenter;
        NotificationCenter& workspaceCenter;
        PreferenceStore& preferences;
        LoginItemService& loginItems;
        /// A span the clock follows besides the day, for its span snapshot and its cadence.
        std::optional<Span> span = std::nullopt;
        /// The first day of the week in the user's locale, for the weeks that alsoShown measures;
        /// asked once: a process's locale does not change while it runs.
        std::function<Weekday()> firstWeekday = [] { return Weekday::monday; };
        /// Told of each stored progress setting that is not one of its values, once for each
        /// key and value (a value read again after a change of the file is not told again).
        std::function<void(const SettingWarning&)> warn = {};
        /// Told of each moment of the followed span that the settings' notifications choose, as
        /// it comes; none: no moment is told and none wakes the clock.
        MomentAnnouncer* announcer = nullptr;
    };

    static constexpr std::string_view kShowPercentageKey = "showMenuBarPercentage";

    /// Live at once: preference and login status read, first snapshot computed, the six observers
    /// registered and the first timer armed.
    explicit DayClock(Services services);
    DayClock(const DayClock&) = delete;
    DayClock& operator=(const DayClock&) = delete;
    DayClock(DayClock&&) = delete;
    DayClock& operator=(DayClock&&) = delete;
    /// Releases the timer reference and the observer list without cancelling or removing them.
    ~DayClock() = default;

    // Published state: each assignment notifies, also with an unchanged value.
    [[nodiscard]] const Published<DaySnapshot>& snapshot() const noexcept { return m_snapshot; }
    /// Where now stands in the span, when one is set: assigned at every refresh just before
    /// `snapshot`, so that a subscriber of `snapshot` reads both of the same instant. Without a
    /// span it holds nothing and is left alone.
    [[nodiscard]] const Published<std::optional<SpanSnapshot>>& spanSnapshot() const noexcept { return m_spanSnapshot; }
    [[nodiscard]] const Published<Screen>& screen() const noexcept { return m_screen; }
    [[nodiscard]] const Published<LoginItemStatus>& loginStatus() const noexcept { return m_loginStatus; }
    /// The last failed change of the login item, until it is dismissed.
    [[nodiscard]] const Published<std::optional<LoginItemFailure>>& loginError() const noexcept { return m_loginError; }
    [[nodiscard]] const Published<bool>& showPercentage() const noexcept { return m_showPercentage; }
    /// What is measured and how, as stored; read at construction.
    [[nodiscard]] const Published<ProgressSettings>& progressSettings() const noexcept { return m_progressSettings; }
    /// Where now stands in each span of progressSettings().alsoShow, in that order (empty for
    /// none), for the popover: assigned just before `spanSnapshot`, of the same instant, at every
    /// refresh while visible and whenever the spans change; left as it was otherwise.
    [[nodiscard]] const Published<std::vector<SpanSnapshot>>& alsoShown() const noexcept { return m_alsoShown; }

    void setScreen(Screen screen) { m_screen.set(screen); }
    void setLoginError(std::optional<LoginItemFailure> error) { m_loginError.set(std::move(error)); }
    /// Publishes the value, then stores it under kShowPercentageKey, every time.
    void setShowPercentage(bool show);
    /// The stored preference may have been changed by someone else (the user editing the file):
    /// publishes what the store holds now when it differs from `showPercentage`, without storing
    /// it back.
    void reloadShowPercentage();
    /// Publishes `settings`, stores the keys that changed, and refreshes. The subscribers of
    /// progressSettings() are told before the refresh, with the settings that it measures.
    void setProgressSettings(ProgressSettings settings);
    /// The store may have been changed by someone else: publishes what it holds now when that
    /// differs from progressSettings(), without storing it back, and refreshes then.
    void reloadProgressSettings();

    /// Registered with the login-item service in a way that starts the application at login,
    /// allowed or still waiting for the user's approval.
    [[nodiscard]] bool launchAtLogin() const noexcept;

    /// A new snapshot of now, published even when equal to the last; then the next timer.
    void refresh();
    /// Follows `span` from now on (nothing: the day alone), with a refresh.
    void setSpan(std::optional<Span> span);
    [[nodiscard]] const std::optional<Span>& span() const noexcept { return m_span; }
    /// The locale's first day of the week, as Services::firstWeekday gave it.
    [[nodiscard]] Weekday weekStart() const noexcept { return m_weekStart; }
    /// The user's calendar as the clock measures with it, asked afresh: for views that divide a
    /// span into its local days or months.
    [[nodiscard]] std::unique_ptr<const Calendar> currentCalendar() const { return m_currentCalendar(); }
    void refreshLoginStatus();
    /// Whether the popover is shown: one refresh a second while it is, sparse ones otherwise.
    void setVisible(bool visible);
    /// Cancels the timer and removes every observer.
    void stop();
    /// Registers or unregisters the login item; a failure becomes loginError. The status is
    /// re-read in every case, so that it shows what the service now reports.
    void setLaunchAtLogin(bool enabled);

private:
    void scheduleNextUpdate();
    void observe(std::string_view name, NotificationCenter& center);
    /// The span's snapshot of now (when a span is set), then the day's; then the moment due, if
    /// any, is told.
    void publishSnapshots();
    /// Tells the moment due at `now`, and keeps when the next one comes.
    void reviewMoments(Instant now, const Calendar& calendar);
    /// Reads the progress settings, telling of the warnings not told before.
    [[nodiscard]] ProgressSettings readSettings();

    Signal<> m_objectWillChange;
    Published<DaySnapshot> m_snapshot{m_objectWillChange};
    Published<std::optional<SpanSnapshot>> m_spanSnapshot{m_objectWillChange};
    Published<Screen> m_screen{m_objectWillChange};
    Published<LoginItemStatus> m_loginStatus{m_objectWillChange};
    Published<std::optional<LoginItemFailure>> m_loginError{m_objectWillChange};
    Published<bool> m_showPercentage{m_objectWillChange};
    Published<ProgressSettings> m_progressSettings{m_objectWillChange};
    Published<std::vector<SpanSnapshot>> m_alsoShown{m_objectWillChange};
    std::optional<Scheduler::TimerId> m_timer;
    std::vector<Observer> m_observers;
    bool m_isVisible = false;
    std::function<Instant()> m_now;
    std::optional<Span> m_span;
    /// What m_progressSettings publishes, stored before its subscribers are told: a refresh they
    /// cause measures the new settings.
    ProgressSettings m_settings;
    Weekday m_weekStart;
    std::function<void(const SettingWarning&)> m_warn;
    std::vector<SettingWarning> m_warned;
    MomentAnnouncer* m_announcer;
    /// When the next moment to tell comes; nothing without one (or without notifications).
    std::optional<Instant> m_nextMoment;

    std::function<std::unique_ptr<const Calendar>()> m_currentCalendar;
    Scheduler& m_scheduler;
    NotificationCenter& m_defaultCenter;
    NotificationCenter& m_workspaceCenter;
    PreferenceStore& m_preferences;
    LoginItemService& m_loginItems;
    /// What posted tasks hold: it expires with the clock.
    std::shared_ptr<DayClock*> m_self = std::make_shared<DayClock*>(this);
};

} // namespace solvane::core
