// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "cli/StatusReport.h"

#include "cli/Genmon.h"
#include "cli/Json.h"
#include "core/Duration.h"
#include "core/UpdateSchedule.h"
#include "l10n/Catalog.h"
#include "l10n/DayTexts.h"
#include "l10n/SpanTexts.h"

#include <algorithm>
#include <span>
#include <vector>

namespace solvane::cli {

namespace {

/// The members the day's and a span's JSON share, in their order: the bounds, the share gone, the
/// time left, and what the clock would sleep for in the panel's cadence had it just stored this
/// snapshot. The time left is untranslated, for scripts, whatever the language of the other texts.
template <class Snapshot>
JsonObject snapshotMembers(
    const Snapshot& snapshot, std::string_view remainingText, core::Instant instant, const std::string& zone)
{
    const auto next = core::nextUpdate(snapshot, instant, /*visible=*/false);
    JsonObject object;
    object.add("start", snapshot.start())
        .add("end", snapshot.end())
        .add("fraction", snapshot.fraction())
        .add("percentage", snapshot.percentage())
        .add("remainingMinutes", snapshot.remainingMinutes())
        .add("remainingText", remainingText)
        .add("nextUpdateIn", next.interval)
        .add("zone", zone);
    return object;
}

/// The Generic Monitor's block, read by people in the panel: the texts in their language, the
/// plugin's bar as a plain number.
std::string genmonBlock(
    const std::string& shortText, std::int64_t percentage, const std::string& tooltip, const std::string& program)
{
    std::string block = "<txt>" + markupEscaped(shortText) + "</txt><bar>" + std::to_string(percentage) + "</bar><tool>"
        + markupEscaped(tooltip) + "</tool>";
    // <txtclick> makes the text a button. The plugin reads <click> only beside an <img>, which a
    // script that wraps this output may add.
    if (const auto command = genmonCommand(program)) {
        block += "<txtclick>" + *command + "</txtclick><click>" + *command + "</click>";
    }
    return block;
}

} // namespace

namespace {

/// The day's line, for the calendar day or a day from another start time: the same members and
/// texts.
template <class Snapshot>
std::string dayLine(StatusFormat format, const Snapshot& snapshot, core::Instant instant, const std::string& zone,
    const std::string& program, const l10n::Translator& translator)
{
    const core::RemainingTime remainingTime = core::remainingTime(snapshot.remainingMinutes());
    switch (format) {
    case StatusFormat::Text:
        return l10n::tooltipText(translator, snapshot.percentage(), remainingTime);
    case StatusFormat::Json:
        return snapshotMembers(snapshot, l10n::remainingText(l10n::Catalog(), remainingTime), instant, zone).text();
    case StatusFormat::Waybar:
        return JsonObject{}
            .add("text", l10n::percentageText(translator, snapshot.percentage()))
            .add("tooltip", l10n::tooltipText(translator, snapshot.percentage(), remainingTime))
            .add("percentage", snapshot.percentage())
            .add("class", "solvane")
            .text();
    case StatusFormat::Genmon:
        return genmonBlock(l10n::percentageText(translator, snapshot.percentage()), snapshot.percentage(),
            l10n::tooltipText(translator, snapshot.percentage(), remainingTime), program);
    }
    return {};
}

} // namespace

std::string statusLine(StatusFormat format, const core::DaySnapshot& snapshot, core::Instant instant,
    const std::string& zone, const std::string& program, const l10n::Translator& translator)
{
    return dayLine(format, snapshot, instant, zone, program, translator);
}

std::string statusLine(StatusFormat format, const core::SpanSnapshot& snapshot, core::Instant instant,
    const std::string& zone, const std::string& program, const l10n::Translator& translator)
{
    return dayLine(format, snapshot, instant, zone, program, translator);
}

std::string statusLine(LineForm form, StatusFormat format, const core::SpanSnapshot& snapshot, core::Instant instant,
    const std::string& zone, const std::string& program, const l10n::Translator& translator)
{
    return form == LineForm::day ? statusLine(format, snapshot, instant, zone, program, translator)
                                 : spanStatusLine(format, snapshot, instant, zone, program, translator);
}

namespace {

/// "q1" for the first quarter of the span (0–24 %) to "q4" for the last (75 % and over).
std::string quarterClass(std::int64_t percentage)
{
    return "q" + std::to_string(std::min<std::int64_t>(percentage / 25, 3) + 1);
}

} // namespace

std::string spanStatusLine(StatusFormat format, const core::SpanSnapshot& snapshot, core::Instant instant,
    const std::string& zone, const std::string& program, const l10n::Translator& translator)
{
    const bool off = snapshot.state() == core::SpanSnapshot::State::off;
    const std::string state(core::stateName(snapshot.state()));
    switch (format) {
    case StatusFormat::Text:
        return l10n::spanTooltipText(translator, snapshot);
    case StatusFormat::Json: {
        return snapshotMembers(snapshot, l10n::spanRemainingText(l10n::Catalog(), snapshot), instant, zone)
            .add("span", core::spanName(snapshot.kind()))
            .add("state", state)
            .add("stateEndsIn", snapshot.stateEnds() - instant)
            .text();
    }
    case StatusFormat::Waybar: {
        const std::vector<std::string> classes{"solvane", state, quarterClass(snapshot.percentage())};
        return JsonObject{}
            .add("text", off ? l10n::offText(translator) : l10n::percentageText(translator, snapshot.percentage()))
            .add("tooltip", l10n::spanTooltipText(translator, snapshot))
            .add("percentage", snapshot.percentage())
            .add("class", std::span<const std::string>(classes))
            .text();
    }
    case StatusFormat::Genmon:
        return genmonBlock(off ? l10n::offText(translator) : l10n::percentageText(translator, snapshot.percentage()),
            snapshot.percentage(), l10n::spanTooltipText(translator, snapshot), program);
    }
    return {};
}

} // namespace solvane::cli
