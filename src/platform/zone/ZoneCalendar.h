// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Calendar.h"
#include "platform/zone/TimeZone.h"

namespace solvane::platform {

/// The civil days of one time zone.
///
/// A day runs from the earliest instant that carries its local date to the earliest later instant
/// that carries a later date. Where midnight does not exist the day starts when the clocks land
/// after the jump; where the clocks go back across midnight the repeated hour belongs to the day
/// it repeats, and the date that was briefly entered counts from its first midnight.
class ZoneCalendar final : public core::Calendar {
public:
    explicit ZoneCalendar(TimeZone zone) : m_zone(std::move(zone)) { }

    /// The instants placed, in seconds since 1970: from the first of the year 0000 to the last of
    /// 9999, UTC, the years an ISO 8601 date writes in four digits. The date library's years end
    /// at ±32 767 and wrap beyond, and the POSIX rules reckon in those years.
    static constexpr double kFirstPlaceable = -62'167'219'200.0; // 0000-01-01T00:00:00Z
    static constexpr double kPlaceableEnd = 253'402'300'800.0; // 10000-01-01T00:00:00Z, not placed

    [[nodiscard]] static constexpr bool isPlaceable(core::Instant instant)
    {
        return instant >= kFirstPlaceable && instant < kPlaceableEnd;
    }

    [[nodiscard]] std::optional<core::Instant> startOfDay(core::Instant instant) const override;
    [[nodiscard]] std::optional<core::Instant> startOfNextDay(core::Instant instant) const override;
    [[nodiscard]] std::optional<core::LocalDay> localDay(core::Instant instant) const override;
    [[nodiscard]] std::optional<core::Instant> whenWallClockReaches(
        core::LocalDay day, std::int64_t wallSeconds, core::Instant after) const override;

    [[nodiscard]] const TimeZone& zone() const noexcept { return m_zone; }

private:
    TimeZone m_zone;
};

} // namespace solvane::platform
