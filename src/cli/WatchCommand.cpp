// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "cli/WatchCommand.h"

#include "cli/WatchFollower.h"
#include "core/DayClock.h"
#include "platform/loop/WatchEvents.h"
#include "platform/zone/UserTimeZone.h"
#include "platform/zone/ZoneCalendar.h"

#include <cstdlib>
#include <memory>

namespace solvane::cli {
namespace {

/// The files whose change may change the user's zone: the system's, and the file TZ names when it
/// names one.
std::vector<platform::WatchedZoneFile> zoneFilesOf(const platform::ZoneSources& sources)
{
    // Each entry is a directory and a file name within it.
    std::vector<platform::WatchedZoneFile> files{
        {sources.localtime.parent_path(), sources.localtime.filename().string()},
        {sources.timezoneName.parent_path(), sources.timezoneName.filename().string()},
    };
    if (sources.tz && !sources.tz->empty()) {
        std::string_view tz = *sources.tz;
        // A leading colon is allowed in TZ and is no part of the name: ":Europe/Berlin" and
        // "Europe/Berlin" must lead to the same file.
        if (tz.front() == ':') {
            tz.remove_prefix(1);
        }
        // An absolute path stands for itself; any other value is looked up as a zone name, which
        // may give no file.
        std::optional<std::filesystem::path> file;
        if (tz.starts_with('/')) {
            file = std::filesystem::path(tz);
        } else {
            file = platform::zoneFilePath(tz);
        }
        // An entry needs both a directory and a name, so a path that ends in a slash adds nothing.
        if (file && file->has_parent_path() && !file->filename().empty()) {
            files.push_back({file->parent_path(), file->filename().string()});
        }
    }
    return files;
}

// The variable's value as a copy. Unset and empty look the same to the caller; the null check is
// needed because a string cannot be built from a null pointer.
std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

} // namespace

// A day counts to its own end and has no state, so the state is fixed at `during` and never makes
// two day contents differ.
LineContent LineContent::of(const core::DaySnapshot& snapshot, std::string zone)
{
    return {snapshot.start(), snapshot.end(), snapshot.end(), snapshot.percentage(), snapshot.remainingMinutes(),
        core::SpanSnapshot::State::during, std::move(zone)};
}

// The moment counted to is kept beside the end, so a change in it or in the state makes a new line
// even when the percentage and minutes stay the same.
LineContent LineContent::of(const core::SpanSnapshot& snapshot, std::string zone)
{
    return {snapshot.start(), snapshot.end(), snapshot.countsTo(), snapshot.percentage(), snapshot.remainingMinutes(),
        snapshot.state(), std::move(zone)};
}

// Holds back a line whose content equals the last one admitted, unless an event came since. The
// content is stored on admission, before the caller prints, so each call that returns true must be
// followed by its line.
bool LineFilter::admits(LineContent content)
{
    if (m_last == content && !m_eventPending) {
        return false;
    }
    // Cleared by whichever line is admitted next, so several events before one refresh still let
    // through only one repeated line.
    m_eventPending = false;
    m_last = std::move(content);
    return true;
}

// Connects the clock's snapshots to `print` through the filter. The callbacks capture `this` and
// the centers are kept by address, so the object must stay in place and the centers must outlive
// it.
WatchLines::WatchLines(const core::DayClock& clock, bool followsSpan, Form form, std::function<std::string()> zone,
    std::function<core::Instant()> instant, std::function<void(const std::string&)> print,
    core::NotificationCenter& defaultCenter, core::NotificationCenter& workspaceCenter)
    : m_form(std::move(form)), m_zone(std::move(zone)), m_instant(std::move(instant)), m_print(std::move(print))
{
    // The clock observed them first, and refreshes in a later turn: the flag is set by then.
    using namespace core::notifications;
    for (const auto& [center, name] : {std::pair{&defaultCenter, kSystemClockDidChange},
             std::pair{&defaultCenter, kSystemTimeZoneDidChange}, std::pair{&workspaceCenter, kWorkspaceDidWake},
             std::pair{&workspaceCenter, kWorkspaceSessionDidBecomeActive}}) {
        // The token is stored with its center, as the destructor has to remove each one from where
        // it was registered.
        m_observers.emplace_back(center, center->observe(name, [this] { m_filter.eventCame(); }));
    }
    // With a span, its snapshot is the one each refresh assigns first, and the one that counts.
    m_subscription = followsSpan
        ? clock.spanSnapshot().subscribe([this](const std::optional<core::SpanSnapshot>& snapshot) {
              // No span snapshot yet means nothing to tell; the day's snapshot is not printed in
              // its place.
              if (!snapshot) {
                  return;
              }
              // The text is passed as a function, so it is built only if the filter admits the
              // content. Its captures by reference hold because tell calls it before returning.
              tell(LineContent::of(*snapshot, m_zone()), [&] {
                  return statusLine(
                      m_form.form, m_form.format, *snapshot, m_instant(), m_zone(), m_form.program, m_form.translator);
              });
          })
        : clock.snapshot().subscribe([this](const core::DaySnapshot& snapshot) {
              tell(LineContent::of(snapshot, m_zone()), [&] {
                  return statusLine(m_form.format, snapshot, m_instant(), m_zone(), m_form.program, m_form.translator);
              });
          });
}

// The observers capture `this`, so they are removed before the members they use are destroyed.
WatchLines::~WatchLines()
{
    for (const auto& [center, token] : m_observers) {
        center->remove(token);
    }
}

void WatchLines::tell(LineContent told, const std::function<std::string()>& line)
{
    if (m_filter.admits(std::move(told))) {
        m_print(line());
    }
}

// Prints a line for each refresh that the filter admits, until a termination signal or a failed
// write. The follower decides what to compute and when it is next due, WatchEvents waits for that
// time or for an outside event, and the loop passes one to the other. Returns 0 after the signal
// and 1 after a write error.
int watchStatus(StatusFormat format, const std::optional<platform::TimeZone>& zone,
    const std::optional<core::Span>& span, LineForm form, const std::string& program,
    const l10n::Translator& translator, std::ostream& out, std::ostream& err)
{
    const platform::ZoneSources sources = platform::ZoneSources::ofThisProcess();
    // Set by the print service and read by the loop, which is how a failed write ends the watch.
    int status = 0;
    LineFilter filter;
    // The line names the zone the snapshot was made in.
    std::string zoneName;
    // The services refer to locals of this function, so these are declared before the follower and
    // outlive it.
    WatchFollower::Services services{
        .now = core::systemNow,
        .calendar = [&]() -> std::unique_ptr<const core::Calendar> {
            // A zone given by the caller is fixed. Otherwise the sources are read afresh for each
            // calendar, so that a changed system zone is picked up.
            platform::TimeZone used = zone ? *zone : platform::currentTimeZone(platform::ZoneSources::ofThisProcess());
            // Taken before `used` is moved into the calendar.
            zoneName = used.name();
            return std::make_unique<platform::ZoneCalendar>(std::move(used));
        },
        .print =
            [&](const WatchFollower::Refresh& refresh) {
                // After a failed write nothing more is written, even if the follower refreshes
                // again before the loop sees the status.
                if (status != 0
                    || !filter.admits(refresh.span ? LineContent::of(*refresh.span, zoneName)
                                                   : LineContent::of(refresh.day, zoneName))) {
                    return;
                }
                // With a span, its snapshot is the one that counts.
                out << (refresh.span
                        ? statusLine(form, format, *refresh.span, refresh.now, zoneName, program, translator)
                        : statusLine(format, refresh.day, refresh.now, zoneName, program, translator))
                    << '\n';
                // Sends each line on at once, since the next may be long in coming, and brings a
                // write error to light for the check below.
                out.flush();
                if (!out) {
                    err << "solvane: write error\n";
                    status = 1;
                }
            },
    };
    WatchFollower follower(std::move(services), span);

    // Before the first line: a termination signal from then on ends the watch with 0.
    platform::WatchEvents events({.zoneFiles = zoneFilesOf(sources), .fallbackSessionId = variable("XDG_SESSION_ID")});
    follower.start();
    // Tested before the first wait too, as start() may already have printed and failed.
    while (status == 0) {
        // Set again on each round, because handling an event can move the time of the next
        // refresh.
        events.wakeAt(follower.dueAt());
        switch (events.next()) {
        // The only wake-up that does not mark the filter: a timed refresh with unchanged content
        // prints nothing.
        case platform::WatchEvents::Event::due:
            follower.wake();
            break;
        case platform::WatchEvents::Event::clockSet:
            // Before handle, which may print during the call: marked later, an unchanged line
            // would be held back now and the mark would let through a later one. The same order
            // holds for the events below.
            filter.eventCame();
            follower.handle(WatchFollower::Event::clockSet);
            break;
        case platform::WatchEvents::Event::zoneChanged:
            filter.eventCame();
            follower.handle(WatchFollower::Event::zoneChanged);
            break;
        case platform::WatchEvents::Event::woke:
            filter.eventCame();
            follower.handle(WatchFollower::Event::woke);
            break;
        case platform::WatchEvents::Event::sessionBecameActive:
            filter.eventCame();
            follower.handle(WatchFollower::Event::sessionBecameActive);
            break;
        case platform::WatchEvents::Event::terminate:
            return status;
        }
    }
    return status;
}

} // namespace solvane::cli
