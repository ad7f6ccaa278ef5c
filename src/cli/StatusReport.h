#pragma once

#include "core/DaySnapshot.h"

#include <string>

namespace solvane::cli {

enum class StatusFormat { Text, Json, Waybar };

/// One line describing `snapshot`, taken at `instant` in the zone named `zone`; no newline.
[[nodiscard]] std::string statusLine(
    StatusFormat format, const core::DaySnapshot& snapshot, core::Instant instant, const std::string& zone);

} // namespace solvane::cli
