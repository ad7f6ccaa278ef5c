// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "cli/StatusReport.h"

#include "cli/Genmon.h"
#include "cli/Json.h"
#include "core/StatusText.h"
#include "core/UpdateSchedule.h"
#include "l10n/DayTexts.h"
#include "l10n/SpanTexts.h"

#include <algorithm>
#include <span>
#include <vector>

namespace solvane::cli {

std::string statusLine(StatusFormat format, const core::DaySnapshot& snapshot, core::Instant instant,
    const std::string& zone, const std::string& program, const l10n::Translator& translator)
{
    const std::string remaining = snapshot.remainingText();
    const core::RemainingTime remainingTime = core::remainingTime(snapshot.remainingMinutes());
    switch (format) {
    case StatusFormat::Text:
        return l10n::tooltipText(translator, snapshot.percentage(), remainingTime);
    case StatusFormat::Json: {
        // What the clock would sleep for in the panel's cadence, had it just stored this snapshot.
        const auto next = core::nextUpdate(snapshot, instant, /*visible=*/false);
        return JsonObject{}
            .add("start", snapshot.start())
            .add("end", snapshot.end())
            .add("fraction", snapshot.fraction())
            .add("percentage", snapshot.percentage())
            .add("remainingMinutes", snapshot.remainingMinutes())
            .add("remainingText", remaining)
            .add("nextUpdateIn", next.interval)
            .add("zone", zone)
            .text();
    }
    case StatusFormat::Waybar:
        return JsonObject{}
            .add("text", std::to_string(snapshot.percentage()) + "%")
            .add("tooltip", core::tooltipText(snapshot.percentage(), remaining))
            .add("percentage", snapshot.percentage())
            .add("class", "solvane")
            .text();
    case StatusFormat::Genmon: {
        // Read by people in the panel: in their language, with the plugin's bar as a plain number.
        const std::string percent = std::to_string(snapshot.percentage());
        std::string block = "<txt>" + markupEscaped(l10n::percentageText(translator, snapshot.percentage()))
            + "</txt><bar>" + percent + "</bar><tool>"
            + markupEscaped(l10n::tooltipText(translator, snapshot.percentage(), remainingTime)) + "</tool>";
        // <txtclick> makes the text a button. The plugin reads <click> only beside an <img>, which a
        // script that wraps this output may add.
        if (const auto command = genmonCommand(program)) {
            block += "<txtclick>" + *command + "</txtclick><click>" + *command + "</click>";
        }
        return block;
    }
    }
    return {};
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
        const auto next = core::nextUpdate(snapshot, instant, /*visible=*/false);
        return JsonObject{}
            .add("start", snapshot.start())
            .add("end", snapshot.end())
            .add("fraction", snapshot.fraction())
            .add("percentage", snapshot.percentage())
            .add("remainingMinutes", snapshot.remainingMinutes())
            .add("remainingText", core::spanRemainingText(snapshot))
            .add("nextUpdateIn", next.interval)
            .add("zone", zone)
            .add("span", core::spanName(snapshot.kind()))
            .add("state", state)
            .add("stateEndsIn", snapshot.stateEnds() - instant)
            .text();
    }
    case StatusFormat::Waybar: {
        const std::vector<std::string> classes{"solvane", state, quarterClass(snapshot.percentage())};
        return JsonObject{}
            .add("text", off ? std::string("off") : std::to_string(snapshot.percentage()) + "%")
            .add("tooltip", core::spanTooltipText(snapshot))
            .add("percentage", snapshot.percentage())
            .add("class", std::span<const std::string>(classes))
            .text();
    }
    case StatusFormat::Genmon: {
        // Read by people in the panel, as the day's: in their language, the bar a plain number.
        const std::string shortText
            = off ? l10n::offText(translator) : l10n::percentageText(translator, snapshot.percentage());
        std::string block = "<txt>" + markupEscaped(shortText) + "</txt><bar>" + std::to_string(snapshot.percentage())
            + "</bar><tool>" + markupEscaped(l10n::spanTooltipText(translator, snapshot)) + "</tool>";
        if (const auto command = genmonCommand(program)) {
            block += "<txtclick>" + *command + "</txtclick><click>" + *command + "</click>";
        }
        return block;
    }
    }
    return {};
}

} // namespace solvane::cli
