// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Calendar.h"
#include "core/Instant.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace solvane::platform {

/// Notices when a new calendar day begins in the current time zone: a one-shot timer to just after
/// the next start of day, armed again after it fires.
///
/// The timer counts on a clock that stops while the machine sleeps and knows nothing of the zone,
/// so whoever sees the clock set, the zone change or the machine wake calls `rearm()`.
class DayChangeSource final : public QObject {
    Q_OBJECT

public:
    /// POSIX time now.
    using Now = std::function<core::Instant()>;
    /// The calendar of the current time zone, read afresh at every call.
    using CalendarProvider = std::function<std::unique_ptr<core::Calendar>()>;

    /// One single-shot timer; arming it again replaces what was armed.
    class Timer {
    public:
        Timer() = default;
        Timer(const Timer&) = delete;
        Timer& operator=(const Timer&) = delete;
        Timer(Timer&&) = delete;
        Timer& operator=(Timer&&) = delete;
        virtual ~Timer() = default;

        virtual void arm(std::chrono::milliseconds interval, std::function<void()> action) = 0;
        virtual void cancel() = 0;
    };

    /// Qt's precise single-shot timer.
    [[nodiscard]] static std::unique_ptr<Timer> qtTimer();

    /// The longest interval a timer is armed for; a later day start is reached in several steps.
    static constexpr std::chrono::milliseconds kLongestInterval{std::numeric_limits<int>::max()};

    /// Arms the timer at once.
    DayChangeSource(Now now, CalendarProvider calendar, std::unique_ptr<Timer> timer, QObject* parent = nullptr);

    /// Arms the timer again for the day start that follows now, in the zone as it is now. Nothing is
    /// armed when the calendar cannot place now (or answers a start that is not later).
    void rearm();

    /// The day start the timer is armed for.
    [[nodiscard]] std::optional<core::Instant> nextDayStart() const noexcept { return m_nextDayStart; }

signals:
    void dayChanged();

private:
    void onTimer();

    Now m_now;
    CalendarProvider m_calendar;
    std::unique_ptr<Timer> m_timer;
    std::optional<core::Instant> m_nextDayStart;
};

} // namespace solvane::platform
