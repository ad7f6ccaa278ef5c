// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "panel/PanelSurroundings.h"

#include <memory>

namespace solvane::panel {

/// The panel's surroundings as X11 shows them; null when the application does not run on X11. The
/// first look at the screen's edge and at the tray's colours is taken from here on, on a thread of
/// its own, and given to the first question of each kind (the edge's only to one about the edge);
/// every other answer is read when asked.
[[nodiscard]] std::unique_ptr<PanelSurroundings> x11PanelSurroundings();

} // namespace solvane::panel
