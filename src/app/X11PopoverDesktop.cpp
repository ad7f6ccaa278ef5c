// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "app/PopoverDesktop.h"
#include "platform/x11/ApplicationConnection.h"
#include "platform/x11/PopupWindow.h"
#include "platform/x11/TrayDock.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace solvane::app {
namespace {

/// X11 counts device pixels; Qt's geometry is in logical ones.
double deviceScale()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

// Position and size are rounded to nearest separately: at scale 1.5, a rect at (3, 0) of 11x10
// becomes (5, 0) of 17x15. An invalid rect comes back as a null one.
QRect scaled(const QRect& rect, double scale)
{
    return rect.isValid() ? QRect((QPointF(rect.topLeft()) * scale).toPoint(), (QSizeF(rect.size()) * scale).toSize())
                          : QRect();
}

// Callers speak logical pixels and the X11 helpers device pixels; trayDock() converts both ways.
// No answer is kept between calls, so each question goes to the helpers again.
class X11PopoverDesktop final : public PopoverDesktop {
public:
    explicit X11PopoverDesktop(platform::x11::Connection connection) : m_x(connection) { }

    void prepareToMap(QWindow& window) override
    {
        // winId() creates the native window if there is none yet, so there is an id to set things
        // on before the window is mapped.
        const auto id = static_cast<xcb_window_t>(window.winId());
        platform::x11::addSkipTaskbarAndPager(m_x.connection, id);
        platform::x11::useScreenColormap(m_x.connection, id);
    }

    bool showsOpacity() override { return platform::x11::compositorRuns(m_x.connection, m_x.screen); }

    std::optional<TrayDock> trayDock(std::optional<QPoint> near, QRect trayIcon) override
    {
        // Read once, so that the inputs and the result are converted by the same factor.
        const double scale = deviceScale();
        const std::optional<QPoint> nearDevice
            = near ? std::optional((QPointF(*near) * scale).toPoint()) : std::nullopt;
        const auto found = platform::x11::findTrayDock(m_x.connection, m_x.screen, nearDevice, scaled(trayIcon, scale));
        if (!found) {
            return std::nullopt;
        }
        // Outer bounds, so that a popover kept clear of them in logical pixels is clear of every
        // device pixel of the panel at any scale.
        const auto logical = [scale](std::uint32_t pixels) { return static_cast<int>(std::ceil(pixels / scale)); };
        // The strut runs left, right, top, bottom, but QMargins takes left, top, right, bottom,
        // hence the index order 0, 2, 1, 3 below. A 40-pixel top strut at scale 1.5 gives 26.67,
        // rounded up to 27.
        const auto& strut = found->strut;
        return TrayDock{
            .dock = logicalCover(found->dock, scale),
            .tray = logicalCover(found->tray, scale),
            .strut = QMargins(logical(strut[0]), logical(strut[2]), logical(strut[1]), logical(strut[3])),
        };
    }

private:
    platform::x11::Connection m_x;
};

} // namespace

// Null when there is no X11 connection, so test the result before use.
std::unique_ptr<PopoverDesktop> x11PopoverDesktop()
{
    const auto connection = platform::x11::applicationConnection();
    if (!connection) {
        return nullptr;
    }
    return std::make_unique<X11PopoverDesktop>(*connection);
}

} // namespace solvane::app
