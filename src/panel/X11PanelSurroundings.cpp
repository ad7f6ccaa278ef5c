// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "panel/X11PanelSurroundings.h"

#include "platform/x11/ApplicationConnection.h"

#include <QGuiApplication>
#include <QScreen>

#include <future>
#include <utility>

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
        : m_background(background),
          // The first answers, which the item's first drawing waits for (its ink), before it can be
          // registered: the screen's edge (nothing is known yet of where the item is) and the tray's
          // colours, asked on a thread of their own while the start goes on. They take a dozen
          // round trips to the server, a millisecond or two. xcb is safe across threads.
          m_first(std::async(std::launch::async,
              [background] {
                  return FirstAnswers{background.atEdge(), background.trayForeground()};
              })),
          m_settings(platform::x11::applicationXSettings(this))
    {
        if (m_settings) {
            connect(m_settings.get(), &platform::x11::XSettings::changed, this, &PanelSurroundings::changed);
        }
    }

    std::optional<QColor> panelBackground(const QRect& trayIcon, std::optional<QPoint> near) override
    {
        // Only the first question, and only about the screen's edge, takes the early answer: the
        // ones after it look afresh.
        const std::optional<std::optional<QColor>> early = std::exchange(firstAnswers().background, std::nullopt);
        if (early && !trayIcon.isValid() && !near) {
            return *early;
        }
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

    std::optional<QColor> trayForeground() override
    {
        if (auto early = std::exchange(firstAnswers().trayForeground, std::nullopt)) {
            return *early;
        }
        return m_background.trayForeground();
    }

    std::optional<QString> gtkThemeName() override { return m_settings ? m_settings->themeName() : std::nullopt; }
    std::optional<bool> animationsEnabled() override
    {
        return m_settings ? m_settings->animationsEnabled() : std::nullopt;
    }

private:
    /// An early answer for each kind of question (nothing when the server had none).
    struct FirstAnswers {
        std::optional<std::optional<QColor>> background;
        std::optional<std::optional<QColor>> trayForeground;
    };

    /// The early answers still to be given, waited for at the first question.
    FirstAnswers& firstAnswers()
    {
        if (m_first.valid()) {
            m_firstAnswers = m_first.get();
        }
        return m_firstAnswers;
    }

    platform::x11::PanelBackground m_background;
    /// Until the first question; then the answers are in m_firstAnswers. Its end waits for the
    /// thread.
    std::future<FirstAnswers> m_first;
    FirstAnswers m_firstAnswers;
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
