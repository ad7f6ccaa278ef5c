// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "panel/X11PanelSurroundings.h"

#include "platform/x11/ApplicationConnection.h"

#include <QGuiApplication>
#include <QScreen>

namespace solvane::panel {

namespace {
/// X11 counts device pixels; Qt's geometry is in logical ones.
double deviceScale()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

// Position and size are scaled and rounded separately: at a scale of 1.5, a 22×22 icon at (101, 3)
// becomes 33×33 at (152, 5). An invalid rectangle stays invalid rather than turning into a scaled
// one.
QRect toDevice(const QRect& rect)
{
    const double scale = deviceScale();
    return rect.isValid() ? QRect((QPointF(rect.topLeft()) * scale).toPoint(), (QSizeF(rect.size()) * scale).toSize())
                          : QRect();
}

class X11PanelSurroundings final : public PanelSurroundings {
public:
    explicit X11PanelSurroundings(platform::x11::PanelBackground background)
        : m_background(background), m_settings(platform::x11::applicationXSettings(this))
    {
        // The settings object may be null. Then nothing is relayed from here, and gtkThemeName()
        // answers with nothing.
        if (m_settings) {
            connect(m_settings.get(), &platform::x11::XSettings::changed, this, &PanelSurroundings::changed);
        }
    }

    // A valid icon rectangle settles the matter: whatever atPoint() gives for its centre is
    // returned, even if that is nothing. Only without one is `near` tried, and the edge is read
    // when `near` is absent or yields no colour.
    std::optional<QColor> panelBackground(const QRect& trayIcon, std::optional<QPoint> near) override
    {
        if (trayIcon.isValid()) {
            const QRect icon = toDevice(trayIcon);
            return m_background.atPoint(icon.center(), icon);
        }
        // Hosts give activation points in the root window's pixels already.
        if (near) {
            if (auto colour = m_background.atPoint(*near)) {
                return colour;
            }
        }
        return m_background.atEdge();
    }

    std::optional<QColor> trayForeground() override { return m_background.trayForeground(); }

    std::optional<QString> gtkThemeName() override { return m_settings ? m_settings->themeName() : std::nullopt; }

private:
    platform::x11::PanelBackground m_background;
    std::unique_ptr<platform::x11::XSettings> m_settings;
};
} // namespace

std::unique_ptr<PanelSurroundings> x11PanelSurroundings()
{
    // No background reader means no object at all, so callers must test the result for null before
    // connecting to it or asking it for colours.
    std::optional<platform::x11::PanelBackground> background = platform::x11::applicationPanelBackground();
    if (!background) {
        return nullptr;
    }
    return std::make_unique<X11PanelSurroundings>(*background);
}

} // namespace solvane::panel
