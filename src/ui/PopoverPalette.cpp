// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "ui/PopoverPalette.h"

#include <QColor>

namespace solvane::ui {

namespace {
QPalette fixedPalette(bool light)
{
    // Window and text as the common light and dark desktop themes draw them; links stay readable
    // on either.
    const QColor window = light ? QColor(0xf6, 0xf5, 0xf4) : QColor(0x24, 0x24, 0x24);
    const QColor text = light ? QColor(0x1d, 0x1d, 0x1d) : QColor(0xf2, 0xf2, 0xf2);
    const QColor link = light ? QColor(0x1a, 0x5f, 0xb4) : QColor(0x78, 0xae, 0xed);
    QPalette palette(text, window);
    // Both groups get the same colours, so these roles look alike whether or not the popover has
    // focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, window);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Link, link);
        // The tooltip base is a little lighter than the window in either scheme, which sets a
        // tooltip apart from what lies under it.
        palette.setColor(group, QPalette::ToolTipBase, light ? QColor(0xff, 0xff, 0xff) : QColor(0x30, 0x30, 0x30));
        palette.setColor(group, QPalette::ToolTipText, text);
    }
    return palette;
}
} // namespace

bool isLight(const QPalette& palette)
{
    // Comparing the two colours needs no fixed threshold: fixedPalette(true) has a window of about
    // 0.96 and text of about 0.11, so it is light. Equal lightness counts as dark.
    return palette.color(QPalette::Window).lightnessF() > palette.color(QPalette::WindowText).lightnessF();
}

QPalette popoverPalette(platform::ColorScheme scheme, const QPalette& platformPalette)
{
    // A platform palette that already fits is kept with all its colours. With preferDark, a light
    // platform palette gives way to fixedPalette(false), while a dark one is returned unchanged.
    switch (scheme) {
    case platform::ColorScheme::unknown:
        return platformPalette;
    case platform::ColorScheme::preferLight:
        return isLight(platformPalette) ? platformPalette : fixedPalette(true);
    case platform::ColorScheme::preferDark:
        return isLight(platformPalette) ? fixedPalette(false) : platformPalette;
    }
    // Reached only by a value outside the enumerators, which is treated like unknown.
    return platformPalette;
}

} // namespace solvane::ui
