// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "core/StatusText.h"

namespace solvane::core {

std::string tooltipText(std::int64_t percentage, const std::string& remaining)
{
    return std::to_string(percentage) + "% of today \u00b7 " + remaining;
}

std::string itemTitle(std::int64_t percentage)
{
    return "Solvane, " + std::to_string(percentage) + " percent of today elapsed";
}

std::string accessibilityLabel(std::int64_t percentage, const std::string& remaining)
{
    return itemTitle(percentage) + ", " + remaining;
}

} // namespace solvane::core
