// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "panel/strip/PanelInk.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace solvane::panel {

namespace {
// Picks a light or a dark ink from what is known of the panel, and computes the WCAG luminance and
// contrast that measured colours are judged by. chooseInk() goes down the evidence in a fixed
// order and returns at the first piece that decides. Colours go through inkAgainst(), which
// compares the contrastRatio() of both inks; scheme values go through inkForScheme(), whose empty
// result passes the choice on.
double linearChannel(double encoded)
{
    // The sRGB transfer curve, with WCAG 2's threshold.
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}
} // namespace

bool isSettingWord(std::string_view text, std::string_view lowerCaseWord)
{
    // The cast matters: std::isspace is undefined for a negative char, which a non-ASCII byte is
    // where char is signed.
    const auto blank = [](char character) { return std::isspace(static_cast<unsigned char>(character)) != 0; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    // With both ends given, texts of different lengths are unequal, so "lighter" is not "light".
    // Only the left side is lowered: a word passed with capitals would never match.
    return std::equal(text.begin(), text.end(), lowerCaseWord.begin(), lowerCaseWord.end(), [](char left, char right) {
        return std::tolower(static_cast<unsigned char>(left)) == static_cast<unsigned char>(right);
    });
}

GlyphSetting glyphSettingFromText(std::string_view text)
{
    if (isSettingWord(text, "light")) {
        return GlyphSetting::light;
    }
    if (isSettingWord(text, "dark")) {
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

namespace {
QColor inkAgainst(const QColor& background)
{
    // A tie goes to dark. Grey 128 has a luminance of about 0.216: white reaches 1.05 / 0.266 =
    // 3.9, black 0.266 / 0.05 = 5.3, so the ink is dark.
    return contrastRatio(lightInk(), background) > contrastRatio(darkInk(), background) ? lightInk() : darkInk();
}

std::optional<QColor> inkForScheme(platform::ColorScheme scheme)
{
    switch (scheme) {
    case platform::ColorScheme::preferDark:
        return lightInk();
    case platform::ColorScheme::preferLight:
        return darkInk();
    case platform::ColorScheme::unknown:
        break;
    }
    return std::nullopt;
}
} // namespace

InkChoice chooseInk(const InkEvidence& evidence)
{
    switch (evidence.glyph) {
    case GlyphSetting::light:
        return {lightInk(), InkReason::setting};
    case GlyphSetting::dark:
        return {darkInk(), InkReason::setting};
    case GlyphSetting::automatic:
        break;
    }
    // A partly transparent background still decides, and is weighed as if it were opaque, since
    // the luminance ignores alpha.
    if (const auto& background = evidence.panelBackground;
        background && background->isValid() && background->alpha() > 0) {
        return {inkAgainst(*background), InkReason::panelBackground};
    }
    if (const auto& foreground = evidence.trayForeground; foreground && foreground->isValid()) {
        // The ink that the tray's own foreground is closer to: it is what the tray draws on its panel.
        return {inkAgainst(*foreground) == lightInk() ? darkInk() : lightInk(), InkReason::trayForeground};
    }
    if (const auto ink = inkForScheme(evidence.portalScheme)) {
        return {*ink, InkReason::portalScheme};
    }
    // Only a dark name decides here; any other leaves the choice to KDE's scheme.
    if (evidence.gtkThemeName && isDarkThemeName(*evidence.gtkThemeName)) {
        return {lightInk(), InkReason::gtkTheme};
    }
    if (const auto ink = inkForScheme(evidence.kdeScheme)) {
        return {*ink, InkReason::kdeScheme};
    }
    return {lightInk(), InkReason::fallback};
}

bool isDarkThemeName(const QString& name)
{
    return platform::isDarkGtkThemeName(name);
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
    // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace solvane::panel
