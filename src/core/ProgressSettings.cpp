// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "core/ProgressSettings.h"

#include <algorithm>
#include <array>

namespace solvane::core {
namespace {

// Reads the progress settings from the preference store, writes changes back to it, and builds
// from them the span to measure. On reading, a Reader trims the stored texts and collects warnings
// while the parsers judge the values; a bad value costs its own setting, not the rest. On writing,
// the settings before and after are compared, and only keys whose setting changed are touched. The
// span functions work on the settings alone, without the store. The array here is the set of kinds
// whose names a stored text may use.
constexpr std::array kKinds{Span::Kind::day, Span::Kind::window, Span::Kind::week, Span::Kind::month, Span::Kind::year};

std::string trimmed(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

// Joins the kinds in the order given, with a comma before every name but the first. The names come
// from spanName, which settingsSpanKind compares with on reading.
std::string formatAlsoShow(const std::vector<Span::Kind>& kinds)
{
    std::string text;
    for (const Span::Kind kind : kinds) {
        text += (text.empty() ? "" : ",") + std::string(spanName(kind));
    }
    return text;
}

/// Reads the store's trimmed values and gathers what is wrong with them.
class Reader {
public:
    // Keeps a reference, so the store has to outlive the reader.
    explicit Reader(const PreferenceStore& store) : m_store(store) { }

    /// The trimmed value of `key`; empty when absent.
    [[nodiscard]] std::string value(std::string_view key) const { return trimmed(m_store.text(key).value_or("")); }

    // `error` is empty where the reason does not come from a ParseError, as with an unknown span
    // name.
    void warn(std::string_view key, std::string value, std::optional<ParseError> error, std::string reason)
    {
        m_warnings.push_back({std::string(key), std::move(value), error, std::move(reason)});
    }
    void warn(std::string_view key, std::string value, ParseError error)
    {
        warn(key, std::move(value), error, std::string(describe(error)));
    }

    // Moves the list out, so it is called once, after the last key has been read.
    std::vector<SettingWarning> take() { return std::move(m_warnings); }

private:
    const PreferenceStore& m_store;
    std::vector<SettingWarning> m_warnings;
};

} // namespace

// Matches the exact name, case included, and does not trim: callers pass text that is trimmed
// already.
std::optional<Span::Kind> settingsSpanKind(std::string_view text)
{
    for (const Span::Kind kind : kKinds) {
        if (text == spanName(kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

// An absent or blank key leaves the field as ProgressSettings initialises it, without a warning. A
// text that cannot be used does the same but adds one.
ReadProgressSettings readProgressSettings(const PreferenceStore& store)
{
    Reader reader(store);
    ProgressSettings settings;

    if (const std::string text = reader.value(ProgressSettings::kSpanKey); !text.empty()) {
        if (const auto kind = settingsSpanKind(text)) {
            settings.follow = *kind;
        } else {
            reader.warn(ProgressSettings::kSpanKey, text, std::nullopt, "expected day, window, week, month or year");
        }
    }

    const std::string window = reader.value(ProgressSettings::kWindowKey);
    // Read together with the hours because the days have no place of their own in the settings:
    // they are a part of the work day.
    const std::string days = reader.value(ProgressSettings::kWindowDaysKey);
    if (!window.empty()) {
        const auto parsed = parseWindow(window);
        if (const auto* error = std::get_if<ParseError>(&parsed)) {
            reader.warn(ProgressSettings::kWindowKey, window, *error);
        } else {
            // Starts with the days that parseWindow gave. They stay when the days key is blank or
            // cannot be parsed, so a bad days text does not cost the hours.
            DailyWindow workDay = std::get<DailyWindow>(parsed);
            if (!days.empty()) {
                const auto parsedDays = parseWeekdays(days);
                if (const auto* daysError = std::get_if<ParseError>(&parsedDays)) {
                    reader.warn(ProgressSettings::kWindowDaysKey, days, *daysError);
                } else {
                    workDay.days = std::get<WeekdaySet>(parsedDays);
                }
            }
            settings.workDay = workDay;
        }
    } else if (!days.empty()) {
        reader.warn(ProgressSettings::kWindowDaysKey, days, std::nullopt, "dayWindowDays needs a dayWindow");
    }

    if (const std::string text = reader.value(ProgressSettings::kDayStartKey); !text.empty()) {
        const auto parsed = parseWallTime(text);
        if (const auto* error = std::get_if<ParseError>(&parsed)) {
            reader.warn(ProgressSettings::kDayStartKey, text, *error);
        } else {
            settings.dayStartMinute = std::get<int>(parsed);
        }
    }

    if (const std::string text = reader.value(ProgressSettings::kCountKey); text == "left") {
        settings.count = Count::left;
    } else if (!text.empty() && text != "elapsed") {
        reader.warn(ProgressSettings::kCountKey, text, std::nullopt, "expected elapsed or left");
    }

    if (const std::string text = reader.value(ProgressSettings::kAlsoShowKey); !text.empty()) {
        // A view into `text`, which lives until the end of this if statement; the names are
        // compared in place and no view is kept.
        std::string_view rest = text;
        std::vector<Span::Kind> kinds;
        bool bad = false;
        while (true) {
            const auto comma = rest.find(',');
            const std::string item = trimmed(rest.substr(0, comma));
            if (const auto kind = settingsSpanKind(item)) {
                // A repeated name keeps its first place: "week,day,week" gives week, day. Repeats
                // therefore do not count towards the limit.
                if (std::find(kinds.begin(), kinds.end(), *kind) == kinds.end()) {
                    kinds.push_back(*kind);
                }
            } else if (!item.empty()) {
                // An unknown name makes the whole list unusable, while an empty item, as in
                // "day,,week", is skipped.
                bad = true;
            }
            if (comma == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(comma + 1);
        }
        if (bad) {
            reader.warn(ProgressSettings::kAlsoShowKey, text, std::nullopt,
                "expected up to three of day, window, week, month and year, separated by commas");
        } else if (kinds.size() > ProgressSettings::kMaxAlsoShown) {
            // The first three are shown: the popover has room for no more.
            reader.warn(ProgressSettings::kAlsoShowKey, text, std::nullopt, "only the first three spans are shown");
            // Cuts from the end, so the kinds named first remain.
            kinds.resize(ProgressSettings::kMaxAlsoShown);
        }
        // With a bad name the kinds that were recognised are dropped too, and alsoShow stays as it
        // was initialised.
        if (!bad) {
            settings.alsoShow = std::move(kinds);
        }
    }

    using Notify = NotificationSettings;
    if (const std::string text = reader.value(Notify::kBeforeEndKey); !text.empty()) {
        const auto parsed = parseBeforeEndMinutes(text);
        if (const auto* error = std::get_if<NotificationValueError>(&parsed)) {
            reader.warn(Notify::kBeforeEndKey, text, std::nullopt, error->reason);
        } else {
            settings.notify.beforeEndMinutes = std::get<int>(parsed);
        }
    }
    if (const std::string text = reader.value(Notify::kAtKey); !text.empty()) {
        // Not const, unlike the other results, so that the vector can be moved out below.
        auto parsed = parseMilestones(text);
        if (const auto* error = std::get_if<NotificationValueError>(&parsed)) {
            reader.warn(Notify::kAtKey, text, std::nullopt, error->reason);
        } else {
            settings.notify.milestones = std::move(std::get<std::vector<int>>(parsed));
        }
    }
    // Only these two texts: a boolean stored by the settings store reads back as one of them.
    if (const std::string text = reader.value(Notify::kAtStartKey); text == "true") {
        settings.notify.atStart = true;
    } else if (!text.empty() && text != "false") {
        reader.warn(Notify::kAtStartKey, text, std::nullopt, "expected true or false");
    }

    return {std::move(settings), reader.take()};
}

// `before` should be what the store was last read as or written with, since a key is skipped when
// both sides agree. A stored text that could not be read thus survives a change of some other
// setting. Values that need no key, such as a day start of 0, remove it instead of being written.
void writeProgressSettings(PreferenceStore& store, const ProgressSettings& before, const ProgressSettings& after)
{
    using Key = ProgressSettings;
    if (before.follow != after.follow) {
        store.setText(Key::kSpanKey,
            after.follow == Span::Kind::day ? std::nullopt : std::optional<std::string>(spanName(after.follow)));
    }
    if (before.workDay != after.workDay) {
        // No work day counts as every day, so adding one that runs on every day does not touch the
        // days key.
        const auto days = [](const std::optional<DailyWindow>& window) { return window ? window->days : kEveryDay; };
        const auto hours = [](const std::optional<DailyWindow>& window) {
            return window ? std::optional(std::pair(window->startMinute, window->endMinute)) : std::nullopt;
        };
        // Compared without the days: a change of days alone leaves the stored hours text as it is.
        if (hours(before.workDay) != hours(after.workDay)) {
            store.setText(Key::kWindowKey,
                after.workDay ? std::optional<std::string>(formatWindow(*after.workDay)) : std::nullopt);
        }
        // Removing the work day clears the days key even when both sides count as every day: a
        // text left there without hours would draw a warning at the next read.
        if (days(before.workDay) != days(after.workDay) || !after.workDay) {
            // The mask looks at the weekday bits alone, so other bits in the set make no
            // difference.
            const bool everyDay = !after.workDay || (after.workDay->days & kEveryDay) == kEveryDay;
            store.setText(Key::kWindowDaysKey,
                everyDay ? std::nullopt : std::optional<std::string>(formatWeekdays(after.workDay->days)));
        }
    }
    if (before.dayStartMinute != after.dayStartMinute) {
        store.setText(Key::kDayStartKey,
            after.dayStartMinute == 0 ? std::nullopt
                                      : std::optional<std::string>(formatWallTime(after.dayStartMinute)));
    }
    if (before.count != after.count) {
        // Any count but left is stored as an absent key, which reads back the same as "elapsed".
        store.setText(Key::kCountKey, after.count == Count::left ? std::optional<std::string>("left") : std::nullopt);
    }
    if (before.alsoShow != after.alsoShow) {
        store.setText(Key::kAlsoShowKey,
            after.alsoShow.empty() ? std::nullopt : std::optional<std::string>(formatAlsoShow(after.alsoShow)));
    }
    using Notify = NotificationSettings;
    if (before.notify.beforeEndMinutes != after.notify.beforeEndMinutes) {
        store.setText(Notify::kBeforeEndKey,
            after.notify.beforeEndMinutes == 0
                ? std::nullopt
                : std::optional<std::string>(std::to_string(after.notify.beforeEndMinutes)));
    }
    if (before.notify.milestones != after.notify.milestones) {
        store.setText(Notify::kAtKey,
            after.notify.milestones.empty() ? std::nullopt
                                            : std::optional<std::string>(formatMilestones(after.notify.milestones)));
    }
    if (before.notify.atStart != after.notify.atStart) {
        store.setText(Notify::kAtStartKey, after.notify.atStart ? std::optional<std::string>("true") : std::nullopt);
    }
}

// Fills in just the fields that the kind uses; the others keep the defaults of Span.
Span spanOf(Span::Kind kind, const ProgressSettings& settings, Weekday weekStart)
{
    Span span;
    span.kind = kind;
    switch (kind) {
    case Span::Kind::day:
        span.dayStartMinute = settings.dayStartMinute;
        break;
    case Span::Kind::window:
        if (!settings.workDay) {
            // Without a work day there are no hours to measure, so the day takes its place. The
            // kind returned can therefore differ from the one asked for, and callers should go by
            // span.kind.
            span.kind = Span::Kind::day;
            span.dayStartMinute = settings.dayStartMinute;
        } else {
            span.window = *settings.workDay;
        }
        break;
    case Span::Kind::week:
        // The first day of the week is passed in by the caller, as the settings hold none.
        span.weekStart = weekStart;
        break;
    case Span::Kind::month:
    case Span::Kind::year:
        // Month and year take nothing from the settings, not even the day start.
        break;
    }
    return span;
}

Span followedSpan(const ProgressSettings& settings, Weekday weekStart)
{
    // The fallback in spanOf applies here too: following the window with no work day set gives the
    // day.
    return spanOf(settings.follow, settings, weekStart);
}

} // namespace solvane::core
