// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace solvane::platform {

/// What the panel reads from KDE's global settings file (kdeglobals, in KConfig's INI dialect).
namespace kdeglobals {

/// `[KDE] AnimationDurationFactor` of the file's contents: a multiplier of every animation's
/// length, 0 meaning no animations. Nothing when the group or key is absent or the value is not a
/// number. Later entries win over earlier ones, as in KConfig.
[[nodiscard]] std::optional<double> animationDurationFactor(QByteArrayView contents);

/// The same, read from the file at `path`; nothing when it cannot be read, is no regular file or
/// is larger than a megabyte.
[[nodiscard]] std::optional<double> animationDurationFactorOfFile(const QString& path);

/// The last value of `key` in `[group]`, trimmed; nothing when absent.
[[nodiscard]] std::optional<QByteArray> entry(QByteArrayView contents, QByteArrayView group, QByteArrayView key);

/// Whether KDE's colour scheme is dark: by `[Colors:Window] BackgroundNormal` (r,g,b), else by
/// whether `[General] ColorScheme` names a dark scheme; nothing when neither says.
[[nodiscard]] std::optional<bool> prefersDark(QByteArrayView contents);

/// The same, read from the file at `path`, as animationDurationFactorOfFile() reads it.
[[nodiscard]] std::optional<bool> prefersDarkOfFile(const QString& path);

/// An sRGB colour as KConfig writes it: "239,240,241".
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// The colours of KDE's scheme that a window's contents draw with: the window's, the views'
/// (fields), the buttons', the selection's and the tooltips', each background with its text.
struct SchemeColors {
    Rgb window;
    Rgb windowText;
    /// `[Colors:Window] ForegroundInactive`: captions and hints.
    Rgb windowInactiveText;
    Rgb link;
    Rgb view;
    Rgb viewText;
    Rgb button;
    Rgb buttonText;
    Rgb selection;
    Rgb selectionText;
    Rgb toolTip;
    Rgb toolTipText;
    friend bool operator==(const SchemeColors&, const SchemeColors&) = default;
};

/// Breeze's own light or dark colours, as its colour schemes define them: what KDE's applications
/// draw with where kdeglobals says nothing, a fresh home's case.
[[nodiscard]] SchemeColors breezeColors(bool dark);

/// The scheme of the file's contents: each colour it sets, the rest Breeze's, Breeze Dark's where
/// prefersDark() says the scheme is dark. A colour that is not three numbers 0–255 is left out.
[[nodiscard]] SchemeColors schemeColors(QByteArrayView contents);

/// The same, read from the file at `path` as animationDurationFactorOfFile() reads it; Breeze's
/// light colours when it cannot be read.
[[nodiscard]] SchemeColors schemeColorsOfFile(const QString& path);

/// Whether this is a Plasma session: `XDG_CURRENT_DESKTOP` names KDE, as Plasma sets it.
[[nodiscard]] bool isPlasmaSession();

/// `$XDG_CONFIG_HOME/kdeglobals`, or `~/.config/kdeglobals` where that is unset or not absolute.
[[nodiscard]] QString defaultPath();

} // namespace kdeglobals

} // namespace solvane::platform
