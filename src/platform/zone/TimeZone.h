#pragma once

#include "platform/zone/PosixTimeZone.h"

#include <date/tz.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace solvane::platform {

/// The folder of the system's compiled time-zone files, as the date library reads it.
[[nodiscard]] const std::filesystem::path& zoneInfoDirectory();

/// One time zone: a zone of the system tz database, or a POSIX TZ rule.
class TimeZone {
public:
    /// The zone of that IANA name ("Europe/Paris", "US/Eastern", "UTC"), or nothing for a name the
    /// system database does not hold. Names are looked up, never used as paths: a zone file that
    /// the database leaves out (such as "Factory") is read only for a plain relative name.
    [[nodiscard]] static std::optional<TimeZone> named(std::string_view name);

    /// A zone following a POSIX TZ rule; nothing when the rule does not parse.
    [[nodiscard]] static std::optional<TimeZone> fromRule(std::string_view rule);

    /// Coordinated Universal Time, also when the system has no tz database at all.
    [[nodiscard]] static TimeZone utc();

    /// The name it was found by: the IANA name asked for, or the rule's text.
    [[nodiscard]] const std::string& name() const noexcept { return m_name; }

    [[nodiscard]] date::sys_info info(date::sys_seconds instant) const;
    [[nodiscard]] date::local_info info(date::local_seconds local) const;

private:
    using Rules = std::variant<const date::time_zone*, PosixTimeZone>;
    TimeZone(std::string name, Rules rules) : m_name(std::move(name)), m_rules(std::move(rules)) { }

    std::string m_name;
    Rules m_rules;
};

/// The POSIX rule in the footer of a compiled zone file that holds no transitions, which is then
/// the whole of the zone; nothing for any other file.
[[nodiscard]] std::optional<std::string> ruleOfTransitionlessZoneFile(const std::filesystem::path& file);

} // namespace solvane::platform
