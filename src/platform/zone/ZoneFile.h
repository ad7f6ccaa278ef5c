// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/zone/PosixTimeZone.h"

#include <date/tz.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvane::platform {

/// A compiled time-zone file (TZif, RFC 9636, versions 1 to 4) as glibc reads it.
///
/// - Version 1 files give their 32-bit data; later ones their 64-bit data and the footer's POSIX
///   rule, which holds from the last transition on. Debian's files list transitions only up to
///   2037 and leave the rest to the footer. Without a footer the last type holds for ever.
/// - Before the first transition, and in a file without transitions, the first standard-time type
///   holds (the first type if all are daylight time), footer or not.
/// - Leap-second records make the file's times count leap seconds ("right/" zones): an instant's
///   offset is its type's minus the correction in force, so that a positive leap second repeats
///   the second before it; glibc shows that second as :60, of the same date.
class ZoneFile {
public:
    /// Larger than any real zone file (those of the system's database are a few kilobytes).
    static constexpr std::size_t kMaxBytes = 1 << 20;

    /// Nothing for a file that glibc would refuse, or that no zone could mean: no types, times out
    /// of order, or an offset outside the ±26 hours RFC 9636 allows.
    [[nodiscard]] static std::optional<ZoneFile> parse(std::string_view bytes);

    /// The constant-offset segment that holds `instant`. Where the file's own types hold, `save`
    /// (which it does not record) is an hour in daylight time, else zero.
    [[nodiscard]] date::sys_info info(date::sys_seconds instant) const;
    [[nodiscard]] date::local_info info(date::local_seconds local) const;

    /// The same zone: two files that say the same, whatever their bytes.
    [[nodiscard]] bool operator==(const ZoneFile&) const = default;

private:
    struct Type {
        std::chrono::seconds utOffset{0};
        bool daylight = false;
        std::string abbreviation;
        [[nodiscard]] bool operator==(const Type&) const = default;
    };
    struct Leap {
        date::sys_seconds at;
        std::chrono::seconds correction{0};
        [[nodiscard]] bool operator==(const Leap&) const = default;
    };

    ZoneFile() = default;

    std::vector<date::sys_seconds> m_transitions;
    std::vector<std::size_t> m_transitionTypes;
    std::vector<Type> m_types;
    std::size_t m_typeBeforeTransitions = 0;
    std::vector<Leap> m_leaps;
    std::optional<PosixTimeZone> m_footer;
    // The extremes of every offset info() can give, which bound where a local time can fall.
    std::chrono::seconds m_smallestOffset{0};
    std::chrono::seconds m_largestOffset{0};
};

} // namespace solvane::platform
