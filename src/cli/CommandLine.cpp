// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "cli/CommandLine.h"

#include "cli/InstantText.h"
#include "cli/StatusReport.h"
#include "core/DaySnapshot.h"
#include "core/Identity.h"
#include "core/Shown.h"
#include "core/SpanSnapshot.h"
#include "l10n/TranslationMarks.h"
#include "platform/locale/LocaleWeek.h"
#include "platform/zone/ZoneCalendar.h"

#include <optional>
#include <string>

namespace solvane::cli {
namespace {

using core::shown;

//: The whole of `solvane --help`. Keep the lines within 80 columns, the options, the format names
//: and the commands in quotes as they are, and the example line in the text format as your
//: language prints it.
constexpr l10n::Message kHelp = QT_TRANSLATE_NOOP3("CommandLine", R"(Usage: solvane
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
                   text, genmon and waybar's text and tooltip are in the
                     user's language; json, for scripts, is the same in
                     every language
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
  --day-start=HH:MM
                   start the day at the wall time HH:MM instead of midnight,
                   such as 04:00: before it, it is still the day before; with
                   the day only, not with --window or another --span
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
)",
    "--help");

// The error messages, after "solvane: ". %1 is what the user typed, already quoted where quotes
// belong.
//: The --watch option where this program cannot follow the clock.
constexpr l10n::Message kNoWatch
    = QT_TRANSLATE_NOOP3("CommandLine", "--watch is not available in this program", "error");
//: Standard output could not be written (a full disk, a closed pipe).
constexpr l10n::Message kWriteError = QT_TRANSLATE_NOOP3("CommandLine", "write error", "error");
constexpr l10n::Message kUnexpectedArgument = QT_TRANSLATE_NOOP3("CommandLine", "unexpected argument '%1'", "error");
constexpr l10n::Message kUnrecognizedOption = QT_TRANSLATE_NOOP3("CommandLine", "unrecognized option '%1'", "error");
constexpr l10n::Message kRequiresArgument
    = QT_TRANSLATE_NOOP3("CommandLine", "option '%1' requires an argument", "error");
//: Keep the format names as they are: they are what the user types.
constexpr l10n::Message kInvalidFormat
    = QT_TRANSLATE_NOOP3("CommandLine", "invalid format '%1': expected text, json, waybar or genmon", "error");
//: %1 says what is wrong with the instant, such as: 'tomorrow' is not a valid instant: expected
//: @SECONDS or an ISO 8601 date and time...
constexpr l10n::Message kInvalidAt = QT_TRANSLATE_NOOP3("CommandLine", "invalid --at: %1", "error");
constexpr l10n::Message kTzNeedsName
    = QT_TRANSLATE_NOOP3("CommandLine", "--tz needs a time zone name, such as Europe/Paris", "error");
constexpr l10n::Message kUnknownZone
    = QT_TRANSLATE_NOOP3("CommandLine", "unknown time zone '%1': expected an IANA name, such as Europe/Paris", "error");
constexpr l10n::Message kWatchWithAt
    = QT_TRANSLATE_NOOP3("CommandLine", "--watch follows the clock: it cannot be combined with --at", "error");
//: %1 is the value the user typed, %2 says what is wrong with it (such as "expected day, week,
//: month or year"). Keep the names of the spans (day, week, month, year) as they are.
constexpr l10n::Message kInvalidSpan = QT_TRANSLATE_NOOP3("CommandLine", "invalid span '%1': %2", "error");
//: %1 is the window the user typed (such as 09:00-17:30), %2 says what is wrong with it (such as
//: "expected HH:MM-HH:MM, such as 09:00-17:30").
constexpr l10n::Message kInvalidWindow = QT_TRANSLATE_NOOP3("CommandLine", "invalid window '%1': %2", "error");
//: %1 is the days the user typed (such as Mon-Fri), %2 says what is wrong with them (such as
//: "expected days such as Mon-Fri or Sat,Sun").
constexpr l10n::Message kInvalidDays = QT_TRANSLATE_NOOP3("CommandLine", "invalid days '%1': %2", "error");
//: %1 is the day the user typed (such as Mon), %2 says what is wrong with it (such as "expected a
//: day such as Mon, Tue, Wed, Thu, Fri, Sat or Sun").
constexpr l10n::Message kInvalidWeekStart = QT_TRANSLATE_NOOP3("CommandLine", "invalid week start '%1': %2", "error");
//: %1 is the time the user typed (such as 04:00), %2 says what is wrong with it (such as "expected
//: a time HH:MM from 00:00 to 23:59, such as 04:00").
constexpr l10n::Message kInvalidDayStart = QT_TRANSLATE_NOOP3("CommandLine", "invalid day start '%1': %2", "error");
//: Keep --day-start and --window as they are: they are what the user types.
constexpr l10n::Message kDayStartWithWindow
    = QT_TRANSLATE_NOOP3("CommandLine", "--day-start moves the day: it cannot be combined with --window", "error");
//: %1 is the span the user chose: week, month or year. Keep --day-start and --span as they are.
constexpr l10n::Message kDayStartWithSpan
    = QT_TRANSLATE_NOOP3("CommandLine", "--day-start moves the day: it cannot be combined with --span %1", "error");
constexpr l10n::Message kWindowWithSpan
    = QT_TRANSLATE_NOOP3("CommandLine", "--window is a span of its own: it cannot be combined with --span", "error");
constexpr l10n::Message kDaysWithoutWindow
    = QT_TRANSLATE_NOOP3("CommandLine", "--days needs a --window to run on those days", "error");
//: Keep "--span week" as it is: it is what the user types.
constexpr l10n::Message kWeekStartWithoutWeek
    = QT_TRANSLATE_NOOP3("CommandLine", "--week-start needs --span week", "error");
//: Keep the commands in quotes as they are.
constexpr l10n::Message kMissingCommand
    = QT_TRANSLATE_NOOP3("CommandLine", "missing command; try 'solvane status' or 'solvane --help'", "error");
//: Keep the command in quotes as it is.
constexpr l10n::Message kUnknownCommand
    = QT_TRANSLATE_NOOP3("CommandLine", "unknown command '%1'; try 'solvane --help'", "error");

// What is wrong with a value typed: the %2 of the messages above. The same words as
// core::describe gives in English, here for translation.
//: What is wrong with a span typed. Keep the names of the spans as they are.
constexpr l10n::Message kExpectedSpan
    = QT_TRANSLATE_NOOP3("CommandLine", "expected day, week, month or year", "error detail");
//: What is wrong with a window typed. Keep HH:MM-HH:MM and the times as they are.
constexpr l10n::Message kExpectedWindow
    = QT_TRANSLATE_NOOP3("CommandLine", "expected HH:MM-HH:MM, such as 09:00-17:30", "error detail");
//: A window typed whose start and end are the same, such as 09:00-09:00.
constexpr l10n::Message kEmptyWindow
    = QT_TRANSLATE_NOOP3("CommandLine", "the window starts and ends at the same time", "error detail");
//: What is wrong with a day typed. Keep the names of the days as they are: they are what the user
//: types.
constexpr l10n::Message kExpectedWeekday
    = QT_TRANSLATE_NOOP3("CommandLine", "expected a day such as Mon, Tue, Wed, Thu, Fri, Sat or Sun", "error detail");
//: What is wrong with days typed. Keep Mon-Fri and Sat,Sun as they are: they are what the user
//: types.
constexpr l10n::Message kExpectedWeekdays
    = QT_TRANSLATE_NOOP3("CommandLine", "expected days such as Mon-Fri or Sat,Sun", "error detail");
//: What is wrong with a time typed. Keep HH:MM and the times as they are.
constexpr l10n::Message kExpectedWallTime
    = QT_TRANSLATE_NOOP3("CommandLine", "expected a time HH:MM from 00:00 to 23:59, such as 04:00", "error detail");

const l10n::Message& detailOf(core::ParseError error)
{
    switch (error) {
    case core::ParseError::expectedSpan:
        return kExpectedSpan;
    case core::ParseError::expectedWindow:
        return kExpectedWindow;
    case core::ParseError::emptyWindow:
        return kEmptyWindow;
    case core::ParseError::expectedWeekday:
        return kExpectedWeekday;
    case core::ParseError::expectedWeekdays:
        return kExpectedWeekdays;
    case core::ParseError::expectedWallTime:
        return kExpectedWallTime;
    }
    return kExpectedWindow;
}

// What is wrong with an instant typed: the %1 of kInvalidAt. %1 is the instant the user typed.
//: Keep @SECONDS and the instant as they are: they are what the user types.
constexpr l10n::Message kNotSeconds = QT_TRANSLATE_NOOP3("CommandLine",
    "'%1' is not a number of seconds: expected @SECONDS or an ISO 8601 date and time with an offset, such as "
    "2026-12-18T09:30:00+01:00",
    "error detail");
constexpr l10n::Message kNotFinite
    = QT_TRANSLATE_NOOP3("CommandLine", "'%1' is not a finite number of seconds", "error detail");
constexpr l10n::Message kOutOfRange = QT_TRANSLATE_NOOP3(
    "CommandLine", "'%1' is outside the supported range: the years 0000 to 9999, in UTC", "error detail");
//: %2 is one of the reasons that follow it, such as "the month must be 01 to 12".
constexpr l10n::Message kNotAnInstant
    = QT_TRANSLATE_NOOP3("CommandLine", "'%1' is not a valid instant: %2", "error detail");
//: Why a text is not an instant, after "'...' is not a valid instant: ". Keep @SECONDS and the
//: instant as they are.
constexpr l10n::Message kExpectedInstant = QT_TRANSLATE_NOOP3("CommandLine",
    "expected @SECONDS or an ISO 8601 date and time with an offset, such as 2026-12-18T09:30:00+01:00", "error detail");
constexpr l10n::Message kSecondsDigits
    = QT_TRANSLATE_NOOP3("CommandLine", "the seconds need two digits", "error detail");
constexpr l10n::Message kFractionDigits
    = QT_TRANSLATE_NOOP3("CommandLine", "a decimal sign must be followed by digits", "error detail");
constexpr l10n::Message kOffsetHours
    = QT_TRANSLATE_NOOP3("CommandLine", "the offset needs two digits of hours, such as +01:00", "error detail");
constexpr l10n::Message kOffsetMinutes
    = QT_TRANSLATE_NOOP3("CommandLine", "the offset's minutes need two digits, such as +05:30", "error detail");
//: Keep the instants and Z as they are.
constexpr l10n::Message kOffsetRequired = QT_TRANSLATE_NOOP3("CommandLine",
    "an offset from UTC or Z is required, such as 2026-12-18T09:30:00+01:00 or 2026-12-18T08:30:00Z", "error detail");
constexpr l10n::Message kTextAfterOffset
    = QT_TRANSLATE_NOOP3("CommandLine", "unexpected text after the offset", "error detail");
constexpr l10n::Message kMonthRange = QT_TRANSLATE_NOOP3("CommandLine", "the month must be 01 to 12", "error detail");
constexpr l10n::Message kDayOfMonth
    = QT_TRANSLATE_NOOP3("CommandLine", "that day does not exist in that month", "error detail");
constexpr l10n::Message kTimeOfDay
    = QT_TRANSLATE_NOOP3("CommandLine", "the time of day must be 00:00:00 to 23:59:59", "error detail");
constexpr l10n::Message kOffsetRange
    = QT_TRANSLATE_NOOP3("CommandLine", "the offset must be within ±23:59", "error detail");

/// The reason after kNotAnInstant, for the errors that take one.
const l10n::Message* reasonOf(InstantError error)
{
    switch (error) {
    case InstantError::notSeconds:
    case InstantError::notFinite:
    case InstantError::outOfRange:
        return nullptr;
    case InstantError::expectedInstant:
        return &kExpectedInstant;
    case InstantError::secondsDigits:
        return &kSecondsDigits;
    case InstantError::fractionDigits:
        return &kFractionDigits;
    case InstantError::offsetHours:
        return &kOffsetHours;
    case InstantError::offsetMinutes:
        return &kOffsetMinutes;
    case InstantError::offsetRequired:
        return &kOffsetRequired;
    case InstantError::textAfterOffset:
        return &kTextAfterOffset;
    case InstantError::monthRange:
        return &kMonthRange;
    case InstantError::dayOfMonth:
        return &kDayOfMonth;
    case InstantError::timeOfDay:
        return &kTimeOfDay;
    case InstantError::offsetRange:
        return &kOffsetRange;
    }
    return &kExpectedInstant;
}

struct StatusOptions {
    StatusFormat format = StatusFormat::Text;
    std::optional<core::Instant> at;
    /// --at as typed, for the message that refuses it.
    std::string_view atText;
    std::optional<platform::TimeZone> zone;
    std::optional<core::Span> span;
    LineForm form = LineForm::span;
    bool watch = false;
};

/// Either options to run with, or an exit status to end with now (help, version, an error).
struct Parsed {
    // When this is empty the command is over and `exitStatus` holds the result; otherwise run()
    // does not look at `exitStatus`.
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
                m_err << "solvane: " << tr(kNoWatch) << '\n';
                return kFailure;
            }
            return m_context.watch(options.format, options.zone, options.span, options.form, m_context.program,
                m_context.messages, m_out, m_err);
        }
        const core::Instant instant = options.at ? *options.at : m_context.now();
        const platform::TimeZone zone = options.zone ? *options.zone : platform::currentTimeZone(m_context.zoneSources);
        const platform::ZoneCalendar calendar(zone);
        // Near the ends of the years placed, a span may reach past them: its bounds are not
        // known, and the snapshot collapses onto the instant. That is no answer.
        const auto unplaced = [&](core::Instant start, core::Instant end) {
            if (!options.at || start < end) {
                return false;
            }
            m_err << "solvane: " << tr(kInvalidAt, detail(InstantError::outOfRange, options.atText)) << '\n';
            return true;
        };
        if (options.span) {
            const core::SpanSnapshot snapshot(instant, calendar, *options.span);
            if (unplaced(snapshot.start(), snapshot.end())) {
                return kUsage;
            }
            return write(statusLine(options.form, options.format, snapshot, instant, zone.name(), m_context.program,
                             m_context.messages)
                + '\n');
        }
        const core::DaySnapshot snapshot(instant, calendar);
        if (unplaced(snapshot.start(), snapshot.end())) {
            return kUsage;
        }
        return write(
            statusLine(options.format, snapshot, instant, zone.name(), m_context.program, m_context.messages) + '\n');
    }

private:
    /// `message` in the user's language, with `%1` replaced by `argument` and `%2` by `detail`.
    [[nodiscard]] std::string tr(
        const l10n::Message& message, std::string_view argument = {}, std::string_view detail = {}) const
    {
        return l10n::withArguments(m_context.messages.translate(message), {argument, detail});
    }

    /// What is wrong with a value typed, in the user's language.
    [[nodiscard]] std::string detail(core::ParseError error) const
    {
        return m_context.messages.translate(detailOf(error));
    }

    /// What is wrong with the instant `text` typed, in the user's language.
    [[nodiscard]] std::string detail(InstantError error, std::string_view text) const
    {
        const l10n::Message* reason = reasonOf(error);
        const l10n::Message& pattern = reason != nullptr ? kNotAnInstant
            : error == InstantError::notSeconds          ? kNotSeconds
            : error == InstantError::notFinite           ? kNotFinite
                                                         : kOutOfRange;
        return tr(pattern, shown(text), reason != nullptr ? m_context.messages.translate(*reason) : std::string());
    }

    // Returns the status as well as printing, so that parse can report an error and end in one
    // expression.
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
            m_err << "solvane: " << tr(kWriteError) << '\n';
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
        std::optional<int> dayStart;
        for (std::size_t i = 0; i < args.size(); ++i) {
            std::string_view arg = args[i];
            if (arg == "--help") {
                return {std::nullopt, write(m_context.messages.translate(kHelp))};
            }
            if (arg == "--version") {
                return {std::nullopt, write("solvane " + std::string(core::kVersion) + '\n')};
            }
            if (!arg.starts_with("--") || arg == "--") {
                return {std::nullopt, usageError(tr(kUnexpectedArgument, shown(arg)))};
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
                && name != "--days" && name != "--week-start" && name != "--day-start") {
                return {std::nullopt, usageError(tr(kUnrecognizedOption, shown(name)))};
            }
            if (!value) {
                if (i + 1 == args.size()) {
                    return {std::nullopt, usageError(tr(kRequiresArgument, name))};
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
                    return {std::nullopt, usageError(tr(kInvalidFormat, shown(*value)))};
                }
            } else if (name == "--span") {
                const auto kind = core::parseSpanKind(*value);
                if (const auto* error = std::get_if<core::ParseError>(&kind)) {
                    return {std::nullopt, usageError(tr(kInvalidSpan, shown(*value), detail(*error)))};
                }
                spanKind = std::get<core::Span::Kind>(kind);
            } else if (name == "--window") {
                const auto parsedWindow = core::parseWindow(*value);
                if (const auto* error = std::get_if<core::ParseError>(&parsedWindow)) {
                    return {std::nullopt, usageError(tr(kInvalidWindow, shown(*value), detail(*error)))};
                }
                window = std::get<core::DailyWindow>(parsedWindow);
            } else if (name == "--days") {
                const auto parsedDays = core::parseWeekdays(*value);
                if (const auto* error = std::get_if<core::ParseError>(&parsedDays)) {
                    return {std::nullopt, usageError(tr(kInvalidDays, shown(*value), detail(*error)))};
                }
                days = std::get<core::WeekdaySet>(parsedDays);
            } else if (name == "--week-start") {
                const auto day = core::parseWeekday(*value);
                if (const auto* error = std::get_if<core::ParseError>(&day)) {
                    return {std::nullopt, usageError(tr(kInvalidWeekStart, shown(*value), detail(*error)))};
                }
                weekStart = std::get<core::Weekday>(day);
            } else if (name == "--day-start") {
                const auto minute = core::parseWallTime(*value);
                if (const auto* error = std::get_if<core::ParseError>(&minute)) {
                    return {std::nullopt, usageError(tr(kInvalidDayStart, shown(*value), detail(*error)))};
                }
                dayStart = std::get<int>(minute);
            } else if (name == "--at") {
                const auto instant = parseInstant(*value);
                if (const auto* error = std::get_if<InstantError>(&instant)) {
                    return {std::nullopt, usageError(tr(kInvalidAt, detail(*error, *value)))};
                }
                options.at = std::get<core::Instant>(instant);
                options.atText = *value;
            } else {
                if (value->empty()) {
                    return {std::nullopt, usageError(tr(kTzNeedsName))};
                }
                options.zone = platform::TimeZone::named(*value);
                if (!options.zone) {
                    return {std::nullopt, usageError(tr(kUnknownZone, shown(*value)))};
                }
            }
        }
        if (options.watch && options.at) {
            return {std::nullopt, usageError(tr(kWatchWithAt))};
        }
        if (window && spanKind) {
            return {std::nullopt, usageError(tr(kWindowWithSpan))};
        }
        if (days && !window) {
            return {std::nullopt, usageError(tr(kDaysWithoutWindow))};
        }
        if (weekStart && spanKind != core::Span::Kind::week) {
            return {std::nullopt, usageError(tr(kWeekStartWithoutWeek))};
        }
        if (dayStart && window) {
            return {std::nullopt, usageError(tr(kDayStartWithWindow))};
        }
        if (dayStart && spanKind && *spanKind != core::Span::Kind::day) {
            return {std::nullopt, usageError(tr(kDayStartWithSpan, core::spanName(*spanKind)))};
        }
        if (window) {
            options.span = core::Span{core::Span::Kind::window, *window};
            options.span->window.days = days.value_or(core::kEveryDay);
        } else if (spanKind || dayStart) {
            options.span.emplace();
            options.span->kind = spanKind.value_or(core::Span::Kind::day);
            options.span->dayStartMinute = dayStart.value_or(0);
            // Without --span, the day keeps the day's line.
            options.form = spanKind ? LineForm::span : LineForm::day;
            if (options.span->kind == core::Span::Kind::week) {
                options.span->weekStart = weekStart ? *weekStart
                    : m_context.firstWeekday        ? m_context.firstWeekday()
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
        err << "solvane: " << context.messages.translate(kMissingCommand) << '\n';
        return kUsage;
    }
    const std::string_view command = args.front();
    if (command == "status") {
        return StatusCommand(context, out, err).run(args.subspan(1));
    }
    if (command == "--help" || command == "--version") {
        return StatusCommand(context, out, err).run(args);
    }
    err << "solvane: " << l10n::withArguments(context.messages.translate(kUnknownCommand), {shown(command)}) << '\n';
    return kUsage;
}

} // namespace solvane::cli
