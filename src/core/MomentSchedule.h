// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Calendar.h"
#include "core/Instant.h"
#include "core/NotificationSettings.h"
#include "core/Span.h"
#include "core/SpanSnapshot.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace solvane::core {

/// One instant of one span instance that the user wants to be told of.
struct Moment {
    /// In the order that breaks a tie: of moments at one instant, the last is the one told.
    enum class Kind : std::uint8_t { start, milestone, beforeEnd };

    Kind kind = Kind::milestone;
    /// The milestone's percentage, or the minutes before the end; 0 for the start.
    int value = 0;
    /// When it is, in real elapsed time from the instance's start: a percentage of a 23-hour day
    /// is that share of 23 hours, as the strip counts it.
    Instant at = 0;
    /// The span instance it belongs to.
    Span::Kind span = Span::Kind::day;
    Instant spanStart = 0;
    Instant spanEnd = 0;

    /// The same for every computation of this moment of this span instance, in this process or
    /// another: "window@1797580800:beforeEnd:15" (the instance's start in whole POSIX seconds).
    [[nodiscard]] std::string id() const;

    friend bool operator==(const Moment&, const Moment&) = default;
};

/// A moment that passed longer ago than this is not told late (after a suspend, a clock set
/// forward or a late start): two minutes, in seconds.
inline constexpr Seconds kStaleAfter = 120.0;

/// The chosen moments of the span instance whose bounds `instance` holds (the running one, else
/// the one a window's state refers to), in the order they come; ties in Moment::Kind's order. A lead
/// before the end as long as the span or longer has no moment: it would come before the span began.
/// The start is a work day's only.
[[nodiscard]] std::vector<Moment> momentsOf(const SpanSnapshot& instance, const NotificationSettings& settings);

/// The moments of the instance that holds `now` and of the one that held `now - kStaleAfter` (the
/// end of one span is the start of the next: its last moments may still be due), each once, in
/// order.
[[nodiscard]] std::vector<Moment> momentsAround(
    Instant now, const Calendar& calendar, const Span& span, const NotificationSettings& settings);

struct MomentPlan {
    /// The moment to tell now: the latest one passed, when it passed at most kStaleAfter ago and
    /// has not been told. Only the latest: the ones before it are stale news beside it.
    std::optional<Moment> due;
    /// When the next moment comes, for the clock's timer.
    std::optional<Instant> next;
};

/// What to do at `now` with `moments` (in order, as momentsAround gives them); `told` says whether
/// a moment was told already.
[[nodiscard]] MomentPlan planMoments(
    const std::vector<Moment>& moments, Instant now, const std::function<bool(const Moment&)>& told);

} // namespace solvane::core
