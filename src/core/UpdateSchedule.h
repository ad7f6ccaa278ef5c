// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/DaySnapshot.h"
#include "core/Instant.h"
#include "core/SpanSnapshot.h"

#include <optional>

namespace solvane::core {

/// A one-shot timer to arm: due `interval` seconds from now, and allowed to fire up to `tolerance`
/// seconds late so that the system can group it with other wake-ups.
struct TimerRequest {
    Seconds interval;
    Seconds tolerance;

    friend bool operator==(const TimerRequest&, const TimerRequest&) = default;
};

/// How long the clock sleeps after storing `stored` at `now`.
///
/// Visible (the popover is open): one second. Hidden: until just after the earlier of the next whole
/// percent of the stored day and the next change of its whole minutes left (counted back from its
/// end, which need not lie on a whole minute of POSIX time), because those are the only moments at
/// which the panel strip, its tooltip and its accessibility label change.
[[nodiscard]] TimerRequest nextUpdate(const DaySnapshot& stored, Instant now, bool visible);

/// The same for a span: hidden, until just after the earliest of its next whole percent (while it
/// runs), the next change of its whole minutes left (to what they count to) and the next change of
/// its state.
[[nodiscard]] TimerRequest nextUpdate(const SpanSnapshot& stored, Instant now, bool visible);

/// `request`, or sooner: just after `nextMoment` when that comes first (a moment to notify of).
/// Without a moment, `request` as it is: the wake-ups with notifications off stay the same.
[[nodiscard]] TimerRequest withMoment(TimerRequest request, std::optional<Instant> nextMoment, Instant now);

namespace schedule {
inline constexpr Seconds kSecondsPerMinute = 60.0;
inline constexpr double kPercentDivisor = 100.0;
inline constexpr Seconds kVisibleInterval = 1.0;
inline constexpr Seconds kVisibleTolerance = 0.1;
/// Lands the refresh just after the boundary rather than a hair before it.
inline constexpr Seconds kBoundaryMargin = 0.02;
inline constexpr Seconds kMinimumHiddenInterval = 0.05;
inline constexpr Seconds kHiddenTolerance = 0.05;
} // namespace schedule

} // namespace solvane::core
