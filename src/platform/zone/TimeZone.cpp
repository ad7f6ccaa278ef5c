#include "platform/zone/TimeZone.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace solvane::platform {
namespace {

/// A name usable as a relative path below the zone folder: no absolute path, no "." or ".."
/// component, and only the characters that tz database names use.
bool isPlainZoneName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.back() == '/') {
        return false;
    }
    const bool charactersOk = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '_'
            || c == '-' || c == '+' || c == '.';
    });
    if (!charactersOk) {
        return false;
    }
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

const date::time_zone* databaseZone(std::string_view name)
{
    try {
        return date::locate_zone(name);
    } catch (const std::exception&) {
        // Unknown name, or no readable tz database on this system.
        return nullptr;
    }
}

std::uint32_t bigEndian32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8U) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

} // namespace

const std::filesystem::path& zoneInfoDirectory()
{
    // Where Debian's date library, built to use the operating system's database, reads it.
    static const std::filesystem::path directory("/usr/share/zoneinfo");
    return directory;
}

std::optional<std::string> ruleOfTransitionlessZoneFile(const std::filesystem::path& file)
{
    // RFC 8536: a 44-byte header, then version 1 data, then (version 2 and later) a second header
    // and data with 64-bit times, then the footer "\n<POSIX rule>\n".
    constexpr std::size_t kHeader = 44;
    constexpr std::size_t kMaxFile = 1 << 20;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.resize(kMaxFile + 1);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kMaxFile || bytes.size() < kHeader || bytes.compare(0, 4, "TZif") != 0 || bytes[4] < '2') {
        return std::nullopt;
    }

    const auto counts = [&bytes](std::size_t header) {
        std::array<std::uint64_t, 6> c{}; // isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt
        for (std::size_t i = 0; i < c.size(); ++i) {
            c[i] = bigEndian32(bytes, header + 20 + 4 * i);
        }
        return c;
    };
    const auto v1 = counts(0);
    const std::uint64_t v1Data = v1[3] * 5 + v1[4] * 6 + v1[5] + v1[2] * 8 + v1[1] + v1[0];
    const std::uint64_t v2Header = kHeader + v1Data;
    if (v2Header + kHeader > bytes.size() || bytes.compare(v2Header, 4, "TZif") != 0) {
        return std::nullopt;
    }
    const auto v2 = counts(v2Header);
    const std::uint64_t v2Data = v2[3] * 9 + v2[4] * 6 + v2[5] + v2[2] * 12 + v2[1] + v2[0];
    const std::uint64_t footer = v2Header + kHeader + v2Data;
    if (v2[3] != 0 || footer >= bytes.size() || bytes[footer] != '\n') {
        return std::nullopt;
    }
    const auto close = bytes.find('\n', footer + 1);
    if (close == std::string::npos) {
        return std::nullopt;
    }
    return bytes.substr(footer + 1, close - footer - 1);
}

std::optional<TimeZone> TimeZone::named(std::string_view name)
{
    if (!isPlainZoneName(name)) {
        return std::nullopt;
    }
    if (const auto* zone = databaseZone(name)) {
        return TimeZone(std::string(name), zone);
    }
    // The date library skips a few files of the database ("Factory"); glibc still reads them.
    if (const auto rule = ruleOfTransitionlessZoneFile(zoneInfoDirectory() / std::string(name))) {
        if (auto posix = PosixTimeZone::parse(*rule)) {
            return TimeZone(std::string(name), std::move(*posix));
        }
    }
    return std::nullopt;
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
    return *fromRule("UTC0");
}

date::sys_info TimeZone::info(date::sys_seconds instant) const
{
    return std::visit(
        [instant](const auto& rules) -> date::sys_info {
            if constexpr (std::is_pointer_v<std::decay_t<decltype(rules)>>) {
                return rules->get_info(instant);
            } else {
                return rules.info(instant);
            }
        },
        m_rules);
}

date::local_info TimeZone::info(date::local_seconds local) const
{
    return std::visit(
        [local](const auto& rules) -> date::local_info {
            if constexpr (std::is_pointer_v<std::decay_t<decltype(rules)>>) {
                return rules->get_info(local);
            } else {
                return rules.info(local);
            }
        },
        m_rules);
}

} // namespace solvane::platform
