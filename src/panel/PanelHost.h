// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace solvane::panel {

/// The two forms of the item: the strip at its own width, or redrawn for a square cell.
enum class PanelShape {
    wide,
    square,
};

/// The settings file's "panelShape".
enum class ShapeSetting {
    automatic,
    wide,
    square,
};

/// "wide" and "square" (any case, surrounding blanks ignored) force that shape; anything else is
/// automatic.
[[nodiscard]] ShapeSetting shapeSettingFromText(std::string_view text);

/// What a panel does with an item's image, as far as the strip is concerned.
struct HostTraits {
    PanelShape shape = PanelShape::square;
    /// Shows the item's label as text beside its image.
    bool drawsLabel = false;
    /// Draws a symbolic SVG named by the item in the panel's own foreground colour.
    bool recoloursSymbolic = false;
    /// Scales the largest pixmap to this height (points), whatever its own: such a host gets one
    /// pixmap, exactly that high. 0: the host picks among sizes.
    int iconHeight = 0;
    /// Draws only the largest pixmap by area, scaled to its cell: such a host gets only that one,
    /// since it would fetch the others at every change only to drop them.
    bool largestOnly = false;
    /// Known to fit every item into a square cell whatever its image's aspect: a wide strip would
    /// be scaled down to the cell's width there (11 × 3 points in a 24-point cell), so it keeps the
    /// square form even when the settings ask for the strip.
    bool squaresItems = false;

    friend bool operator==(const HostTraits&, const HostTraits&) = default;
};

/// The traits of the host whose process is named `processName` (as the kernel has it, at most 15
/// characters). Hosts that keep an image's aspect at bar height get the wide strip; those that fit
/// items into a square cell, and every host we do not know, the square form.
[[nodiscard]] HostTraits hostTraitsOf(std::string_view processName);

/// The traits of an XEmbed tray: a square socket, no labels, pixmaps only.
[[nodiscard]] HostTraits xembedTrayTraits();

/// The shape to draw: the setting's when it forces one the host can show, else the host's.
[[nodiscard]] PanelShape shapeFor(ShapeSetting setting, const HostTraits& host);

/// Why the host does not take the shape the setting forces, as one clause for the settings
/// warning; empty when it takes it. `hostName` names the host in that clause.
[[nodiscard]] std::string shapeRefusal(ShapeSetting setting, const HostTraits& host, std::string_view hostName);

} // namespace solvane::panel
