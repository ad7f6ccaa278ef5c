// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/NotificationSettings.h"
#include "core/PreferenceStore.h"
#include "core/Span.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvane::core {

/// What the panel item and the popover measure, and how, as the user chose it, with the moments
/// of it that are notified. Each field is one key of the preference store, or two for the work day
/// and three for the notifications.
struct ProgressSettings {
    static constexpr std::string_view kSpanKey = "span";
    static constexpr std::string_view kWindowKey = "dayWindow";
    static constexpr std::string_view kWindowDaysKey = "dayWindowDays";
    static constexpr std::string_view kDayStartKey = "dayStart";
    static constexpr std::string_view kCountKey = "count";
    static constexpr std::string_view kAlsoShowKey = "alsoShow";
    /// The popover has room for this many rows besides its main content.
    static constexpr std::size_t kMaxAlsoShown = 3;

    /// What the panel item follows ("span": day, window, week, month, year).
    Span::Kind follow = Span::Kind::day;
    /// The work day ("dayWindow" and "dayWindowDays"); a window followed without one is the day.
    std::optional<DailyWindow> workDay;
    /// When the day starts ("dayStart", HH:MM), in minutes past midnight.
    int dayStartMinute = 0;
    /// Whether the numbers and the strip count the part gone or the part left ("count").
    Count count = Count::elapsed;
    /// The further spans the popover shows as rows ("alsoShow", a comma list of span names), in
    /// the order given: at most kMaxAlsoShown, each once.
    std::vector<Span::Kind> alsoShow;
    /// The moments of the followed span that the desktop is told of ("notifyBeforeEnd",
    /// "notifyAt", "notifyAtStart").
    NotificationSettings notify;

    friend bool operator==(const ProgressSettings&, const ProgressSettings&) = default;
};

/// A stored value that is not one of its key's: the key, the value as stored, and why.
struct SettingWarning {
    std::string key;
    std::string value;
    /// Nothing where the reason is not one of parsing (a key that needs another).
    std::optional<ParseError> error;
    /// The English words for the reason, such as "dayWindowDays needs a dayWindow".
    std::string reason;

    friend bool operator==(const SettingWarning&, const SettingWarning&) = default;
};

struct ReadProgressSettings {
    ProgressSettings settings;
    /// One for each key whose value is not one of its values; that key reads as its default.
    std::vector<SettingWarning> warnings;
};

/// The settings as the store holds them. Absent keys read as their defaults, silently; a key with a
/// value that is not one of its own reads as its default too, with a warning. Values are read
/// with surrounding white space trimmed.
[[nodiscard]] ReadProgressSettings readProgressSettings(const PreferenceStore& store);

/// Writes the keys whose value differs between `before` and `after`, and only those: a key the
/// user wrote by hand, even a bad one, stays as written until its own setting changes. A default
/// value removes its key (no work day removes both of its keys; every day removes the days).
void writeProgressSettings(PreferenceStore& store, const ProgressSettings& before, const ProgressSettings& after);

/// The span that `kind` names under `settings`: the day with its start, the work day with its
/// window (the day when there is none), the week from `weekStart`, the month or the year.
[[nodiscard]] Span spanOf(Span::Kind kind, const ProgressSettings& settings, Weekday weekStart);

/// The span the panel item follows: spanOf(settings.follow, ...).
[[nodiscard]] Span followedSpan(const ProgressSettings& settings, Weekday weekStart);

/// "day", "window", "week", "month" or "year" as the settings write them, with "window" among
/// them (the command line takes a window as its own option).
[[nodiscard]] std::optional<Span::Kind> settingsSpanKind(std::string_view text);

} // namespace solvane::core
