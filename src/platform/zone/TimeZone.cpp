// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/zone/TimeZone.h"

#include "platform/posix/RegularFileBytes.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <sys/stat.h>
#include <unordered_map>

namespace solvane::platform {
namespace {

/// A name usable as a relative path below the zone folder: no absolute path, no "." or ".."
/// component, and only the characters that tz database names use.
bool isPlainZoneName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.back() == '/') {
        return false;
    }
    // A dot passes here because it may occur inside a name, so parts that are only "." or ".." are
    // left to the loop below.
    const bool charactersOk = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '_'
            || c == '-' || c == '+' || c == '.';
    });
    if (!charactersOk) {
        return false;
    }
    // Walks the parts between slashes. For "Europe/Paris" (12 characters) the first slash is at 6,
    // giving "Europe"; the next search finds none and is capped at 12, giving "Paris"; begin
    // becomes 13 and the loop ends. An empty part, as in "Europe//Paris", is refused.
    for (std::size_t begin = 0; begin <= name.size();) {
        const auto slash = std::min(name.find('/', begin), name.size());
        const auto part = name.substr(begin, slash - begin);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        begin = slash + 1;
    }
    return true;
}

/// Zone files as last parsed, by path, as glibc keeps the one it uses. An entry stands while the
/// file at that path is the same inode with the same size and change times.
class ZoneFileCache {
public:
    std::shared_ptr<const ZoneFile> load(const std::filesystem::path& path)
    {
        // As glibc does, a stat(2) tells an unchanged file without opening it.
        struct stat status { };
        // A failed stat(2) is not an error yet: the open below decides the result.
        if (::stat(path.c_str(), &status) == 0) {
            if (auto zone = cached(path, status)) {
                return zone;
            }
        }
        auto file = OpenRegularFile::open(path.c_str(), ZoneFile::kMaxBytes);
        if (!file) {
            return nullptr;
        }
        // Taken from the descriptor before reading. If the file changes during the read, the entry
        // keeps the older identity, so a later lookup sees a mismatch and parses again.
        const Identity identity = Identity::of(file->status());
        // The path may have been replaced since the stat(2) above, so the cache is asked again
        // about the file actually opened.
        if (auto zone = cached(path, file->status())) {
            return zone;
        }
        const auto bytes = file->read();
        auto parsed = bytes ? ZoneFile::parse(*bytes) : std::nullopt;
        // Failures are not stored, so the next call for this path tries the file again.
        if (!parsed) {
            return nullptr;
        }
        auto zone = std::make_shared<const ZoneFile>(std::move(*parsed));
        // Locked only now, so reading and parsing hold up no other thread. Two threads may parse
        // the same file at once; the later one replaces the entry, and both results stay valid.
        const std::lock_guard lock(m_mutex);
        // A handful of zones are in use at once; more means a sweep through the database.
        constexpr std::size_t kEntries = 64;
        // With 64 entries present, the next parsed zone empties the map and is then its only
        // entry. Zones already handed out live on through their shared pointers.
        if (m_entries.size() >= kEntries) {
            m_entries.clear();
        }
        m_entries.insert_or_assign(path.native(), Entry{identity, zone});
        return zone;
    }

private:
    // Takes the mutex itself, so it must not be called with the lock held.
    std::shared_ptr<const ZoneFile> cached(const std::filesystem::path& path, const struct stat& status)
    {
        const std::lock_guard lock(m_mutex);
        const auto entry = m_entries.find(path.native());
        if (entry == m_entries.end() || !S_ISREG(status.st_mode) || !(entry->second.identity == Identity::of(status))) {
            return nullptr;
        }
        return entry->second.zone;
    }

    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        std::int64_t modified = 0; // nanoseconds
        std::int64_t changed = 0;

        static Identity of(const struct stat& status)
        {
            // One integer per time keeps the comparison simple: 2 s and 5 ns become 2'000'000'005.
            const auto nanoseconds
                = [](const timespec& t) { return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; };
            return {
                status.st_dev, status.st_ino, status.st_size, nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
        }
        bool operator==(const Identity&) const = default;
    };
    struct Entry {
        Identity identity;
        std::shared_ptr<const ZoneFile> zone;
    };

    // Guards m_entries.
    std::mutex m_mutex;
    std::unordered_map<std::string, Entry> m_entries;
};

ZoneFileCache& zoneFiles()
{
    static ZoneFileCache cache;
    return cache;
}

} // namespace

const std::filesystem::path& zoneInfoDirectory()
{
    // glibc's folder when TZDIR is not set, where Debian's tzdata installs the database.
    static const std::filesystem::path directory("/usr/share/zoneinfo");
    return directory;
}

std::optional<std::filesystem::path> zoneFilePath(std::string_view name)
{
    if (!isPlainZoneName(name)) {
        return std::nullopt;
    }
    // The check above matters here: appending an absolute path with operator/ would discard the
    // zone folder. Whether the file exists is not looked at.
    return zoneInfoDirectory() / std::string(name);
}

std::optional<TimeZone> TimeZone::named(std::string_view name)
{
    const auto file = zoneFilePath(name);
    if (!file) {
        return std::nullopt;
    }
    return ofFile(*file, std::string(name));
}

std::optional<TimeZone> TimeZone::ofFile(const std::filesystem::path& file, std::string name)
{
    auto zone = zoneFiles().load(file);
    if (!zone) {
        return std::nullopt;
    }
    return TimeZone(std::move(name), std::move(zone));
}

std::optional<TimeZone> TimeZone::fromRule(std::string_view rule)
{
    auto posix = PosixTimeZone::parse(rule);
    if (!posix) {
        return std::nullopt;
    }
    return TimeZone(std::string(rule), std::move(*posix));
}

TimeZone TimeZone::utc()
{
    if (auto zone = named("UTC")) {
        return std::move(*zone);
    }
    // Reached when the zone folder yields no usable "UTC" file. The result is dereferenced
    // unchecked, so this literal must remain a rule that parse() accepts.
    return TimeZone("UTC", *PosixTimeZone::parse("UTC0"));
}

date::sys_info TimeZone::info(date::sys_seconds instant) const
{
    // The variant holds a rule by value but a zone file by pointer, hence the two forms of call.
    // The pointer is never null on construction, as ofFile() refuses a failed load.
    return std::visit(
        [instant](const auto& rules) -> date::sys_info {
            if constexpr (std::is_same_v<std::decay_t<decltype(rules)>, PosixTimeZone>) {
                return rules.info(instant);
            } else {
                return rules->info(instant);
            }
        },
        m_rules);
}

bool TimeZone::hasSameRules(const TimeZone& other) const
{
    return std::visit(
        [](const auto& mine, const auto& theirs) {
            using Mine = std::decay_t<decltype(mine)>;
            if constexpr (!std::is_same_v<Mine, std::decay_t<decltype(theirs)>>) {
                // A file and a rule count as different even if they describe the same offsets.
                return false;
            } else if constexpr (std::is_same_v<Mine, PosixTimeZone>) {
                return mine == theirs;
            } else {
                // Zones from one cache entry share a pointer, which settles it cheaply. Otherwise
                // contents are compared, as for a copy at another path or a file parsed again.
                // Names play no part.
                return mine == theirs || *mine == *theirs;
            }
        },
        m_rules, other.m_rules);
}

date::local_info TimeZone::info(date::local_seconds local) const
{
    return std::visit(
        [local](const auto& rules) -> date::local_info {
            if constexpr (std::is_same_v<std::decay_t<decltype(rules)>, PosixTimeZone>) {
                return rules.info(local);
            } else {
                return rules->info(local);
            }
        },
        m_rules);
}

} // namespace solvane::platform
