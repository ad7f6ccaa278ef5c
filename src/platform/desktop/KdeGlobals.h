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

/// `$XDG_CONFIG_HOME/kdeglobals`, or `~/.config/kdeglobals` where that is unset or not absolute.
[[nodiscard]] QString defaultPath();

} // namespace kdeglobals

} // namespace solvane::platform
