// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/desktop/KdeGlobals.h"

#include "platform/posix/RegularFile.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QStringList>

#include <array>

namespace solvane::platform::kdeglobals {

namespace {

/// KConfig puts options in `[$...]` after a group or key name (`[$i]` locks it); they do not
/// change which entry it is. A localised key (`Key[de]`) is a different key.
QByteArrayView withoutOptions(QByteArrayView name)
{
    // Each pass cuts one trailing option, so `Key[$i][$e]` becomes `Key[$i]` and then `Key`. A
    // closing bracket that belongs to no option, as in `[KDE]` or `Key[de]`, has to leave the loop
    // at the break, or it would never end.
    while (name.endsWith(']')) {
        const qsizetype open = name.lastIndexOf(QByteArrayView("[$"));
        if (open < 0) {
            break;
        }
        name = name.first(open).trimmed();
    }
    return name;
}

} // namespace

// Reads to the end instead of returning at the first match, which is what lets a later entry win,
// also when the group is opened a second time further down. `Key=` yields an empty value, which
// differs from the nothing of an absent key.
std::optional<QByteArray> entry(QByteArrayView contents, QByteArrayView group, QByteArrayView key)
{
    std::optional<QByteArray> found;
    bool inGroup = false;
    qsizetype begin = 0;
    while (begin < contents.size()) {
        qsizetype end = contents.indexOf('\n', begin);
        // The last line may lack its newline; `begin` then lands one past the end, which ends the
        // loop.
        if (end < 0) {
            end = contents.size();
        }
        const QByteArrayView line = contents.sliced(begin, end - begin).trimmed();
        begin = end + 1;
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        if (line.startsWith('[')) {
            // A nested group (`[KDE][Sub]`) is another group.
            const QByteArrayView name = withoutOptions(line);
            // The two extra bytes are the brackets: `[KDE]` is 5 long for a group of 3,
            // `[KDE][Sub]` is 10 and fails. The length is compared first because `sliced()` must
            // stay within the name.
            inGroup = name.size() == group.size() + 2 && name.endsWith(']') && name.sliced(1, group.size()) == group;
            continue;
        }
        // Split at the first `=`, so a value may contain more of them.
        const qsizetype equals = line.indexOf('=');
        if (!inGroup || equals < 0) {
            continue;
        }
        if (withoutOptions(line.first(equals).trimmed()) == key) {
            // Copied, so that the result does not depend on the buffer behind `contents`.
            found = line.sliced(equals + 1).trimmed().toByteArray();
        }
    }
    return found;
}

std::optional<double> animationDurationFactor(QByteArrayView contents)
{
    const std::optional<QByteArray> text = entry(contents, "KDE", "AnimationDurationFactor");
    if (!text) {
        return std::nullopt;
    }
    bool ok = false;
    // Not locale-aware: "0.5" everywhere, as KConfig writes it.
    const double value = text->toDouble(&ok);
    // An empty value fails the conversion and counts as absent. The range is not checked here: a
    // negative number is passed on as it stands.
    return ok ? std::optional<double>(value) : std::nullopt;
}

namespace {

/// "r,g,b" with each channel 0–255; nothing for anything else.
std::optional<Rgb> rgbOf(const QByteArray& text)
{
    // Empty parts are kept, so `1,2,3,` has four and is refused.
    const QList<QByteArray> channels = text.split(',');
    if (channels.size() != 3) {
        return std::nullopt;
    }
    std::array<int, 3> rgb{};
    for (std::size_t index = 0; index < rgb.size(); ++index) {
        bool ok = false;
        rgb.at(index) = channels.at(static_cast<qsizetype>(index)).trimmed().toInt(&ok);
        // One bad channel drops the whole colour; nothing is clamped, so 256 is refused rather
        // than read as 255.
        if (!ok || rgb.at(index) < 0 || rgb.at(index) > 255) {
            return std::nullopt;
        }
    }
    return Rgb{rgb[0], rgb[1], rgb[2]};
}

// A missing and a malformed colour look the same to the caller. The last entry decides even when
// malformed: an earlier valid one is not used in its place.
std::optional<Rgb> colourEntry(QByteArrayView contents, QByteArrayView group, QByteArrayView key)
{
    const std::optional<QByteArray> text = entry(contents, group, key);
    return text ? rgbOf(*text) : std::nullopt;
}

} // namespace

// The weights add up to 1000, so the threshold is 128 on the 0–255 scale without leaving integers.
// Breeze's dark window 42,46,50 gives 45,260 and is dark; its light one, 239,240,241, gives
// 239,815 and is not.
std::optional<bool> prefersDark(QByteArrayView contents)
{
    // The window colour is what the scheme paints panels and windows with; the scheme's name is
    // the next best thing ("BreezeDark", "BreezeLight").
    if (const std::optional<Rgb> window = colourEntry(contents, "Colors:Window", "BackgroundNormal")) {
        // Rec. 601 luma: enough to tell a dark window from a light one.
        return 299 * window->red + 587 * window->green + 114 * window->blue < 128'000;
    }
    // Reached when the window colour is missing or malformed. A name without "dark" in it, in
    // either case of letters, answers light rather than nothing; an empty name says nothing.
    if (const std::optional<QByteArray> name = entry(contents, "General", "ColorScheme"); name && !name->isEmpty()) {
        return name->toLower().contains("dark");
    }
    return std::nullopt;
}

SchemeColors breezeColors(bool dark)
{
    // BreezeLight.colors and BreezeDark.colors of Plasma 5.27, the NormalBackground and
    // NormalForeground of each group.
    if (dark) {
        // The initialisers must keep the order in which SchemeColors declares its members, and a
        // member left out would be black without any error.
        return SchemeColors{.window = {42, 46, 50},
            .windowText = {252, 252, 252},
            .windowInactiveText = {161, 169, 177},
            .link = {29, 153, 243},
            .view = {27, 30, 32},
            .viewText = {252, 252, 252},
            .button = {49, 54, 59},
            .buttonText = {252, 252, 252},
            .selection = {61, 174, 233},
            .selectionText = {252, 252, 252},
            .toolTip = {49, 54, 59},
            .toolTipText = {252, 252, 252}};
    }
    return SchemeColors{.window = {239, 240, 241},
        .windowText = {35, 38, 41},
        .windowInactiveText = {112, 125, 138},
        .link = {41, 128, 185},
        .view = {255, 255, 255},
        .viewText = {35, 38, 41},
        .button = {252, 252, 252},
        .buttonText = {35, 38, 41},
        .selection = {61, 174, 233},
        .selectionText = {255, 255, 255},
        .toolTip = {247, 247, 247},
        .toolTipText = {35, 38, 41}};
}

SchemeColors schemeColors(QByteArrayView contents)
{
    const std::optional<bool> dark = prefersDark(contents);
    // Starting from a complete set means a file that sets just a dark window still gets light text
    // from Breeze Dark, not Breeze's dark text on it. With no preference found the base is light.
    SchemeColors colors = breezeColors(dark.value_or(false));
    const auto take = [contents](Rgb& into, QByteArrayView group, QByteArrayView key) {
        if (const std::optional<Rgb> found = colourEntry(contents, group, key)) {
            into = *found;
        }
    };
    take(colors.window, "Colors:Window", "BackgroundNormal");
    take(colors.windowText, "Colors:Window", "ForegroundNormal");
    take(colors.windowInactiveText, "Colors:Window", "ForegroundInactive");
    take(colors.link, "Colors:Window", "ForegroundLink");
    take(colors.view, "Colors:View", "BackgroundNormal");
    take(colors.viewText, "Colors:View", "ForegroundNormal");
    take(colors.button, "Colors:Button", "BackgroundNormal");
    take(colors.buttonText, "Colors:Button", "ForegroundNormal");
    take(colors.selection, "Colors:Selection", "BackgroundNormal");
    take(colors.selectionText, "Colors:Selection", "ForegroundNormal");
    // Group names are compared with case, so this spelling, unlike the field's, matters.
    take(colors.toolTip, "Colors:Tooltip", "BackgroundNormal");
    take(colors.toolTipText, "Colors:Tooltip", "ForegroundNormal");
    return colors;
}

namespace {
/// Bytes. A real kdeglobals is a few kilobytes; past this it is not one.
constexpr qint64 kLargestFile = 1 << 20;

// Shared by the `...OfFile()` functions, so that one size limit holds for them all.
std::optional<QByteArray> fileContents(const QString& path)
{
    return readRegularFile(path, kLargestFile);
}
} // namespace

std::optional<double> animationDurationFactorOfFile(const QString& path)
{
    const std::optional<QByteArray> contents = fileContents(path);
    return contents ? animationDurationFactor(*contents) : std::nullopt;
}

std::optional<bool> prefersDarkOfFile(const QString& path)
{
    const std::optional<QByteArray> contents = fileContents(path);
    return contents ? prefersDark(*contents) : std::nullopt;
}

SchemeColors schemeColorsOfFile(const QString& path)
{
    const std::optional<QByteArray> contents = fileContents(path);
    // The same colours that empty contents would give, so callers need not tell the two cases
    // apart.
    return contents ? schemeColors(*contents) : breezeColors(false);
}

bool isPlasmaSession()
{
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts);
    // Whole list elements are compared: `kde` matches, a longer name containing it does not. An
    // unset variable gives an empty list, hence false.
    return desktops.contains(QStringLiteral("KDE"), Qt::CaseInsensitive);
}

QString defaultPath()
{
    // Unset and empty read alike here, and both fall back to the home folder. The path is built
    // without looking whether the file exists.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is invalid and is to be ignored.
    if (config.isEmpty() || !QDir::isAbsolutePath(config)) {
        config = QDir::homePath() + QStringLiteral("/.config");
    }
    return config + QStringLiteral("/kdeglobals");
}

} // namespace solvane::platform::kdeglobals
