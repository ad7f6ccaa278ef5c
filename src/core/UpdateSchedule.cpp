// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "core/UpdateSchedule.h"

#include <cmath>

namespace solvane::core {

TimerRequest nextUpdate(const DaySnapshot& stored, Instant now, bool visible)
{
    using namespace schedule;

    if (visible) {
        return {kVisibleInterval, kVisibleTolerance};
    }

    // fmod truncates: before 1970 the remainder is negative and the next minute more than 60 s
    // away. That overshoot is harmless and keeps this arithmetic identical on every platform.
    const Seconds intoMinute = std::fmod(now, kSecondsPerMinute);
    const Seconds length = stored.end() - stored.start();
    const auto nextPercent = static_cast<double>(stored.percentage() + 1);
    const Instant nextBoundary = stored.start() + length * nextPercent / kPercentDivisor;
    const Seconds untilPercent = nextBoundary - now;
    const Seconds untilMinute = kSecondsPerMinute - intoMinute;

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
    const Seconds untilMinute = kSecondsPerMinute - std::fmod(now, kSecondsPerMinute);
    Seconds candidate = untilMinute;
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
