// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "core/MomentSchedule.h"

#include "core/UpdateSchedule.h"

#include <algorithm>
#include <cmath>

namespace solvane::core {
namespace {

// Turns the bounds of a span instance and the notification settings into a sorted list of moments,
// then picks from such a list the one to tell now and the time of the next. momentsAround runs
// momentsOf for the present instance and, shortly after a boundary, for the one before it.
// planMoments walks the result once and relies on its order. Nothing is remembered here between
// calls: whether a moment was told is asked through a callback.
std::string_view kindName(Moment::Kind kind)
{
    switch (kind) {
    case Moment::Kind::start:
        return "start";
    case Moment::Kind::milestone:
        return "at";
    case Moment::Kind::beforeEnd:
        return "beforeEnd";
    }
    return "at";
}

bool comesBefore(const Moment& a, const Moment& b)
{
    if (a.at != b.at) {
        return a.at < b.at;
    }
    if (a.kind != b.kind) {
        return a.kind < b.kind;
    }
    return a.value < b.value;
}

} // namespace

std::string Moment::id() const
{
    // llround has no defined result for a start that is not finite, so such a start is written as
    // 0.
    const auto start = std::isfinite(spanStart) ? std::llround(spanStart) : 0LL;
    return std::string(spanName(span)) + "@" + std::to_string(start) + ":" + std::string(kindName(kind)) + ":"
        + std::to_string(value);
}

std::vector<Moment> momentsOf(const SpanSnapshot& instance, const NotificationSettings& settings)
{
    std::vector<Moment> moments;
    const Instant start = instance.start();
    const Instant end = instance.end();
    // A span collapsed onto one instant (a calendar that could not place now) has no moments.
    if (!(end > start)) {
        return moments;
    }
    const auto add = [&](Moment::Kind kind, int value, Instant at) {
        moments.push_back({kind, value, at, instance.kind(), start, end});
    };
    if (settings.atStart && instance.kind() == Span::Kind::window) {
        add(Moment::Kind::start, 0, start);
    }
    const Seconds length = end - start;
    for (const int percent : settings.milestones) {
        // The strip's own arithmetic (UpdateSchedule): its percent steps and these coincide.
        add(Moment::Kind::milestone, percent,
            start + length * static_cast<double>(percent) / schedule::kPercentDivisor);
    }
    if (settings.beforeEndMinutes > 0) {
        const Instant at = end - static_cast<double>(settings.beforeEndMinutes) * schedule::kSecondsPerMinute;
        if (at > start) {
            add(Moment::Kind::beforeEnd, settings.beforeEndMinutes, at);
        }
    }
    std::sort(moments.begin(), moments.end(), comesBefore);
    return moments;
}

std::vector<Moment> momentsAround(
    Instant now, const Calendar& calendar, const Span& span, const NotificationSettings& settings)
{
    const SpanSnapshot current(now, calendar, span);
    std::vector<Moment> moments = momentsOf(current, settings);
    const SpanSnapshot earlier(now - kStaleAfter, calendar, span);
    // Equal starts mean that both instants fall in one instance, whose moments are already in the
    // list.
    if (earlier.start() == current.start()) {
        return moments;
    }
    for (const Moment& moment : momentsOf(earlier, settings)) {
        if (std::none_of(moments.begin(), moments.end(), [&](const Moment& m) { return m.id() == moment.id(); })) {
            moments.push_back(moment);
        }
    }
    // The earlier instance's moments were appended behind later ones, and planMoments needs
    // ascending order.
    std::sort(moments.begin(), moments.end(), comesBefore);
    return moments;
}

MomentPlan planMoments(const std::vector<Moment>& moments, Instant now, const std::function<bool(const Moment&)>& told)
{
    MomentPlan plan;
    const Moment* latest = nullptr;
    for (const Moment& moment : moments) {
        if (moment.at <= now) {
            // Overwritten at each passed moment, so the last one stays, while `next` keeps the
            // first one still to come.
            latest = &moment;
        } else if (!plan.next) {
            plan.next = moment.at;
        }
    }
    // With moments at 1000 and 1060 and now = 1100, 1060 is looked at, 40 seconds old. If it was
    // told already nothing is due, even when 1000 never was.
    if (latest != nullptr && now - latest->at <= kStaleAfter && !(told && told(*latest))) {
        plan.due = *latest;
    }
    return plan;
}

} // namespace solvane::core
