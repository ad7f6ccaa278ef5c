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

    /// Instants further than this from 1970, in seconds, are not placed (about ±31 700 years: the
    /// date library's years end at ±32 767).
    static constexpr double kPlaceableRange = 1e12;

    [[nodiscard]] std::optional<core::Instant> startOfDay(core::Instant instant) const override;
    [[nodiscard]] std::optional<core::Instant> startOfNextDay(core::Instant instant) const override;

    [[nodiscard]] const TimeZone& zone() const noexcept { return m_zone; }

private:
    TimeZone m_zone;
};

} // namespace solvane::platform
