// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "panel/PanelSurroundings.h"

#include <memory>

namespace solvane::panel {

/// The panel's surroundings as X11 shows them; null when the application does not run on X11.
[[nodiscard]] std::unique_ptr<PanelSurroundings> x11PanelSurroundings();

} // namespace solvane::panel
