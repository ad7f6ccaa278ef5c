// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

namespace solvane::core {

/// The panel item's tooltip: "42% of today · 13h 55m remaining".
[[nodiscard]] std::string tooltipText(std::int64_t percentage, const std::string& remaining);

/// What a screen reader says for the panel item: "Solvane, 42 percent of today elapsed, 13h 55m
/// remaining".
[[nodiscard]] std::string accessibilityLabel(std::int64_t percentage, const std::string& remaining);

/// The accessibility label without the time left: "Solvane, 42 percent of today elapsed". It
/// changes with the percentage only, for a name that panels read again at every change.
[[nodiscard]] std::string itemTitle(std::int64_t percentage);

} // namespace solvane::core
