// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "panel/PanelHost.h"

#include "core/Shown.h"
#include "panel/strip/PanelInk.h"

#include <array>

namespace solvane::panel {

namespace {
struct KnownHost {
    std::string_view process;
    HostTraits traits;
};

// Measured: waybar keeps a pixmap's aspect, takes the largest by area and scales it to its icon
// size (16 by default), bilinearly: only a pixmap exactly that high stays crisp; and it prefers a
// named SVG, which it blurs. By their code: Plasma
// (its watcher lives in kded) fits items into square cells and recolours symbolic SVGs; GNOME
// Shell's AppIndicator extension shows an item's label as panel text; xfce4-panel's tray squares
// items (measured at 16 to 24 pixels) and draws the largest pixmap by area, scaled down to its
// cell, whatever the others.
constexpr std::array kKnownHosts{
    KnownHost{"waybar", {.shape = PanelShape::wide, .iconHeight = 16}},
    KnownHost{"gnome-shell", {.shape = PanelShape::square, .drawsLabel = true, .squaresItems = true}},
    KnownHost{"plasmashell", {.shape = PanelShape::square, .recoloursSymbolic = true, .squaresItems = true}},
    KnownHost{"kded5", {.shape = PanelShape::square, .recoloursSymbolic = true, .squaresItems = true}},
    KnownHost{"kded6", {.shape = PanelShape::square, .recoloursSymbolic = true, .squaresItems = true}},
    KnownHost{"xfce4-panel", {.shape = PanelShape::square, .largestOnly = true, .squaresItems = true}},
};
} // namespace

ShapeSetting shapeSettingFromText(std::string_view text)
{
    if (isSettingWord(text, "wide")) {
        return ShapeSetting::wide;
    }
    if (isSettingWord(text, "square")) {
        return ShapeSetting::square;
    }
    return ShapeSetting::automatic;
}

HostTraits hostTraitsOf(std::string_view processName)
{
    // xfce4-panel runs its tray plugin in a process of its own, named after the plugin's number.
    if (processName.starts_with("panel-") && processName.ends_with("-systray")) {
        processName = "xfce4-panel";
    }
    for (const KnownHost& host : kKnownHosts) {
        if (host.process == processName) {
            return host.traits;
        }
    }
    return {};
}

HostTraits xembedTrayTraits()
{
    // An XEmbed tray gives each icon a square socket of its own height.
    return {.shape = PanelShape::square, .squaresItems = true};
}

PanelShape shapeFor(ShapeSetting setting, const HostTraits& host)
{
    switch (setting) {
    case ShapeSetting::wide:
        return host.squaresItems ? PanelShape::square : PanelShape::wide;
    case ShapeSetting::square:
        return PanelShape::square;
    case ShapeSetting::automatic:
        break;
    }
    return host.shape;
}

std::string shapeRefusal(ShapeSetting setting, const HostTraits& host, std::string_view hostName)
{
    if (setting != ShapeSetting::wide || !host.squaresItems) {
        return {};
    }
    // The name is the host process's own choice, and goes to the terminal.
    return (hostName.empty() ? std::string("the panel's tray") : core::shown(hostName))
        + " fits every item into a square cell, where the wide strip would shrink to an unreadable dash; "
          "the square form is drawn";
}

} // namespace solvane::panel
