// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/zone/PosixTimeZone.h"
#include "platform/zone/ZoneFile.h"

#include <date/tz.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace solvane::platform {

/// The folder of the system's compiled time-zone files, where glibc looks for a zone name.
[[nodiscard]] const std::filesystem::path& zoneInfoDirectory();

/// The file of the zone folder that a zone name stands for; nothing for a name that is not a plain
/// relative path there (absolute, or with a "." or ".." part, or characters no zone name has).
[[nodiscard]] std::optional<std::filesystem::path> zoneFilePath(std::string_view name);

/// One time zone: a compiled zone file, or a POSIX TZ rule.
class TimeZone {
public:
    /// The zone of that IANA name ("Europe/Paris", "US/Eastern", "UTC", "right/Europe/Paris"), or
    /// nothing for a name the system's zone folder holds no zone file for. Only a plain relative
    /// name is looked up there: no absolute path, and no "." or ".." in it.
    [[nodiscard]] static std::optional<TimeZone> named(std::string_view name);

    /// The zone of the compiled zone file at `file`, known as `name`; nothing when `file` is no
    /// regular file of at most ZoneFile::kMaxBytes, or no zone file. A file is parsed again only
    /// when it has changed: the zone found afresh at every refresh costs an open and an fstat(2).
    [[nodiscard]] static std::optional<TimeZone> ofFile(const std::filesystem::path& file, std::string name);

    /// A zone following a POSIX TZ rule; nothing when the rule does not parse.
    [[nodiscard]] static std::optional<TimeZone> fromRule(std::string_view rule);

    /// Coordinated Universal Time, also when the system has no tz database at all.
    [[nodiscard]] static TimeZone utc();

    /// The name it was found by: the IANA name asked for, the path of a file outside the zone
    /// folder, or the rule's text.
    [[nodiscard]] const std::string& name() const noexcept { return m_name; }

    [[nodiscard]] date::sys_info info(date::sys_seconds instant) const;
    [[nodiscard]] date::local_info info(date::local_seconds local) const;

    /// Whether both give every instant the same offset and name, by the same file contents or
    /// the same rule.
    [[nodiscard]] bool hasSameRules(const TimeZone& other) const;

private:
    // Shared: a zone file holds a few hundred transitions, and calendars copy their zone.
    using Rules = std::variant<std::shared_ptr<const ZoneFile>, PosixTimeZone>;
    TimeZone(std::string name, Rules rules) : m_name(std::move(name)), m_rules(std::move(rules)) { }

    std::string m_name;
    Rules m_rules;
};

} // namespace solvane::platform
