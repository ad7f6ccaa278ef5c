// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

namespace solvane::panel {

/// What the desktop shows around the panel item, where the windowing system lets us see it (X11):
/// the panel's real background, the tray's colours and the GTK theme. Each answer is read afresh;
/// nothing blocks for long.
class PanelSurroundings : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// The background of the panel that holds an XEmbed tray icon at `trayIcon` (screen
    /// coordinates), left out of the sample; for an item the panel draws itself (`trayIcon`
    /// empty), the panel at `near`, a point the user clicked on it, else the one along the top or
    /// bottom edge of the screen. Nothing where no panel can be seen.
    [[nodiscard]] virtual std::optional<QColor> panelBackground(const QRect& trayIcon, std::optional<QPoint> near) = 0;
    /// The foreground colour the system tray asks its icons to use, where it says.
    [[nodiscard]] virtual std::optional<QColor> trayForeground() = 0;
    /// The GTK theme's name, where the desktop publishes it.
    [[nodiscard]] virtual std::optional<QString> gtkThemeName() = 0;
    /// Whether the desktop's XSETTINGS allow animations (`Net/EnableAnimations`, Xfce's switch for
    /// them), where they say.
    [[nodiscard]] virtual std::optional<bool> animationsEnabled() = 0;

signals:
    /// The theme or another of the desktop's settings (and with them perhaps the panel) changed:
    /// ask again.
    void changed();
};

} // namespace solvane::panel
