#include "panel/PanelAppearance.h"

namespace solvane::panel {

PanelAppearance appearanceFor(platform::ColorScheme desktopScheme, const std::optional<QString>& panelGlyph)
{
    PanelAppearance appearance;
    switch (desktopScheme) {
    case platform::ColorScheme::preferDark:
        appearance.scheme = ColorScheme::preferDark;
        break;
    case platform::ColorScheme::preferLight:
        appearance.scheme = ColorScheme::preferLight;
        break;
    case platform::ColorScheme::unknown:
        appearance.scheme = ColorScheme::unknown;
        break;
    }
    appearance.glyph = glyphSettingFromText(panelGlyph.value_or(QString()).toStdString());
    return appearance;
}

} // namespace solvane::panel
