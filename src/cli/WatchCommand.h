// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "cli/StatusReport.h"
#include "core/DaySnapshot.h"
#include "core/NotificationCenter.h"
#include "core/Published.h"
#include "core/Span.h"
#include "core/SpanSnapshot.h"
#include "platform/zone/TimeZone.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace solvane::core {
class DayClock;
} // namespace solvane::core

namespace solvane::cli {

/// What a line tells, less what moves with every instant (the fraction, the seconds to wait).
struct LineContent {
    core::Instant start = 0;
    core::Instant end = 0;
    core::Instant countsTo = 0;
    std::int64_t percentage = 0;
    std::int64_t remainingMinutes = 0;
    core::SpanSnapshot::State state = core::SpanSnapshot::State::during;
    std::string zone;

    [[nodiscard]] static LineContent of(const core::DaySnapshot& snapshot, std::string zone);
    [[nodiscard]] static LineContent of(const core::SpanSnapshot& snapshot, std::string zone);
    friend bool operator==(const LineContent&, const LineContent&) = default;
};

/// Which refreshes of the watch make a line: the first, each that changes what a line tells, and
/// the one after each event that a bar may want to hear of even when it changes nothing.
class LineFilter {
public:
    /// An event came: the refresh it causes prints, changed or not.
    void eventCame() noexcept { m_eventPending = true; }
    /// Whether the refresh telling `content` prints; it is then the last told.
    [[nodiscard]] bool admits(LineContent content);

private:
    std::optional<LineContent> m_last;
    bool m_eventPending = false;
};

/// The watch's lines, off a clock that refreshes by itself: a line for the clock's current
/// snapshot at once, then one for each refresh that changes what a line tells (the bounds, the
/// whole percentage, the whole minutes left, the state, the zone), and one for the refresh after
/// each event that a bar may want to hear of even when it changes nothing (the clock set, the zone
/// changed, a wake, the session active again). The timer's refresh and the day's event at the same
/// midnight so print one line between them. Subscribed and observing for as long as it lives.
class WatchLines {
public:
    /// How each line is made, as for statusLine; `translator` must outlive this object.
    struct Form {
        StatusFormat format = StatusFormat::Text;
        LineForm form = LineForm::span;
        std::string program;
        const l10n::Translator& translator;
    };
    /// With `followsSpan`, the lines are of the clock's span snapshot, else of its day. `zone` names
    /// the zone the last snapshot was made in, `instant` the instant it was made for.
    /// The events are those of the clock's centres, `defaultCenter` and `workspaceCenter`, which
    /// must outlive this object.
    WatchLines(const core::DayClock& clock, bool followsSpan, Form form, std::function<std::string()> zone,
        std::function<core::Instant()> instant, std::function<void(const std::string&)> print,
        core::NotificationCenter& defaultCenter, core::NotificationCenter& workspaceCenter);
    WatchLines(const WatchLines&) = delete;
    WatchLines& operator=(const WatchLines&) = delete;
    WatchLines(WatchLines&&) = delete;
    WatchLines& operator=(WatchLines&&) = delete;
    ~WatchLines();

private:
    /// Prints `line()` when the filter admits `told`.
    void tell(LineContent told, const std::function<std::string()>& line);

    Form m_form;
    std::function<std::string()> m_zone;
    std::function<core::Instant()> m_instant;
    std::function<void(const std::string&)> m_print;
    LineFilter m_filter;
    std::vector<std::pair<core::NotificationCenter*, core::NotificationCenter::Token>> m_observers;
    core::Subscription m_subscription;
};

/// `solvane status --watch`: the WatchLines of a real day clock in the panel's cadence (just after
/// each whole percent and whole minute left, and at once after the clock is set, the zone changes,
/// the machine wakes, the session becomes active again or a new day begins), until a termination
/// signal. In `zone` when given, else the user's zone as it is at each refresh; `program`
/// and `translator` as for statusLine. With a span, lines of that span in `form` (the day's, for a
/// day from another start time, or the span's) in its cadence: also just after each change of its
/// state.
/// Returns the exit status: 0 after a signal, 1 when a line could not be written. A WatchRunner.
[[nodiscard]] int watchStatus(StatusFormat format, const std::optional<platform::TimeZone>& zone,
    const std::optional<core::Span>& span, LineForm form, const std::string& program,
    const l10n::Translator& translator, std::ostream& out, std::ostream& err);

} // namespace solvane::cli
