// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Instant.h"

#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace solvane::platform {

namespace sdbus {
class Connection;
} // namespace sdbus

/// A file whose change may change the time zone: `name` in `directory`. The directory is watched
/// rather than the file, since tools replace a zone's link or file by a new one.
struct WatchedZoneFile {
    std::filesystem::path directory;
    std::string name;

    friend bool operator==(const WatchedZoneFile&, const WatchedZoneFile&) = default;
};

/// What the watch waits for, in one thread without an event loop: a moment on the wall clock
/// (a realtime timer with an absolute expiry that the kernel also cancels when the clock is set or
/// the machine resumes), the zone's files (inotify), SIGTERM, SIGINT and SIGHUP (signalfd), and on
/// the system bus logind's PrepareForSleep, the session's Active and timedate1's Timezone. The
/// system bus is never waited on: a daemon that has not welcomed us within kSystemBusLimit is left
/// alone, and its events stay silent, as those of a source the system does not serve.
class WatchEvents {
public:
    enum class Event { due, clockSet, zoneChanged, woke, sessionBecameActive, terminate };

    static constexpr std::chrono::milliseconds kSystemBusLimit{5'000};

    struct Options {
        std::vector<WatchedZoneFile> zoneFiles;
        /// Watched when the login manager does not know this process (XDG_SESSION_ID); empty for none.
        std::string fallbackSessionId;
        bool systemBus = true;
    };

    /// The signals are blocked from here on, for the descriptor that reads them.
    explicit WatchEvents(Options options);
    WatchEvents(const WatchEvents&) = delete;
    WatchEvents& operator=(const WatchEvents&) = delete;
    WatchEvents(WatchEvents&&) = delete;
    WatchEvents& operator=(WatchEvents&&) = delete;
    /// Unblocks the signals again.
    ~WatchEvents();

    /// `due` comes once the wall clock reaches `moment`; an earlier request is replaced.
    void wakeAt(core::Instant moment);
    /// The next event, waiting for it.
    [[nodiscard]] Event next();

    struct Bus;

private:
    void armTimer();
    void readTimer();
    void readZoneFiles();
    void settleBus();

    std::optional<core::Instant> m_moment;
    int m_timer = -1;
    int m_zone = -1;
    int m_signals = -1;
    std::vector<WatchedZoneFile> m_zoneFiles;
    std::vector<int> m_zoneWatches;
    std::unique_ptr<Bus> m_bus;
    std::deque<Event> m_pending;
};

} // namespace solvane::platform
