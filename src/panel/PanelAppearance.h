// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "panel/PanelHost.h"
#include "panel/strip/PanelInk.h"

#include <QString>

#include <optional>

namespace solvane::panel {

/// What the item's images are drawn for: the panel they are shown on and the user's settings. Hosts
/// recolour the symbolic SVG themselves, but a pixmap carries its own ink, which must stand out from
/// the panel behind it.
struct PanelAppearance {
    InkEvidence ink;
    /// The settings file's "panelShape".
    ShapeSetting shape = ShapeSetting::automatic;
    /// The host that shows the item.
    HostTraits host;
    /// Device pixels per point of the screen the panel is on: the scale of the one pixmap that a
    /// host drawing only the largest, or scaling it to its icon height, gets, and whether a host
    /// picking among sizes gets 3× ones too.
    double deviceScale = 1;

    friend bool operator==(const PanelAppearance&, const PanelAppearance&) = default;
};

} // namespace solvane::panel
