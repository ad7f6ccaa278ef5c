// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "panel/PanelHost.h"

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
    KnownHost{"waybar", {PanelShape::wide, false, false, 16, false}},
    KnownHost{"gnome-shell", {PanelShape::square, true, false, 0, false}},
    KnownHost{"plasmashell", {PanelShape::square, false, true, 0, false}},
    KnownHost{"kded5", {PanelShape::square, false, true, 0, false}},
    KnownHost{"kded6", {PanelShape::square, false, true, 0, false}},
    KnownHost{"xfce4-panel", {PanelShape::square, false, false, 0, true}},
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
    return {};
}

PanelShape shapeFor(ShapeSetting setting, const HostTraits& host)
{
    switch (setting) {
    case ShapeSetting::wide:
        return PanelShape::wide;
    case ShapeSetting::square:
        return PanelShape::square;
    case ShapeSetting::automatic:
        break;
    }
    return host.shape;
}

} // namespace solvane::panel
