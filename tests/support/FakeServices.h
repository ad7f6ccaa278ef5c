// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Calendar.h"
#include "core/DayClock.h"
#include "core/LoginItemService.h"
#include "core/NotificationCenter.h"
#include "core/PreferenceStore.h"
#include "core/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace solvane::test {

/// What the fakes were asked, in order, for tests of call order.
using CallLog = std::vector<std::string>;

/// Civil days at a fixed offset from UTC, in seconds east.
class FixedOffsetCalendar final : public core::Calendar {
public:
    // Every day lasts 86,400 seconds here: there are no clock changes, so a test can work out each
    // boundary by hand.
    explicit FixedOffsetCalendar(double offset = 0) : m_offset(offset) { }

    [[nodiscard]] std::optional<core::Instant> startOfDay(core::Instant instant) const override
    {
        // The offset is added to round in local time and taken off again to return to UTC. With an
        // offset of 3,600, instant 90,000 is local 93,600, which floors to 86,400 and gives
        // 82,800, that is 23:00 UTC. `std::floor` rather than a cast keeps instants before 1970 in
        // their own day.
        return std::floor((instant + m_offset) / 86'400.0) * 86'400.0 - m_offset;
    }
    [[nodiscard]] std::optional<core::Instant> startOfNextDay(core::Instant instant) const override
    {
        // `startOfDay` has a value for every instant here, so it is dereferenced without a check.
        return *startOfDay(instant) + 86'400.0;
    }
    [[nodiscard]] std::optional<core::LocalDay> localDay(core::Instant instant) const override
    {
        // Rounds down, so with no offset instant -1 is on day -1; truncation would put it on day
        // 0.
        return static_cast<core::LocalDay>(std::floor((instant + m_offset) / 86'400.0));
    }
    [[nodiscard]] std::optional<core::Instant> whenWallClockReaches(
        core::LocalDay day, std::int64_t wallSeconds, core::Instant after) const override
    {
        // Day and wall seconds make a local time, and subtracting the offset makes it UTC: day 1
        // at 32,400 (09:00) with an offset of 3,600 gives 115,200.
        const double instant = static_cast<double>(day * 86'400 + wallSeconds) - m_offset;
        // Strictly later: an instant equal to `after` counts as past and gives nothing. Later days
        // are not tried; that is left to the caller.
        return instant > after ? std::optional<core::Instant>(instant) : std::nullopt;
    }

private:
    double m_offset;
};

/// A clock that moves only when told.
struct FakeTime {
    core::Instant now = 0;
    // Not owned; null turns logging off, and otherwise the log must outlive its users. The same
    // holds for the log pointer of every fake below.
    CallLog* log = nullptr;

    // Only reads through here are logged; a test that looks at `now` directly leaves no trace in
    // the call order.
    core::Instant read()
    {
        if (log) {
            log->push_back("now");
        }
        return now;
    }
};

// Nothing here runs by itself: armed timers wait for `fire` and posted tasks for `runPosted`,
// whatever the fake time says. Timers are flagged, not erased, so a test can still inspect the
// interval and tolerance of one that has fired or been cancelled.
class FakeScheduler final : public core::Scheduler {
public:
    struct Timer {
        TimerId id;
        core::Seconds interval;
        core::Seconds tolerance;
        Task action;
        bool cancelled = false;
        bool fired = false;
    };

    explicit FakeScheduler(CallLog* log = nullptr) : m_log(log) { }

    TimerId arm(core::Seconds interval, core::Seconds tolerance, Task action) override
    {
        if (m_log) {
            m_log->push_back("arm");
        }
        // The id is raised before use, so the first timer gets 1 and 0 never names a timer.
        timers.push_back({++m_lastId, interval, tolerance, std::move(action)});
        return m_lastId;
    }

    void cancel(TimerId timer) override
    {
        // An unknown id changes nothing, and cancelling a timer that has already fired only sets
        // its flag.
        for (auto& t : timers) {
            if (t.id == timer) {
                t.cancelled = true;
            }
        }
    }

    void post(Task task) override { posted.push_back(std::move(task)); }

    /// Timers armed and neither fired nor cancelled.
    [[nodiscard]] std::vector<const Timer*> pending() const
    {
        std::vector<const Timer*> result;
        for (const auto& t : timers) {
            if (!t.cancelled && !t.fired) {
                // The pointers lead into `timers`, so they hold only until the next `arm`, which
                // may move the elements.
                result.push_back(&t);
            }
        }
        return result;
    }

    /// Fires the one pending timer; returns false when there is none.
    bool fire()
    {
        for (auto& t : timers) {
            // With several pending, the one armed first goes, not the one with the shortest
            // interval.
            if (!t.cancelled && !t.fired) {
                // Marked before the action runs, so the action no longer finds its own timer in
                // `pending` and cannot fire it again.
                t.fired = true;
                // A copy, because the action may arm a new timer: the vector could then
                // reallocate, leaving `t` dangling and destroying the function while it runs.
                // Returning right after the call keeps the loop off its old iterators too.
                auto action = t.action;
                action();
                return true;
            }
        }
        return false;
    }

    /// Runs the posted tasks, also those that they post; returns how many ran.
    int runPosted()
    {
        int count = 0;
        while (!posted.empty()) {
            // Taken off the queue before it runs, so what it posts lines up behind the tasks
            // already waiting. A task that posts itself each time would keep this loop going
            // forever.
            auto task = std::move(posted.front());
            posted.pop_front();
            task();
            ++count;
        }
        return count;
    }

    std::vector<Timer> timers;
    std::deque<Task> posted;

private:
    CallLog* m_log;
    TimerId m_lastId = 0;
};

class FakeNotificationCenter final : public core::NotificationCenter {
public:
    // The label tells two centres apart when they share one log, as in "observe workspace " and
    // the name.
    explicit FakeNotificationCenter(std::string label = {}, CallLog* log = nullptr)
        : m_label(std::move(label)), m_log(log)
    {
    }

    Token observe(std::string_view name, Handler handler) override
    {
        if (m_log) {
            m_log->push_back("observe " + m_label + " " + std::string(name));
        }
        // Tokens rise and the map sorts by them, so `notify` calls handlers in the order they were
        // registered.
        handlers[++m_lastToken] = {std::string(name), std::move(handler)};
        // Names stay here after `remove`, so this is the history, while `handlers` holds the
        // current observers.
        registrations.emplace_back(name);
        return m_lastToken;
    }

    void remove(Token token) override
    {
        removed.push_back(token);
        handlers.erase(token);
    }

    /// Delivers a notification of that name to its handlers; returns how many were called.
    int notify(std::string_view name)
    {
        int count = 0;
        for (auto& [token, entry] : handlers) {
            if (entry.first == name) {
                entry.second();
                ++count;
            }
        }
        return count;
    }

    std::map<Token, std::pair<std::string, Handler>> handlers;
    std::vector<std::string> registrations;
    std::vector<Token> removed;

private:
    std::string m_label;
    CallLog* m_log;
    Token m_lastToken = 0;
};

class FakePreferenceStore final : public core::PreferenceStore {
public:
    explicit FakePreferenceStore(CallLog* log = nullptr) : m_log(log) { }

    [[nodiscard]] std::optional<bool> boolValue(std::string_view key) const override
    {
        if (m_log) {
            m_log->push_back("read " + std::string(key));
        }
        const auto it = values.find(std::string(key));
        // A key that is absent and a key stored with no value both read as nothing.
        return it == values.end() ? std::nullopt : it->second;
    }

    void setBool(std::string_view key, bool value) override
    {
        // Filling `values` directly sets up a test without leaving an entry in `writes`; this
        // method records each write, even one that changes nothing.
        values[std::string(key)] = value;
        writes.emplace_back(std::string(key), value);
    }

    [[nodiscard]] std::optional<std::string> text(std::string_view key) const override
    {
        const auto it = texts.find(std::string(key));
        return it == texts.end() ? std::nullopt : std::optional<std::string>(it->second);
    }

    void setText(std::string_view key, std::optional<std::string> value) override
    {
        if (value) {
            // Copied here, since the value itself is moved into `textWrites` below. A removal is
            // recorded there as an empty optional, even when the key was not set.
            texts[std::string(key)] = *value;
        } else {
            texts.erase(std::string(key));
        }
        textWrites.emplace_back(std::string(key), std::move(value));
    }

    std::map<std::string, std::optional<bool>> values;
    std::vector<std::pair<std::string, bool>> writes;
    std::map<std::string, std::string> texts;
    std::vector<std::pair<std::string, std::optional<std::string>>> textWrites;

private:
    CallLog* m_log;
};

class FakeLoginItems final : public core::LoginItemService {
public:
    explicit FakeLoginItems(CallLog* log = nullptr) : m_log(log) { }

    [[nodiscard]] core::LoginItemStatus status() const override
    {
        if (m_log) {
            m_log->push_back("login status");
        }
        // Counted whether or not there is a log; `mutable` because the service's `status` is
        // const.
        ++statusReads;
        return current;
    }

    std::optional<core::LoginItemFailure> registerItem() override
    {
        // Recorded before the refusal is looked at, so a refused request still shows up; `current`
        // then stays as it was.
        requests.emplace_back("register");
        if (!refusal) {
            current = statusAfterRegister;
        }
        return refusal;
    }

    std::optional<core::LoginItemFailure> unregisterItem() override
    {
        requests.emplace_back("unregister");
        if (!refusal) {
            current = core::LoginItemStatus::notRegistered;
        }
        return refusal;
    }

    void openSystemSettings() override { requests.emplace_back("open settings"); }

    [[nodiscard]] core::LoginSettingsPlace settingsPlace() const override { return place; }

    void setSettledHandler(const SettledHandler& handler) override { settled = handler; }

    core::LoginItemStatus current = core::LoginItemStatus::notRegistered;
    core::LoginItemStatus statusAfterRegister = core::LoginItemStatus::enabled;
    core::LoginSettingsPlace place = core::LoginSettingsPlace::startupApplications;
    /// The failure every change meets, if any.
    std::optional<core::LoginItemFailure> refusal;
    mutable int statusReads = 0;
    std::vector<std::string> requests;
    /// What the clock gave to hear of answers that come later; a test calls it as the desktop would.
    SettledHandler settled;

private:
    CallLog* m_log;
};

/// All the fakes a day clock runs on, in UTC, with the clock's services made of them. What the
/// clock asks of them goes to `log` where one is given (a calendar made: "calendar"), and the login
/// items' requests to `loginLog`.
struct FakeClockParts {
    FakeTime time;
    FakeScheduler scheduler;
    FakeNotificationCenter defaultCenter;
    FakeNotificationCenter workspaceCenter;
    FakePreferenceStore preferences;
    FakeLoginItems loginItems;

    explicit FakeClockParts(core::Instant now, CallLog* log = nullptr) : FakeClockParts(now, log, log) { }

    FakeClockParts(core::Instant now, CallLog* log, CallLog* loginLog)
        : time{now, log},
          scheduler(log),
          defaultCenter("default", log),
          workspaceCenter("workspace", log),
          preferences(log),
          loginItems(loginLog),
          m_log(log)
    {
    }

    // The functions capture `this`, so these parts must outlive the clock made from them and must
    // not move.
    [[nodiscard]] core::DayClock::Services services()
    {
        return {
            .now = [this] { return time.read(); },
            .currentCalendar =
                [this] {
                    if (m_log != nullptr) {
                        m_log->push_back("calendar");
                    }
                    // Each call makes a new calendar with offset 0. Only its making is logged, not
                    // the questions put to it.
                    return std::make_unique<FixedOffsetCalendar>();
                },
            .scheduler = scheduler,
            .defaultCenter = defaultCenter,
            .workspaceCenter = workspaceCenter,
            .preferences = preferences,
            .loginItems = loginItems,
        };
    }

private:
    CallLog* m_log;
};

} // namespace solvane::test
