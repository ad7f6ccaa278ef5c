// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <variant>

namespace solvane::platform::x11 {

/// One XSETTINGS value: an integer, a UTF-8 string, or a colour (16 bits a channel).
using XSettingValue = std::variant<std::int32_t, QString, QColor>;

/// Every setting by its name, such as `Net/ThemeName`.
using XSettingsTable = std::map<QString, XSettingValue>;

/// The settings in the `_XSETTINGS_SETTINGS` property, as the XSETTINGS manager writes it: a byte
/// order, a serial, a count and that many entries, each padded to 4 bytes. The bytes come from
/// another client: nothing (rather than the entries read so far) when they are truncated, name an
/// unknown type or byte order, or name a setting twice. Bytes after the counted entries are ignored.
[[nodiscard]] std::optional<XSettingsTable> parseXSettingsProperty(QByteArrayView bytes);

/// `Net/EnableAnimations`, the switch Xfce's settings (and GTK's own settings daemons) publish for
/// animations: an integer, 0 for none, any other value for animations as usual, as GTK reads it.
/// Nothing where the table has no such integer: the desktop does not say.
[[nodiscard]] std::optional<bool> animationsEnabledOf(const XSettingsTable& table);

} // namespace solvane::platform::x11
