// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/zone/ZoneCalendar.h"

#include <cmath>

namespace solvane::platform {
namespace {

using date::days;
using date::local_days;
using date::local_seconds;
using date::sys_seconds;

std::optional<sys_seconds> placeable(core::Instant instant)
{
    if (!ZoneCalendar::isPlaceable(instant)) {
        return std::nullopt;
    }
    // Offsets and transitions fall on whole seconds, so the second that holds the instant has its
    // local date.
    return sys_seconds{std::chrono::seconds{static_cast<std::int64_t>(std::floor(instant))}};
}

local_days localDate(const TimeZone& zone, sys_seconds instant)
{
    return date::floor<days>(local_seconds{instant.time_since_epoch()} + zone.info(instant).offset);
}

core::Instant toInstant(sys_seconds instant)
{
    return static_cast<core::Instant>(instant.time_since_epoch().count());
}

sys_seconds atOffset(local_seconds local, std::chrono::seconds offset)
{
    return sys_seconds{local.time_since_epoch() - offset};
}

} // namespace

std::optional<core::Instant> ZoneCalendar::startOfDay(core::Instant instant) const
{
    const auto second = placeable(instant);
    if (!second) {
        return std::nullopt;
    }
    const local_seconds midnight{localDate(m_zone, *second)};
    const auto info = m_zone.info(midnight);
    switch (info.result) {
    case date::local_info::unique:
    case date::local_info::ambiguous:
        // Of a repeated midnight, the first.
        return toInstant(atOffset(midnight, info.first.offset));
    case date::local_info::nonexistent:
        // The clocks jumped over midnight: the day starts where they landed.
        return toInstant(info.first.end);
    }
    return std::nullopt;
}

std::optional<core::Instant> ZoneCalendar::startOfNextDay(core::Instant instant) const
{
    const auto second = placeable(instant);
    if (!second) {
        return std::nullopt;
    }
    const local_seconds midnight{localDate(m_zone, *second) + days{1}};
    const auto info = m_zone.info(midnight);
    sys_seconds next{};
    switch (info.result) {
    case date::local_info::unique:
        next = atOffset(midnight, info.first.offset);
        break;
    case date::local_info::ambiguous:
        // A repeated midnight: the first one still ahead. Within the repeated hour the instant has
        // gone back to the earlier date, and its day ends at the second midnight.
        next = atOffset(midnight, info.first.offset);
        if (!(toInstant(next) > instant)) {
            next = atOffset(midnight, info.second.offset);
        }
        break;
    case date::local_info::nonexistent:
        next = info.first.end;
        break;
    }
    if (!(toInstant(next) > instant)) {
        return std::nullopt;
    }
    return toInstant(next);
}

std::optional<core::LocalDay> ZoneCalendar::localDay(core::Instant instant) const
{
    const auto second = placeable(instant);
    if (!second) {
        return std::nullopt;
    }
    return localDate(m_zone, *second).time_since_epoch().count();
}

std::optional<core::Instant> ZoneCalendar::whenWallClockReaches(
    core::LocalDay day, std::int64_t wallSeconds, core::Instant after) const
{
    // Two days of margin: no offset reaches 26 hours, so a wall time of a day within the placed
    // years lies within them or just beyond, and the answer is checked below.
    constexpr std::int64_t kSecondsPerDay = 86'400;
    const auto lastDay = static_cast<core::LocalDay>(kPlaceableEnd) / kSecondsPerDay;
    const auto firstDay = static_cast<core::LocalDay>(kFirstPlaceable) / kSecondsPerDay;
    if (day < firstDay - 2 || day > lastDay + 2 || wallSeconds < 0 || wallSeconds >= kSecondsPerDay) {
        return std::nullopt;
    }
    const local_seconds wall{std::chrono::seconds{day * kSecondsPerDay + wallSeconds}};
    const auto info = m_zone.info(wall);
    sys_seconds reached{};
    switch (info.result) {
    case date::local_info::unique:
        reached = atOffset(wall, info.first.offset);
        break;
    case date::local_info::ambiguous:
        // A repeated wall time: the first one still ahead.
        reached = atOffset(wall, info.first.offset);
        if (!(toInstant(reached) > after)) {
            reached = atOffset(wall, info.second.offset);
        }
        break;
    case date::local_info::nonexistent:
        reached = info.first.end;
        break;
    }
    const core::Instant instant = toInstant(reached);
    if (!(instant > after) || !isPlaceable(instant)) {
        return std::nullopt;
    }
    return instant;
}

} // namespace solvane::platform
