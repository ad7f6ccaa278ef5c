#include "panel/strip/PanelInk.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace solvane::panel {

namespace {
bool equalsIgnoringCase(std::string_view text, std::string_view lowerCase)
{
    return std::equal(text.begin(), text.end(), lowerCase.begin(), lowerCase.end(), [](char left, char right) {
        return std::tolower(static_cast<unsigned char>(left)) == static_cast<unsigned char>(right);
    });
}

double linearChannel(double encoded)
{
    // The sRGB transfer curve, with WCAG 2's threshold.
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}
} // namespace

GlyphSetting glyphSettingFromText(std::string_view text)
{
    const auto blank = [](char character) { return std::isspace(static_cast<unsigned char>(character)) != 0; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    if (equalsIgnoringCase(text, "light")) {
        return GlyphSetting::light;
    }
    if (equalsIgnoringCase(text, "dark")) {
        return GlyphSetting::dark;
    }
    return GlyphSetting::automatic;
}

QColor lightInk()
{
    return QColor(255, 255, 255);
}

QColor darkInk()
{
    return QColor(0, 0, 0);
}

QColor chooseInk(std::optional<QColor> panelBackground, ColorScheme scheme, GlyphSetting setting)
{
    switch (setting) {
    case GlyphSetting::light:
        return lightInk();
    case GlyphSetting::dark:
        return darkInk();
    case GlyphSetting::automatic:
        break;
    }
    if (panelBackground && panelBackground->isValid() && panelBackground->alpha() > 0) {
        return contrastRatio(lightInk(), *panelBackground) > contrastRatio(darkInk(), *panelBackground) ? lightInk()
                                                                                                        : darkInk();
    }
    return scheme == ColorScheme::preferDark ? lightInk() : darkInk();
}

double relativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF())
        + 0.0722 * linearChannel(rgb.blueF());
}

double contrastRatio(const QColor& first, const QColor& second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace solvane::panel
