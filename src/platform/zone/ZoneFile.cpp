// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/zone/ZoneFile.h"

#include <algorithm>
#include <array>
#include <limits>

namespace solvane::platform {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

// Far enough out that no arithmetic on a placeable instant reaches them, near enough that adding
// an offset cannot overflow.
constexpr date::sys_seconds kFarPast{seconds{std::numeric_limits<std::int64_t>::min() / 4}};
constexpr date::sys_seconds kFarFuture{seconds{std::numeric_limits<std::int64_t>::max() / 4}};

// RFC 9636, section 3.2: UT offsets lie in [-89999, 93599] seconds.
constexpr seconds kSmallestUtOffset{-89'999};
constexpr seconds kLargestUtOffset{93'599};

constexpr std::size_t kHeader = 44;

/// The six counts of a TZif header.
struct Counts {
    std::uint64_t utIndicators = 0;
    std::uint64_t standardIndicators = 0;
    std::uint64_t leaps = 0;
    std::uint64_t transitions = 0;
    std::uint64_t types = 0;
    std::uint64_t characters = 0;

    /// The length of the data block that follows the header, with times `width` bytes wide.
    [[nodiscard]] std::uint64_t dataBytes(std::uint64_t width) const
    {
        return transitions * (width + 1) + types * 6 + characters + leaps * (width + 4) + standardIndicators
            + utIndicators;
    }
};

/// A cursor over the file; every read is checked against its end by the caller's length test.
class Cursor {
public:
    Cursor(std::string_view bytes, std::size_t at) : m_bytes(bytes), m_at(at) { }

    std::int64_t big(std::size_t width)
    {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            value = (value << 8U) | static_cast<unsigned char>(m_bytes[m_at++]);
        }
        // Sign-extend from `width` bytes.
        const unsigned unused = static_cast<unsigned>(64 - 8 * width);
        return static_cast<std::int64_t>(value << unused) >> unused;
    }

    std::uint8_t byte() { return static_cast<unsigned char>(m_bytes[m_at++]); }

    std::string_view take(std::size_t count)
    {
        const auto part = m_bytes.substr(m_at, count);
        m_at += count;
        return part;
    }

    [[nodiscard]] std::size_t at() const { return m_at; }

private:
    std::string_view m_bytes;
    std::size_t m_at;
};

std::optional<Counts> header(std::string_view bytes, std::size_t at)
{
    if (bytes.size() < at || bytes.size() - at < kHeader || bytes.substr(at, 4) != "TZif") {
        return std::nullopt;
    }
    Cursor in(bytes, at + 20);
    Counts counts;
    for (std::uint64_t* count : {&counts.utIndicators, &counts.standardIndicators, &counts.leaps, &counts.transitions,
             &counts.types, &counts.characters}) {
        *count = static_cast<std::uint32_t>(in.big(4));
    }
    // glibc refuses indicators for types that do not exist.
    if (counts.utIndicators > counts.types || counts.standardIndicators > counts.types) {
        return std::nullopt;
    }
    return counts;
}

} // namespace

std::optional<ZoneFile> ZoneFile::parse(std::string_view bytes)
{
    const auto first = header(bytes, 0);
    if (!first) {
        return std::nullopt;
    }
    // glibc takes any version but 1 ('\0') to carry the 64-bit block after the 32-bit one.
    const bool wide = bytes[4] != '\0';
    const std::size_t width = wide ? 8 : 4;
    Counts counts = *first;
    std::size_t dataAt = kHeader;
    if (wide) {
        const std::uint64_t second = kHeader + first->dataBytes(4);
        if (second > bytes.size()) {
            return std::nullopt;
        }
        const auto secondCounts = header(bytes, static_cast<std::size_t>(second));
        if (!secondCounts) {
            return std::nullopt;
        }
        counts = *secondCounts;
        dataAt = static_cast<std::size_t>(second) + kHeader;
    }
    if (counts.dataBytes(width) > bytes.size() - dataAt || counts.types == 0) {
        return std::nullopt;
    }

    ZoneFile file;
    Cursor in(bytes, dataAt);
    for (std::uint64_t i = 0; i < counts.transitions; ++i) {
        file.m_transitions.emplace_back(seconds{in.big(width)});
    }
    for (std::uint64_t i = 0; i < counts.transitions; ++i) {
        file.m_transitionTypes.push_back(in.byte());
        if (file.m_transitionTypes.back() >= counts.types) {
            return std::nullopt;
        }
    }
    std::vector<std::size_t> nameAt;
    for (std::uint64_t i = 0; i < counts.types; ++i) {
        Type type;
        type.utOffset = seconds{in.big(4)};
        const std::uint8_t daylight = in.byte();
        nameAt.push_back(in.byte());
        if (daylight > 1 || nameAt.back() > counts.characters || type.utOffset < kSmallestUtOffset
            || type.utOffset > kLargestUtOffset) {
            return std::nullopt;
        }
        type.daylight = daylight == 1;
        file.m_types.push_back(std::move(type));
    }
    const std::string_view names = in.take(static_cast<std::size_t>(counts.characters));
    for (std::size_t i = 0; i < file.m_types.size(); ++i) {
        const auto name = names.substr(nameAt[i]);
        file.m_types[i].abbreviation = std::string(name.substr(0, name.find('\0')));
    }
    for (std::uint64_t i = 0; i < counts.leaps; ++i) {
        const auto at = date::sys_seconds{seconds{in.big(width)}};
        file.m_leaps.push_back({at, seconds{in.big(4)}});
    }
    in.take(static_cast<std::size_t>(counts.standardIndicators + counts.utIndicators));

    // Times must ascend: both glibc and this class search them by halves.
    const auto ascending = [](const auto& times, auto key) {
        return std::adjacent_find(times.begin(), times.end(), [&](const auto& a, const auto& b) {
            return key(b) < key(a);
        }) == times.end();
    };
    if (!ascending(file.m_transitions, [](date::sys_seconds t) { return t; })
        || !ascending(file.m_leaps, [](const Leap& leap) { return leap.at; })) {
        return std::nullopt;
    }

    if (wide) {
        // glibc wants at least the footer's two newlines after the data, and takes the text between
        // the first byte (which must be a newline for there to be a rule) and the last.
        const std::string_view rest = bytes.substr(in.at());
        if (rest.size() < 2) {
            return std::nullopt;
        }
        if (rest.front() == '\n') {
            std::string_view rule = rest.substr(1, rest.size() - 2);
            rule = rule.substr(0, rule.find('\n'));
            if (!rule.empty()) {
                // A rule that does not parse is left out, and the last type holds after the data.
                file.m_footer = PosixTimeZone::parse(rule);
            }
        }
    }

    const auto standard
        = std::find_if(file.m_types.begin(), file.m_types.end(), [](const Type& type) { return !type.daylight; });
    file.m_typeBeforeTransitions
        = standard == file.m_types.end() ? 0 : static_cast<std::size_t>(standard - file.m_types.begin());

    std::vector<seconds> offsets;
    for (const Type& type : file.m_types) {
        offsets.push_back(type.utOffset);
    }
    if (file.m_footer) {
        const auto rule = file.m_footer->offsets();
        offsets.insert(offsets.end(), rule.begin(), rule.end());
    }
    std::vector<seconds> corrections{seconds{0}};
    for (const Leap& leap : file.m_leaps) {
        corrections.push_back(leap.correction);
    }
    file.m_smallestOffset
        = *std::min_element(offsets.begin(), offsets.end()) - *std::max_element(corrections.begin(), corrections.end());
    file.m_largestOffset
        = *std::max_element(offsets.begin(), offsets.end()) - *std::min_element(corrections.begin(), corrections.end());
    return file;
}

date::sys_info ZoneFile::info(date::sys_seconds instant) const
{
    date::sys_info info;
    const auto fromType = [&info](const Type& type) {
        info.offset = type.utOffset;
        info.save = type.daylight ? minutes{60} : minutes{0};
        info.abbrev = type.abbreviation;
    };

    if (m_transitions.empty() || instant < m_transitions.front()) {
        fromType(m_types[m_typeBeforeTransitions]);
        info.begin = kFarPast;
        info.end = m_transitions.empty() ? kFarFuture : m_transitions.front();
    } else if (m_footer && instant >= m_transitions.back()) {
        info = m_footer->info(instant);
        info.begin = std::max(info.begin, m_transitions.back());
    } else {
        const auto after = std::upper_bound(m_transitions.begin(), m_transitions.end(), instant);
        const auto index = static_cast<std::size_t>(after - m_transitions.begin()) - 1;
        fromType(m_types[m_transitionTypes[index]]);
        info.begin = m_transitions[index];
        info.end = after == m_transitions.end() ? kFarFuture : *after;
    }

    const auto leapAfter = std::upper_bound(
        m_leaps.begin(), m_leaps.end(), instant, [](date::sys_seconds at, const Leap& leap) { return at < leap.at; });
    if (leapAfter != m_leaps.end()) {
        info.end = std::min(info.end, leapAfter->at);
    }
    if (leapAfter != m_leaps.begin()) {
        const Leap& inForce = *std::prev(leapAfter);
        info.begin = std::max(info.begin, inForce.at);
        info.offset -= inForce.correction;
    }
    return info;
}

date::local_info ZoneFile::info(date::local_seconds local) const
{
    // Every segment that can hold the local time lies between the instants it names at the
    // largest offset and at the smallest; walk them in order.
    const auto asSys = [local](seconds offset) { return date::sys_seconds{local.time_since_epoch() - offset}; };
    const date::sys_seconds last = asSys(m_smallestOffset);
    date::local_info result{};
    int matches = 0;
    date::sys_info previous;
    date::sys_info segment = info(asSys(m_largestOffset));
    // Real zones have a few segments in the window. The bound and the check for progress below
    // keep the walk finite whatever a file says, and beyond the years the rules reckon in.
    constexpr int kMaxSegments = 4096;
    for (int walked = 0; walked < kMaxSegments; ++walked) {
        const date::sys_seconds at = asSys(segment.offset);
        if (at < segment.begin) {
            // The local time comes before this segment starts: if no segment held it, the clocks
            // jumped over it at this segment's start.
            if (matches == 0) {
                result.result = date::local_info::nonexistent;
                result.first = previous;
                result.second = segment;
                return result;
            }
            break;
        }
        if (at < segment.end) {
            (matches == 0 ? result.first : result.second) = segment;
            if (++matches == 2) {
                break;
            }
        }
        if ((segment.end > last && matches > 0) || segment.end >= kFarFuture) {
            break;
        }
        previous = segment;
        segment = info(segment.end);
        if (!(segment.end > previous.end)) {
            break;
        }
    }
    result.result = matches == 2 ? date::local_info::ambiguous : date::local_info::unique;
    return result;
}

} // namespace solvane::platform
