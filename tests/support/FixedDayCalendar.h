// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Calendar.h"

#include <optional>

namespace solvane::test {

/// A calendar with one day, or none: answers the same start and end whatever it is asked, and
/// places no wall time.
class FixedDayCalendar final : public core::Calendar {
public:
    FixedDayCalendar(std::optional<core::Instant> start, std::optional<core::Instant> end) : m_start(start), m_end(end)
    {
    }

    [[nodiscard]] std::optional<core::Instant> startOfDay(core::Instant) const override { return m_start; }
    [[nodiscard]] std::optional<core::Instant> startOfNextDay(core::Instant) const override { return m_end; }
    [[nodiscard]] std::optional<core::LocalDay> localDay(core::Instant) const override { return std::nullopt; }
    [[nodiscard]] std::optional<core::Instant> whenWallClockReaches(
        core::LocalDay, std::int64_t, core::Instant) const override
    {
        return std::nullopt;
    }

private:
    std::optional<core::Instant> m_start;
    std::optional<core::Instant> m_end;
};

} // namespace solvane::test
