// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "ui/PopoverPalette.h"

#include <QColor>

namespace solvane::ui {

namespace {
// Decides which colours the popover is drawn in and returns them as a QPalette, keeping no state
// between calls. The overload that takes all the desktop's answers returns KDE's colours at once
// if it has them. Otherwise it reduces the remaining sources to a single scheme and hands that to
// the other overload. That one measures the platform's palette with isLight and keeps it when it
// agrees with the scheme, falling back to the fixed light or dark palette built here when it does
// not.
QPalette fixedPalette(bool light)
{
    // Window and text as the common light and dark desktop themes draw them; links stay readable
    // on either.
    const QColor window = light ? QColor(0xf6, 0xf5, 0xf4) : QColor(0x24, 0x24, 0x24);
    const QColor text = light ? QColor(0x1d, 0x1d, 0x1d) : QColor(0xf2, 0xf2, 0xf2);
    const QColor link = light ? QColor(0x1a, 0x5f, 0xb4) : QColor(0x78, 0xae, 0xed);
    QPalette palette(text, window);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, window);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Link, link);
        // Tooltips sit a step lighter than the window, 0x30 against 0x24 in the dark palette, so
        // that they stand out from it.
        palette.setColor(group, QPalette::ToolTipBase, light ? QColor(0xff, 0xff, 0xff) : QColor(0x30, 0x30, 0x30));
        palette.setColor(group, QPalette::ToolTipText, text);
    }
    return palette;
}
QColor colourOf(const platform::kdeglobals::Rgb& rgb)
{
    return {rgb.red, rgb.green, rgb.blue};
}
} // namespace

QPalette kdePalette(const platform::kdeglobals::SchemeColors& colors)
{
    QPalette palette(colourOf(colors.windowText), colourOf(colors.window));
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, colourOf(colors.window));
        palette.setColor(group, QPalette::WindowText, colourOf(colors.windowText));
        palette.setColor(group, QPalette::PlaceholderText, colourOf(colors.windowInactiveText));
        palette.setColor(group, QPalette::Base, colourOf(colors.view));
        palette.setColor(group, QPalette::Text, colourOf(colors.viewText));
        palette.setColor(group, QPalette::Button, colourOf(colors.button));
        palette.setColor(group, QPalette::ButtonText, colourOf(colors.buttonText));
        palette.setColor(group, QPalette::Highlight, colourOf(colors.selection));
        palette.setColor(group, QPalette::HighlightedText, colourOf(colors.selectionText));
        palette.setColor(group, QPalette::Link, colourOf(colors.link));
        palette.setColor(group, QPalette::ToolTipBase, colourOf(colors.toolTip));
        palette.setColor(group, QPalette::ToolTipText, colourOf(colors.toolTipText));
    }
    return palette;
}

bool isLight(const QPalette& palette)
{
    // Compares the two colours with each other rather than with a fixed threshold, so mid-toned
    // themes are classed too. A 0x24 window (about 0.14) under 0xf2 text (about 0.95) is dark;
    // equal lightness also counts as dark.
    return palette.color(QPalette::Window).lightnessF() > palette.color(QPalette::WindowText).lightnessF();
}

QPalette popoverPalette(platform::ColorScheme scheme, const QPalette& platformPalette)
{
    switch (scheme) {
    case platform::ColorScheme::unknown:
        return platformPalette;
    case platform::ColorScheme::preferLight:
        return isLight(platformPalette) ? platformPalette : fixedPalette(true);
    case platform::ColorScheme::preferDark:
        return isLight(platformPalette) ? fixedPalette(false) : platformPalette;
    }
    // Reached only when the value matches no case above; it is then treated like unknown.
    return platformPalette;
}

} // namespace solvane::ui

namespace solvane::ui {

QPalette popoverPalette(const DesktopColours& desktop, const QPalette& platformPalette)
{
    if (desktop.kdeColors) {
        // KDE's own scheme is the user's choice of colours, not only of light or dark; the portal
        // (xdg-desktop-portal-kde) derives its scheme from the same file.
        return kdePalette(*desktop.kdeColors);
    }
    platform::ColorScheme scheme = desktop.portalScheme;
    // The optional is tested before it is dereferenced. A dark theme name outranks GNOME's
    // setting, while any other name leaves the scheme unknown, so GNOME's preferDark can still
    // win.
    if (scheme == platform::ColorScheme::unknown && desktop.gtkThemeName
        && platform::isDarkGtkThemeName(*desktop.gtkThemeName)) {
        scheme = platform::ColorScheme::preferDark;
    }
    if (scheme == platform::ColorScheme::unknown) {
        scheme = desktop.gnomeScheme;
    }
    // The first argument's type selects the scheme overload, so this does not recurse. If every
    // source was unknown, platformPalette comes back unchanged.
    return popoverPalette(scheme, platformPalette);
}

} // namespace solvane::ui
