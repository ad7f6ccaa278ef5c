// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Calendar.h"
#include "platform/zone/TimeZone.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace solvane::platform {

/// Where the user's current time zone is read from.
struct ZoneSources {
    /// The TZ environment variable; nothing when unset.
    std::optional<std::string> tz;
    /// The system's zone: a link into the zone folder, or a copy of a zone file.
    std::filesystem::path localtime = "/etc/localtime";
    /// Debian's name of the system zone: the name of a copy in `localtime` when that zone says the
    /// same as the copy. It never decides the rules.
    std::filesystem::path timezoneName = "/etc/timezone";
    /// Told why TZ is read as UTC where glibc would read something of it, or nothing of it: a
    /// line's words, without the program's name. Nothing: not told.
    std::function<void(const std::string&)> warn = {};

    /// The sources of this process, read now; their warnings go to standard error, once for each
    /// value of TZ.
    [[nodiscard]] static ZoneSources ofThisProcess();
};

/// The user's current time zone, as glibc would take it: TZ when set (empty meaning UTC; one
/// leading ':' ignored; a zone name, a path to a zone file, absolute or relative to the zone folder
/// with any "." and ".." glibc follows, or else a POSIX rule, what follows a whole rule ignored),
/// otherwise the system zone, otherwise UTC. A TZ that is none of these is read as UTC, and
/// `sources.warn` told so. Zone files are read as glibc reads them (see ZoneFile), wherever they
/// are; only regular files are read.
///
/// Everything is looked at afresh (a zone file is parsed again only once it has changed), so a
/// change of TZ or of the system zone is seen by the next call.
[[nodiscard]] TimeZone currentTimeZone(const ZoneSources& sources);

/// The civil days of the user's current time zone, as found now from this process's sources.
[[nodiscard]] std::unique_ptr<core::Calendar> userCalendar();

} // namespace solvane::platform
