// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/zone/UserTimeZone.h"

#include "core/Shown.h"
#include "platform/posix/RegularFileBytes.h"
#include "platform/zone/ZoneCalendar.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <system_error>

namespace solvane::platform {
namespace {

namespace fs = std::filesystem;

/// The zone name of a path inside the zone folder ("/usr/share/zoneinfo/Europe/Paris" →
/// "Europe/Paris"), also through the "posix/" copy of the database.
std::optional<TimeZone> zoneAtPath(const fs::path& path)
{
    const fs::path relative = path.lexically_normal().lexically_relative(zoneInfoDirectory());
    if (relative.empty() || *relative.begin() == "..") {
        return std::nullopt;
    }
    std::string name = relative.generic_string();
    if (name.starts_with("posix/")) {
        name.erase(0, 6);
    }
    return TimeZone::named(name);
}

/// A zone file given by path: followed link by link, so that the name the user chose ("US/Eastern")
/// is kept rather than the file it finally resolves to. A file outside the zone folder goes by
/// `nameOutside`.
std::optional<TimeZone> zoneOfFile(fs::path path, const std::string& nameOutside)
{
    constexpr int kMaxLinks = 16;
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        if (auto zone = zoneAtPath(path)) {
            return zone;
        }
        std::error_code error;
        if (!fs::is_symlink(path, error)) {
            break;
        }
        const fs::path target = fs::read_symlink(path, error);
        if (error) {
            break;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return TimeZone::ofFile(path, nameOutside);
}

/// The zone that Debian's /etc/timezone names.
std::optional<std::string> zoneNameFile(const fs::path& file)
{
    // A name of the database is a few dozen bytes.
    constexpr std::size_t kMaxBytes = 4096;
    const auto text = readRegularFileBytes(file.c_str(), kMaxBytes);
    if (!text) {
        return std::nullopt;
    }
    std::string name = text->substr(0, text->find('\n'));
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\r')) {
        name.pop_back();
    }
    return name;
}

std::optional<TimeZone> systemZone(const ZoneSources& sources)
{
    // A copy of a zone file, rather than a link into the zone folder, carries no name: it takes
    // the one /etc/timezone gives when that zone says the same, else its own path. Its rules are
    // the copy's either way, as glibc reads no other file; nor does glibc read /etc/timezone when
    // there is no zone file at all, and the day is then in UTC.
    const std::string ownName = sources.localtime.string();
    auto zone = zoneOfFile(sources.localtime, ownName);
    if (zone && zone->name() == ownName) {
        if (const auto name = zoneNameFile(sources.timezoneName)) {
            if (auto named = TimeZone::named(*name); named && named->hasSameRules(*zone)) {
                return named;
            }
        }
    }
    return zone;
}

/// A zone file named by a path relative to the zone folder, as glibc opens it: through the
/// system, so that "." and ".." mean what they mean there. Named as the zone folder names it,
/// where that name has the same rules.
std::optional<TimeZone> zoneBelowZoneFolder(std::string_view tz)
{
    const fs::path path = zoneInfoDirectory() / fs::path(std::string(tz));
    auto file = TimeZone::ofFile(path, std::string(tz));
    if (!file) {
        return std::nullopt;
    }
    if (auto named = zoneAtPath(path); named && named->hasSameRules(*file)) {
        return named;
    }
    return file;
}

TimeZone utcFor(const ZoneSources& sources, std::string_view tz)
{
    if (sources.warn) {
        sources.warn("TZ '" + core::shown(tz)
            + "' is neither a time zone nor a POSIX TZ rule that can be read; "
              "the day is reckoned in UTC");
    }
    return TimeZone::utc();
}

} // namespace

ZoneSources ZoneSources::ofThisProcess()
{
    ZoneSources sources;
    if (const char* tz = std::getenv("TZ")) {
        sources.tz = tz;
    }
    sources.warn = [](const std::string& message) {
        // The zone is looked for afresh at every refresh: one line for as long as TZ stays.
        static std::mutex mutex;
        static std::string told;
        const std::lock_guard lock(mutex);
        if (message != told) {
            told = message;
            std::fprintf(stderr, "solvane: %s\n", message.c_str());
        }
    };
    return sources;
}

TimeZone currentTimeZone(const ZoneSources& sources)
{
    if (!sources.tz) {
        return systemZone(sources).value_or(TimeZone::utc());
    }
    std::string_view tz = *sources.tz;
    if (tz.empty()) {
        return TimeZone::utc();
    }
    if (tz.front() == ':') {
        tz.remove_prefix(1);
        if (tz.empty()) {
            return systemZone(sources).value_or(TimeZone::utc());
        }
    }
    if (tz.front() == '/') {
        const std::string path(tz);
        if (auto zone = zoneOfFile(path, path)) {
            return std::move(*zone);
        }
    } else if (auto zone = TimeZone::named(tz)) {
        return std::move(*zone);
    } else if (auto below = zoneBelowZoneFolder(tz)) {
        return std::move(*below);
    }
    // glibc reads a rule where it finds no file, an absolute path's included.
    if (auto rule = TimeZone::fromRule(tz)) {
        return std::move(*rule);
    }
    return utcFor(sources, tz);
}

std::unique_ptr<core::Calendar> userCalendar()
{
    return std::make_unique<ZoneCalendar>(currentTimeZone(ZoneSources::ofThisProcess()));
}

} // namespace solvane::platform
