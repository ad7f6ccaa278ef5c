// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The watch's moments and lines against the day clock's, which the watch ran on before it left Qt:
// the clock on the fakes of its services, with the new day told at each day start as the system
// events tell it (armed afresh after each event that may move it), through the watch's filter of
// its refreshes. Both follow a simulated month,
// with a clock set each way, a suspend, a zone change and a session becoming active, and must
// refresh at the same instants with the same snapshots.

#include "cli/WatchCommand.h"
#include "cli/WatchFollower.h"
#include "core/DayClock.h"
#include "platform/zone/TimeZone.h"
#include "platform/zone/ZoneCalendar.h"
#include "support/FakeServices.h"

#include <QTest>

#include <cinttypes>
#include <cstdio>
#include <limits>
#include <map>

using solvane::cli::WatchFollower;
using solvane::core::Instant;
using solvane::core::Span;

Q_DECLARE_METATYPE(std::optional<solvane::core::Span>)

namespace {

std::optional<Span> spanOf(Span::Kind kind, solvane::core::Weekday weekStart = solvane::core::Weekday::monday,
    int dayStartMinute = 0, solvane::core::DailyWindow window = {})
{
    Span span;
    span.kind = kind;
    span.weekStart = weekStart;
    span.dayStartMinute = dayStartMinute;
    span.window = window;
    return span;
}

namespace names = solvane::core::notifications;

/// 2026-03-01 00:00 in Berlin, 23:00 UTC the evening before: the month holds the change to
/// summer time and a month end.
constexpr Instant kStart = 1'772'319'600.0;
constexpr Instant kMonth = 31 * 86'400.0;

enum class Happening { clockForward, clockBack, suspend, zoneToTokyo, sessionActive };

struct Scheduled {
    Instant at;
    Happening what;
};

/// The events of the month, at odd moments of their days.
const std::vector<Scheduled> kHappenings{
    {kStart + 2 * 86'400.0 + 3'600.0 * 5 + 17.3, Happening::clockForward},
    {kStart + 6 * 86'400.0 + 3'600.0 * 23 + 59 * 60 + 59.99, Happening::clockBack},
    {kStart + 11 * 86'400.0 + 3'600.0 * 22 + 1'234.5, Happening::suspend},
    {kStart + 17 * 86'400.0 + 3'600.0 * 14 + 7.25, Happening::sessionActive},
    {kStart + 23 * 86'400.0 + 3'600.0 * 9 + 42.125, Happening::zoneToTokyo},
};

/// How far each happening moves the wall clock: a set clock or the time asleep.
double jumpOf(Happening what)
{
    switch (what) {
    case Happening::clockForward:
        return 3 * 3'600.0 + 11.5;
    case Happening::clockBack:
        return -(2 * 3'600.0 + 0.75);
    case Happening::suspend:
        return 9 * 3'600.0 + 321.0;
    case Happening::zoneToTokyo:
    case Happening::sessionActive:
        return 0;
    }
    return 0;
}

std::string describe(const WatchFollower::Refresh& refresh)
{
    std::array<char, 160> text{};
    std::snprintf(text.data(), text.size(), "%.6f day %.0f %" PRId64, refresh.now, refresh.day.start(),
        static_cast<std::int64_t>(refresh.day.percentage()));
    std::string line = text.data();
    if (refresh.span) {
        std::snprintf(text.data(), text.size(), " span %.0f %d %" PRId64, refresh.span->start(),
            static_cast<int>(refresh.span->state()), static_cast<std::int64_t>(refresh.span->percentage()));
        line += text.data();
    }
    return line;
}

/// The world both are given: the wall clock and the zone in use.
struct World {
    Instant now = kStart;
    std::string zone = "Europe/Berlin";

    [[nodiscard]] std::unique_ptr<const solvane::core::Calendar> calendar() const
    {
        return std::make_unique<solvane::platform::ZoneCalendar>(*solvane::platform::TimeZone::named(zone));
    }
};

/// A scheduler whose timers come due at the instant they were armed for, on the wall clock.
class WallScheduler final : public solvane::core::Scheduler {
public:
    explicit WallScheduler(const World& world) : m_world(world) { }

    TimerId arm(solvane::core::Seconds interval, solvane::core::Seconds /*tolerance*/, Task action) override
    {
        m_timers[++m_last] = {m_world.now + interval, std::move(action)};
        return m_last;
    }
    void cancel(TimerId timer) override { m_timers.erase(timer); }
    void post(Task task) override { m_posted.push_back(std::move(task)); }

    [[nodiscard]] Instant dueAt() const
    {
        Instant due = std::numeric_limits<Instant>::infinity();
        for (const auto& [id, timer] : m_timers) {
            due = std::min(due, timer.first);
        }
        return due;
    }
    /// Fires the timers due by now, earliest first, running what they post.
    void fireDue()
    {
        for (;;) {
            auto due = m_timers.end();
            for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
                if (it->second.first <= m_world.now
                    && (due == m_timers.end() || it->second.first < due->second.first)) {
                    due = it;
                }
            }
            if (due == m_timers.end()) {
                return;
            }
            const Task action = std::move(due->second.second);
            m_timers.erase(due);
            action();
            runPosted();
        }
    }
    void runPosted()
    {
        while (!m_posted.empty()) {
            const Task task = std::move(m_posted.front());
            m_posted.pop_front();
            task();
        }
    }

private:
    const World& m_world;
    std::map<TimerId, std::pair<Instant, Task>> m_timers;
    std::deque<Task> m_posted;
    TimerId m_last = 0;
};

/// The day clock as the watch ran it, with the new day told as the system events told it.
class ClockReference {
public:
    ClockReference(World& world, std::optional<Span> span) : m_world(world), m_scheduler(world), m_parts(world.now)
    {
        solvane::core::DayClock::Services services{
            .now = [this] { return m_world.now; },
            .currentCalendar = [this] { return m_world.calendar(); },
            .scheduler = m_scheduler,
            .defaultCenter = m_parts.defaultCenter,
            .workspaceCenter = m_parts.workspaceCenter,
            .preferences = m_parts.preferences,
            .loginItems = m_parts.loginItems,
            .span = span,
        };
        m_clock = std::make_unique<solvane::core::DayClock>(std::move(services));
        // The line comes from the span's snapshot when there is one, which is assigned first.
        m_lines = m_clock->snapshot().subscribe([this](const solvane::core::DaySnapshot& day) {
            const auto& spanned = m_clock->spanSnapshot().get();
            if (m_filter.admits(spanned ? solvane::cli::LineContent::of(*spanned, m_world.zone)
                                        : solvane::cli::LineContent::of(day, m_world.zone))) {
                lines.push_back(describe({m_world.now, day, spanned}));
            }
        });
        rearmDay();
    }
    ClockReference(const ClockReference&) = delete;
    ClockReference& operator=(const ClockReference&) = delete;
    ClockReference(ClockReference&&) = delete;
    ClockReference& operator=(ClockReference&&) = delete;
    ~ClockReference() { m_clock->stop(); }

    [[nodiscard]] Instant dueAt() const { return m_nextDay ? std::min(*m_nextDay, schedulerDue()) : schedulerDue(); }
    void fireDue()
    {
        if (m_nextDay && m_world.now >= *m_nextDay) {
            rearmDay();
            m_parts.defaultCenter.notify(names::kCalendarDayChanged);
            m_scheduler.runPosted();
        }
        m_scheduler.fireDue();
    }
    void happen(std::string_view name, bool workspace)
    {
        m_filter.eventCame();
        rearmDay();
        (workspace ? m_parts.workspaceCenter : m_parts.defaultCenter).notify(name);
        m_scheduler.runPosted();
    }

    std::vector<std::string> lines;

private:
    [[nodiscard]] Instant schedulerDue() const { return m_scheduler.dueAt(); }
    void rearmDay()
    {
        m_nextDay = m_world.calendar()->startOfNextDay(m_world.now);
        if (m_nextDay && !(*m_nextDay > m_world.now)) {
            m_nextDay.reset();
        }
    }

    World& m_world;
    WallScheduler m_scheduler;
    solvane::test::FakeClockParts m_parts;
    std::unique_ptr<solvane::core::DayClock> m_clock;
    solvane::core::Subscription m_lines;
    std::optional<Instant> m_nextDay;
    /// The watch's lines are the refreshes it admits.
    solvane::cli::LineFilter m_filter;
};

/// Runs the month on `dueAt`, `fireDue` and `happen`, one system at a time.
template <class System, class Happen> void runMonth(World& world, System& system, Happen happen)
{
    auto next = kHappenings.begin();
    const Instant end = kStart + kMonth;
    for (;;) {
        const Instant due = system.dueAt();
        if (next != kHappenings.end() && next->at <= due) {
            world.now = next->at;
            system.fireDue();
            world.now += jumpOf(next->what);
            happen(next->what);
            ++next;
            continue;
        }
        if (due > end) {
            return;
        }
        world.now = due;
        system.fireDue();
    }
}

} // namespace

class TestWatchFollower : public QObject {
    Q_OBJECT

private slots:
    void monthAsTheDayClock_data();
    void monthAsTheDayClock();
};

void TestWatchFollower::monthAsTheDayClock_data()
{
    QTest::addColumn<std::optional<Span>>("span");

    QTest::newRow("the calendar day") << std::optional<Span>();
    QTest::newRow("a day from 04:30") << spanOf(Span::Kind::day, solvane::core::Weekday::monday, 270);
    QTest::newRow("a week from Sunday") << spanOf(Span::Kind::week, solvane::core::Weekday::sunday);
    QTest::newRow("the month") << spanOf(Span::Kind::month);
    QTest::newRow("a window 22:00-06:00")
        << spanOf(Span::Kind::window, solvane::core::Weekday::monday, 0, {22 * 60, 6 * 60});
}

void TestWatchFollower::monthAsTheDayClock()
{
    QFETCH(std::optional<Span>, span);

    World referenceWorld;
    ClockReference reference(referenceWorld, span);
    runMonth(referenceWorld, reference, [&](Happening what) {
        switch (what) {
        case Happening::clockForward:
        case Happening::clockBack:
            reference.happen(names::kSystemClockDidChange, false);
            break;
        case Happening::suspend:
            // A resume is a clock set to the kernel's timers, and logind says it too.
            reference.happen(names::kSystemClockDidChange, false);
            reference.happen(names::kWorkspaceDidWake, true);
            break;
        case Happening::zoneToTokyo:
            referenceWorld.zone = "Asia/Tokyo";
            reference.happen(names::kSystemTimeZoneDidChange, false);
            break;
        case Happening::sessionActive:
            reference.happen(names::kWorkspaceSessionDidBecomeActive, true);
            break;
        }
    });

    World world;
    std::vector<std::string> lines;
    solvane::cli::LineFilter filter;
    const auto print = [&](const WatchFollower::Refresh& refresh) {
        if (filter.admits(refresh.span ? solvane::cli::LineContent::of(*refresh.span, world.zone)
                                       : solvane::cli::LineContent::of(refresh.day, world.zone))) {
            lines.push_back(describe(refresh));
        }
    };
    WatchFollower follower(
        {.now = [&] { return world.now; }, .calendar = [&] { return world.calendar(); }, .print = print}, span);
    follower.start();
    struct Adapter {
        WatchFollower& follower;
        [[nodiscard]] Instant dueAt() const { return follower.dueAt(); }
        void fireDue() const { follower.wake(); }
    } adapter{follower};
    runMonth(world, adapter, [&](Happening what) {
        switch (what) {
        case Happening::clockForward:
        case Happening::clockBack:
            filter.eventCame();
            follower.handle(WatchFollower::Event::clockSet);
            break;
        case Happening::suspend:
            filter.eventCame();
            follower.handle(WatchFollower::Event::clockSet);
            filter.eventCame();
            follower.handle(WatchFollower::Event::woke);
            break;
        case Happening::zoneToTokyo:
            world.zone = "Asia/Tokyo";
            filter.eventCame();
            follower.handle(WatchFollower::Event::zoneChanged);
            break;
        case Happening::sessionActive:
            filter.eventCame();
            follower.handle(WatchFollower::Event::sessionBecameActive);
            break;
        }
    });

    // A month of minutes at the least.
    QVERIFY2(lines.size() > std::size_t{28} * 1'440, std::to_string(lines.size()).c_str());
    QCOMPARE(lines.size(), reference.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != reference.lines[i]) {
            QFAIL(("line " + std::to_string(i) + ": " + lines[i] + " against " + reference.lines[i]).c_str());
        }
    }
}

QTEST_GUILESS_MAIN(TestWatchFollower)
#include "tst_watchfollower.moc"
