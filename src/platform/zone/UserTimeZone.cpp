#include "platform/zone/UserTimeZone.h"

#include "platform/zone/ZoneCalendar.h"

#include <cstdlib>
#include <fstream>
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
/// is kept rather than the file it finally resolves to.
std::optional<TimeZone> zoneOfFile(fs::path path)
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
    if (const auto rule = ruleOfTransitionlessZoneFile(path)) {
        return TimeZone::fromRule(*rule);
    }
    return std::nullopt;
}

std::optional<TimeZone> systemZone(const ZoneSources& sources)
{
    if (auto zone = zoneOfFile(sources.localtime)) {
        return zone;
    }
    // A copied zone file carries no name; Debian writes it to /etc/timezone as well.
    std::ifstream in(sources.timezoneName);
    std::string name;
    if (in && std::getline(in, name)) {
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\r')) {
            name.pop_back();
        }
        return TimeZone::named(name);
    }
    return std::nullopt;
}

} // namespace

ZoneSources ZoneSources::ofThisProcess()
{
    ZoneSources sources;
    if (const char* tz = std::getenv("TZ")) {
        sources.tz = tz;
    }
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
        return zoneOfFile(fs::path(tz)).value_or(TimeZone::utc());
    }
    if (auto zone = TimeZone::named(tz)) {
        return std::move(*zone);
    }
    return TimeZone::fromRule(tz).value_or(TimeZone::utc());
}

std::unique_ptr<core::Calendar> userCalendar()
{
    return std::make_unique<ZoneCalendar>(currentTimeZone(ZoneSources::ofThisProcess()));
}

} // namespace solvane::platform
