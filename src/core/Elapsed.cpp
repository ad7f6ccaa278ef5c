// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "core/Elapsed.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace solvane::core::elapsed {
namespace {

/// A double → int64 conversion that is defined for every input: not-a-number gives 0 and values
/// beyond the range saturate, where a plain cast would be undefined behaviour.
std::int64_t saturatingInt64(double value)
{
    // 2^63 is exactly representable; every double below it converts without overflow.
    constexpr double kLimit = 9'223'372'036'854'775'808.0;
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= kLimit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value < -kLimit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

} // namespace

double fraction(Instant date, Instant start, Instant end)
{
    const double value = (date - start) / (end - start);
    // Written so that not-a-number (0 / 0, or an infinite instant) also lands on 0.
    if (!(value > 0.0)) {
        return 0.0;
    }
    return value > 1.0 ? 1.0 : value;
}

std::int64_t wholePercent(double fraction)
{
    // Taken in double precision: at an instant exactly on a whole-percent boundary the product can
    // fall just short (0.29 × 100 = 28.999999999999996), and the percentage is then one lower.
    return std::clamp<std::int64_t>(saturatingInt64(std::floor(fraction * 100.0)), 0, 99);
}

std::int64_t minutesUntil(Instant end, Instant date)
{
    // Not finite only when the instant is not: then no time remains.
    const double minutes = std::ceil((end - date) / 60.0);
    return std::isfinite(minutes) ? std::max<std::int64_t>(saturatingInt64(minutes), 0) : 0;
}

} // namespace solvane::core::elapsed
