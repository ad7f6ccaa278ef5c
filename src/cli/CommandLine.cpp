// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "cli/CommandLine.h"

#include "cli/InstantText.h"
#include "cli/Shown.h"
#include "cli/StatusReport.h"
#include "core/DaySnapshot.h"
#include "core/SpanSnapshot.h"
#include "platform/locale/LocaleWeek.h"
#include "platform/zone/ZoneCalendar.h"

#include <optional>
#include <string>

#ifndef SOLVANE_VERSION
#error "SOLVANE_VERSION must be defined by the build"
#endif

namespace solvane::cli {
namespace {

constexpr std::string_view kHelp = R"(Usage: solvane
  or:  solvane status [OPTION]...
Without a command, run Solvane in the panel: a strip that fills as the day
passes, and a popover with the day's percentage and the time left.
With 'status', print how much of the current calendar day has elapsed, as one
line.

  --format=FORMAT  text (the default): 42% of today · 13h 55m remaining
                   json: the day's start and end in seconds since 1970, the
                     fraction, percentage, minutes and text remaining, the
                     seconds until the panel would next update, and the zone
                   waybar: an object for a waybar custom module
                   genmon: the text, bar, tooltip and click for Xfce's Generic
                     Monitor plugin, which runs the command itself every
                     period and reads its output once it ends: enter
                     'solvane status --format genmon' there, without --watch
  --at=INSTANT     describe INSTANT instead of now: @SECONDS since 1970 (a
                   fraction allowed), or an ISO 8601 date and time with an
                   offset or Z, such as 2026-12-18T09:30:00+01:00; in the
                   years 0000 to 9999 (UTC)
  --tz=ZONE        use the IANA time zone ZONE, such as Europe/Paris, instead
                   of the user's (TZ, else the system's)
  --span=SPAN      measure against SPAN instead of the calendar day: day, week,
                   month or year (local dates, DST changes counted as they
                   happen); json adds span, state and stateEndsIn
  --week-start=DAY the day a week starts on with --span week, such as Mon or
                   Sun; the locale's first day of the week by default
  --window=HH:MM-HH:MM
                   measure against a daily window of wall time, such as
                   09:00-17:30, or 22:00-06:00 past midnight (the day it
                   starts on); before, after it and on days off the time
                   left counts to its next start
  --days=DAYS      the days the window runs, such as Mon-Fri or Mon,Wed,Fri;
                   the others are off
      --watch      print a new line whenever the panel would update: just
                   after each whole percent and each whole minute (of the
                   span, and at each change of its state, with a span), and
                   at once when the clock is set, the time zone changes, the
                   machine wakes or a new day begins; until interrupted
      --help       display this help and exit
      --version    output version information and exit

Exit status: 0 if OK, 1 if the line could not be written, 2 for bad usage.
)";

constexpr std::string_view kVersion = "solvane " SOLVANE_VERSION "\n";

struct StatusOptions {
    StatusFormat format = StatusFormat::Text;
    std::optional<core::Instant> at;
    std::optional<platform::TimeZone> zone;
    std::optional<core::Span> span;
    bool watch = false;
};

/// Either options to run with, or an exit status to end with now (help, version, an error).
struct Parsed {
    std::optional<StatusOptions> options;
    int exitStatus = kSuccess;
};

class StatusCommand {
public:
    StatusCommand(const CommandContext& context, std::ostream& out, std::ostream& err)
        : m_context(context), m_out(out), m_err(err)
    {
    }

    int run(std::span<const std::string_view> args)
    {
        const Parsed parsed = parse(args);
        if (!parsed.options) {
            return parsed.exitStatus;
        }
        const StatusOptions& options = *parsed.options;
        if (options.watch) {
            if (!m_context.watch) {
                m_err << "solvane: --watch is not available in this program\n";
                return kFailure;
            }
            return m_context.watch(options.format, options.zone, options.span, m_context.program, m_out, m_err);
        }
        const core::Instant instant = options.at ? *options.at : m_context.now();
        const platform::TimeZone zone = options.zone ? *options.zone : platform::currentTimeZone(m_context.zoneSources);
        const platform::ZoneCalendar calendar(zone);
        if (options.span) {
            const core::SpanSnapshot snapshot(instant, calendar, *options.span);
            return write(spanStatusLine(options.format, snapshot, instant, zone.name(), m_context.program) + '\n');
        }
        const core::DaySnapshot snapshot(instant, calendar);
        return write(statusLine(options.format, snapshot, instant, zone.name(), m_context.program) + '\n');
    }

private:
    int usageError(const std::string& message)
    {
        m_err << "solvane: " << message << '\n';
        return kUsage;
    }

    int write(std::string_view text)
    {
        m_out << text;
        m_out.flush();
        if (!m_out) {
            m_err << "solvane: write error\n";
            return kFailure;
        }
        return kSuccess;
    }

    Parsed parse(std::span<const std::string_view> args)
    {
        StatusOptions options;
        std::optional<core::Span::Kind> spanKind;
        std::optional<core::DailyWindow> window;
        std::optional<core::WeekdaySet> days;
        std::optional<core::Weekday> weekStart;
        for (std::size_t i = 0; i < args.size(); ++i) {
            std::string_view arg = args[i];
            if (arg == "--help") {
                return {std::nullopt, write(kHelp)};
            }
            if (arg == "--version") {
                return {std::nullopt, write(kVersion)};
            }
            if (!arg.starts_with("--") || arg == "--") {
                return {std::nullopt, usageError("unexpected argument '" + shown(arg) + "'")};
            }

            if (arg == "--watch") {
                options.watch = true;
                continue;
            }

            std::string_view name = arg;
            std::optional<std::string_view> value;
            if (const auto equals = arg.find('='); equals != std::string_view::npos) {
                name = arg.substr(0, equals);
                value = arg.substr(equals + 1);
            }
            if (name != "--format" && name != "--at" && name != "--tz" && name != "--span" && name != "--window"
                && name != "--days" && name != "--week-start") {
                return {std::nullopt, usageError("unrecognized option '" + shown(name) + "'")};
            }
            if (!value) {
                if (i + 1 == args.size()) {
                    return {std::nullopt, usageError("option '" + std::string(name) + "' requires an argument")};
                }
                value = args[++i];
            }

            if (name == "--format") {
                if (*value == "text") {
                    options.format = StatusFormat::Text;
                } else if (*value == "json") {
                    options.format = StatusFormat::Json;
                } else if (*value == "waybar") {
                    options.format = StatusFormat::Waybar;
                } else if (*value == "genmon") {
                    options.format = StatusFormat::Genmon;
                } else {
                    return {std::nullopt,
                        usageError("invalid format '" + shown(*value) + "': expected text, json, waybar or genmon")};
                }
            } else if (name == "--span") {
                const auto kind = core::parseSpanKind(*value);
                if (const auto* error = std::get_if<std::string>(&kind)) {
                    return {std::nullopt, usageError("invalid span '" + shown(*value) + "': " + *error)};
                }
                spanKind = std::get<core::Span::Kind>(kind);
            } else if (name == "--window") {
                const auto parsedWindow = core::parseWindow(*value);
                if (const auto* error = std::get_if<std::string>(&parsedWindow)) {
                    return {std::nullopt, usageError("invalid window '" + shown(*value) + "': " + *error)};
                }
                window = std::get<core::DailyWindow>(parsedWindow);
            } else if (name == "--days") {
                const auto parsedDays = core::parseWeekdays(*value);
                if (const auto* error = std::get_if<std::string>(&parsedDays)) {
                    return {std::nullopt, usageError("invalid days '" + shown(*value) + "': " + *error)};
                }
                days = std::get<core::WeekdaySet>(parsedDays);
            } else if (name == "--week-start") {
                const auto day = core::parseWeekday(*value);
                if (const auto* error = std::get_if<std::string>(&day)) {
                    return {std::nullopt, usageError("invalid week start '" + shown(*value) + "': " + *error)};
                }
                weekStart = std::get<core::Weekday>(day);
            } else if (name == "--at") {
                const auto instant = parseInstant(*value);
                if (const auto* error = std::get_if<std::string>(&instant)) {
                    return {std::nullopt, usageError("invalid --at: " + shown(*error))};
                }
                options.at = std::get<core::Instant>(instant);
            } else {
                if (value->empty()) {
                    return {std::nullopt, usageError("--tz needs a time zone name, such as Europe/Paris")};
                }
                options.zone = platform::TimeZone::named(*value);
                if (!options.zone) {
                    return {std::nullopt,
                        usageError(
                            "unknown time zone '" + shown(*value) + "': expected an IANA name, such as Europe/Paris")};
                }
            }
        }
        if (options.watch && options.at) {
            return {std::nullopt, usageError("--watch follows the clock: it cannot be combined with --at")};
        }
        if (window && spanKind) {
            return {std::nullopt, usageError("--window is a span of its own: it cannot be combined with --span")};
        }
        if (days && !window) {
            return {std::nullopt, usageError("--days needs a --window to run on those days")};
        }
        if (weekStart && spanKind != core::Span::Kind::week) {
            return {std::nullopt, usageError("--week-start needs --span week")};
        }
        if (window) {
            options.span = core::Span{core::Span::Kind::window, *window};
            options.span->window.days = days.value_or(core::kEveryDay);
        } else if (spanKind) {
            options.span.emplace();
            options.span->kind = *spanKind;
            if (*spanKind == core::Span::Kind::week) {
                options.span->weekStart = weekStart ? *weekStart
                    : m_context.firstWeekday      ? m_context.firstWeekday()
                                                  : platform::localeFirstWeekday();
            }
        }
        return {options, kSuccess};
    }

    const CommandContext& m_context;
    std::ostream& m_out;
    std::ostream& m_err;
};

} // namespace

int runCommandLine(
    std::span<const std::string_view> args, const CommandContext& context, std::ostream& out, std::ostream& err)
{
    if (args.empty()) {
        err << "solvane: missing command; try 'solvane status' or 'solvane --help'\n";
        return kUsage;
    }
    const std::string_view command = args.front();
    if (command == "status") {
        return StatusCommand(context, out, err).run(args.subspan(1));
    }
    if (command == "--help" || command == "--version") {
        return StatusCommand(context, out, err).run(args);
    }
    err << "solvane: unknown command '" << shown(command) << "'; try 'solvane --help'\n";
    return kUsage;
}

} // namespace solvane::cli
