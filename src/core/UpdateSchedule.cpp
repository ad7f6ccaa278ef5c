// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "core/UpdateSchedule.h"

namespace solvane::core {
namespace {

/// From `now` to when the whole minutes left to `countsTo` next go down, `minutes` being the stored
/// snapshot's count (rounded up): when countsTo − now reaches minutes − 1 whole ones. The span's
/// own minutes, not POSIX time's: an end at a wall time of an offset such as −0:44:30 lies half a
/// minute into one, and before 1970 POSIX minutes would need a floored remainder. Without a minute
/// left nothing changes by the minute, and a minute stands in for it.
Seconds untilMinuteChange(Instant countsTo, std::int64_t minutes, Instant now)
{
    if (minutes <= 0) {
        return schedule::kSecondsPerMinute;
    }
    return countsTo - static_cast<double>(minutes - 1) * schedule::kSecondsPerMinute - now;
}

} // namespace

TimerRequest nextUpdate(const DaySnapshot& stored, Instant now, bool visible)
{
    using namespace schedule;

    if (visible) {
        return {kVisibleInterval, kVisibleTolerance};
    }

    const Seconds length = stored.end() - stored.start();
    const auto nextPercent = static_cast<double>(stored.percentage() + 1);
    const Instant nextBoundary = stored.start() + length * nextPercent / kPercentDivisor;
    const Seconds untilPercent = nextBoundary - now;
    const Seconds untilMinute = untilMinuteChange(stored.end(), stored.remainingMinutes(), now);

    const Seconds candidate = untilPercent < untilMinute ? untilPercent : untilMinute;
    Seconds interval = candidate + kBoundaryMargin;
    // Also catches not-a-number, which fails every comparison.
    if (!(interval >= kMinimumHiddenInterval)) {
        interval = kMinimumHiddenInterval;
    }
    return {interval, kHiddenTolerance};
}

TimerRequest nextUpdate(const SpanSnapshot& stored, Instant now, bool visible)
{
    using namespace schedule;

    if (visible) {
        return {kVisibleInterval, kVisibleTolerance};
    }
    Seconds candidate = untilMinuteChange(stored.countsTo(), stored.remainingMinutes(), now);
    const Seconds untilState = stored.stateEnds() - now;
    if (untilState < candidate) {
        candidate = untilState;
    }
    if (stored.state() == SpanSnapshot::State::during) {
        const Seconds length = stored.end() - stored.start();
        const auto nextPercent = static_cast<double>(stored.percentage() + 1);
        const Seconds untilPercent = stored.start() + length * nextPercent / kPercentDivisor - now;
        if (untilPercent < candidate) {
            candidate = untilPercent;
        }
    }
    Seconds interval = candidate + kBoundaryMargin;
    if (!(interval >= kMinimumHiddenInterval)) {
        interval = kMinimumHiddenInterval;
    }
    return {interval, kHiddenTolerance};
}

TimerRequest withMoment(TimerRequest request, std::optional<Instant> nextMoment, Instant now)
{
    using namespace schedule;
    if (!nextMoment) {
        return request;
    }
    const Seconds until = *nextMoment - now + kBoundaryMargin;
    // Not-a-number fails the comparison and leaves the request alone.
    if (until < request.interval) {
        request.interval = until >= kMinimumHiddenInterval ? until : kMinimumHiddenInterval;
    }
    return request;
}

} // namespace solvane::core
