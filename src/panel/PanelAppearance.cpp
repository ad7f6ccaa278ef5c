// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "panel/PanelAppearance.h"

namespace solvane::panel {

// Maps the platform's colour scheme onto the panel's own enum case by case; a value outside the
// named cases also ends up as unknown.
ColorScheme schemeOf(platform::ColorScheme desktopScheme)
{
    switch (desktopScheme) {
    case platform::ColorScheme::preferDark:
        return ColorScheme::preferDark;
    case platform::ColorScheme::preferLight:
        return ColorScheme::preferLight;
    case platform::ColorScheme::unknown:
        break;
    }
    return ColorScheme::unknown;
}

} // namespace solvane::panel
