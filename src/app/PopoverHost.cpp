// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "app/PopoverHost.h"

#include "app/PopoverDesktop.h"
#include "app/PopoverPlacement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QQuickItem>
#include <QScreen>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cmath>
#include <malloc.h>
#include <utility>

// The popover's QML module, linked in statically wherever the popover is.
Q_IMPORT_QML_PLUGIN(SolvanePlugin)

namespace solvane::app {

PopoverHost::PopoverHost(PopoverParts parts, QObject* parent)
    : QObject(parent),
      m_options(std::move(parts.options)),
      m_didClose(std::move(parts.didClose)),
      m_bridge(parts.clock, parts.loginItems,
          ui::PopoverActions{.close = [this] { performClose(); },
              .quit =
                  [quit = std::move(parts.quit)] {
                      if (quit) {
                          quit();
                      }
                  }}),
      m_fade(&m_window, "opacity")
{
    if (!m_options.afterDelay) {
        m_options.afterDelay = [this](int milliseconds, std::function<void()> task) {
            QTimer::singleShot(milliseconds, this, std::move(task));
        };
    }
    // Off the taskbar and the window switcher, above other windows, without the window manager's frame.
    m_window.setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_window.setTitle(QStringLiteral("Solvane"));
    setSize(kSize);
    connect(&m_window, &QWindow::activeChanged, this, &PopoverHost::onActiveChanged);
    m_window.installEventFilter(this);
    connect(&m_fade, &QPropertyAnimation::finished, this, [this] {
        if (m_state == State::closing) {
            finishClosing();
        }
    });
}

PopoverHost::~PopoverHost()
{
    m_fade.stop();
    // The view before its window and its engine.
    m_scene.reset();
}

QString PopoverHost::load()
{
    if (!m_scene) {
        m_engine = std::make_unique<QQmlEngine>();
        // Qt 6.4 does not search the module's resource folder by default.
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_scene = std::make_unique<ui::PopoverScene>(*m_engine, m_bridge);
        m_scene->setReduceMotion(m_reduceMotion);
    }
    const bool made = view() != nullptr;
    QString errors = m_scene->load(m_window);
    if (errors.isEmpty() && m_options.desktop != nullptr) {
        // Drawn along the window's shape, so that the edge follows the rounded corners.
        view()->setProperty("cornerRadius", kCornerRadius);
    }
    if (errors.isEmpty() && !made && view() != nullptr) {
        connect(view(), &QQuickItem::heightChanged, this, &PopoverHost::followView);
        followView();
    }
    return errors;
}

void PopoverHost::setSize(QSize size)
{
    m_size = size;
    // Loosened first, so that neither bound ever stands on the wrong side of the other.
    m_window.setMinimumSize(QSize(0, 0));
    m_window.setMaximumSize(size);
    m_window.setMinimumSize(size);
    m_window.resize(size);
    if (m_options.desktop != nullptr) {
        // A native popup's rounded corners; only where the window system cuts the window to its
        // shape, since elsewhere the corners would show the window's own colour around the edge.
        m_window.setMask(roundedWindowShape(size, kCornerRadius));
    }
}

void PopoverHost::followView()
{
    // Logical pixels, whole ones: the view's height is a sum of whole ones.
    const QSize size(kSize.width(), std::max(kSize.height(), static_cast<int>(std::ceil(view()->height()))));
    if (size == m_size) {
        return;
    }
    setSize(size);
    if (m_state != State::closed && m_place) {
        m_window.setGeometry(m_place(size));
    }
}

void PopoverHost::setReduceMotion(bool reduce)
{
    m_reduceMotion = reduce;
    if (m_scene) {
        m_scene->setReduceMotion(reduce);
    }
}

namespace {
const QScreen* screenAt(QPoint point)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}
} // namespace

void PopoverHost::show(QPoint anchor, const TrayDock& panel, bool animated, const QString& activationToken)
{
    if (m_state != State::closed) {
        return;
    }
    const QScreen* screen = screenAt(anchor);
    // Wayland places the window itself; elsewhere this is where it goes.
    m_place = screen == nullptr
        ? std::function<QRect(QSize)>()
        : [anchor, available = clearOfPanel(screen->availableGeometry(), panel, screen->geometry()),
              gap = m_options.gap](QSize size) { return popoverGeometry(anchor, size, available, gap); };
    open(m_place ? m_place(m_size) : QRect(), animated, activationToken);
}

void PopoverHost::showAtTray(const TrayDock& panel, bool animated, const QString& activationToken)
{
    if (m_state != State::closed) {
        return;
    }
    const QScreen* screen = screenAt(panel.dock.center());
    m_place = screen == nullptr ? std::function<QRect(QSize)>()
                                : [panel, whole = screen->geometry(), available = screen->availableGeometry()](
                                      QSize size) { return popoverAtTray(panel, size, whole, available); };
    open(m_place ? m_place(m_size) : QRect(), animated, activationToken);
}

void PopoverHost::showInCorner(bool animated)
{
    if (m_state != State::closed) {
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The work area as it is at each placing: a panel that starts while the popover is open
    // takes its edge of the screen, and the popover, placed again as its note goes, moves clear.
    m_place = screen == nullptr ? std::function<QRect(QSize)>() : [opened = screen->availableGeometry()](QSize size) {
        const QScreen* primary = QGuiApplication::primaryScreen();
        return popoverAtTopRight(size, primary != nullptr ? primary->availableGeometry() : opened);
    };
    open(m_place ? m_place(m_size) : QRect(), animated, {});
}

void PopoverHost::open(const QRect& geometry, bool animated, const QString& activationToken)
{
    if (m_state != State::closed) {
        return;
    }
    m_state = State::open;
    m_animated = animated;
    m_closedByClickElsewhereAt = -1;
    m_grabAttempts = 0;
    m_pressOutside = false;
    if (geometry.isValid()) {
        m_window.setGeometry(geometry);
    }
    // Before the first frame, so that a dark popover never flashes white.
    m_window.setColor(QGuiApplication::palette().color(QPalette::Window));
    if (m_options.desktop != nullptr) {
        m_options.desktop->prepareToMap(m_window);
    }

    m_fade.stop();
    m_window.setOpacity(animated ? 0.0 : 1.0);
    if (!activationToken.isEmpty()) {
        // Qt's Wayland plugin presents this token with its next activation request.
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    }
    m_window.show();
    m_window.raise();
    m_window.requestActivate();
    if (m_options.placeShown) {
        m_options.placeShown(m_window.size());
    }
    if (animated) {
        m_fade.setDuration(m_options.fadeIn);
        m_fade.setStartValue(0.0);
        m_fade.setEndValue(1.0);
        m_fade.start();
    }
}

void PopoverHost::performClose()
{
    if (m_state != State::open) {
        return;
    }
    m_state = State::closing;
    if (!m_pressOutside) {
        // At once, not with the window's hiding after the fade: the next press is the user's again.
        releasePointer();
    }
    m_fade.stop();
    if (!m_animated) {
        finishClosing();
        return;
    }
    m_fade.setDuration(m_options.fadeOut);
    m_fade.setStartValue(m_window.opacity());
    m_fade.setEndValue(0.0);
    m_fade.start();
}

bool PopoverHost::justClosedByAClickAt(QPoint anchor) const
{
    return m_closedByClickElsewhereAt >= 0 && m_options.steadyNow
        && m_options.steadyNow() - m_closedByClickElsewhereAt < kSameClick
        && isNear(anchor, m_pointerAtClickElsewhere, kSameClickDistance);
}

void PopoverHost::onActiveChanged()
{
    // Losing the activation, whenever it came: Qt may still count the window active from its last
    // opening, and then announces no new activation before this.
    if (m_window.isActive() || m_state != State::open) {
        return;
    }
    const std::int64_t lostAt = m_options.steadyNow ? m_options.steadyNow() : 0;
    const QPoint pointer = QCursor::pos(m_window.screen());
    // The delay runs on this object's own timers, which go with it.
    m_options.afterDelay(kSettle, [this, lostAt, pointer] {
        if (m_window.isActive() || m_state != State::open) {
            return;
        }
        m_closedByClickElsewhereAt = lostAt;
        m_pointerAtClickElsewhere = pointer;
        performClose();
    });
}

void PopoverHost::grabPointer()
{
    if (m_state != State::open || m_grabbed || m_options.desktop == nullptr || !m_window.isExposed()) {
        return;
    }
    m_grabbed = m_window.setMouseGrabEnabled(true);
    if (!m_grabbed && ++m_grabAttempts < kGrabAttempts) {
        m_options.afterDelay(kGrabRetry, [this] { grabPointer(); });
    }
}

bool PopoverHost::outside(QPoint point) const
{
    const QRegion shape = m_window.mask();
    return shape.isEmpty() ? !QRect(QPoint(0, 0), m_window.size()).contains(point) : !shape.contains(point);
}

bool PopoverHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_window) {
        return false;
    }
    if (event->type() == QEvent::Expose && m_state == State::open) {
        // Once the window is on the screen: a window that is not viewable cannot hold the pointer.
        QMetaObject::invokeMethod(this, &PopoverHost::grabPointer, Qt::QueuedConnection);
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease && m_pressOutside) {
        // The click that closed the popover is over, and went nowhere else: the item cannot have
        // heard of it, so a click that comes next is a new one.
        m_pressOutside = false;
        m_closedByClickElsewhereAt = -1;
        releasePointer();
        return true;
    }
    if (event->type() != QEvent::MouseButtonPress || m_state != State::open) {
        return false;
    }
    const auto* press = static_cast<QMouseEvent*>(event);
    if (!outside(press->position().toPoint())) {
        return false;
    }
    // Held until the release, so that neither half of the click reaches what lies under it: a
    // press on the panel item closes the popover and does not open it again. Should the window
    // go before the release (the grab then ends with it), the item's activation by the same
    // click is known as that click, as after a loss of the activation.
    m_pressOutside = true;
    m_closedByClickElsewhereAt = m_options.steadyNow ? m_options.steadyNow() : 0;
    m_pointerAtClickElsewhere = press->globalPosition().toPoint();
    performClose();
    return true;
}

void PopoverHost::releasePointer()
{
    if (std::exchange(m_grabbed, false)) {
        m_window.setMouseGrabEnabled(false);
    }
}

void PopoverHost::finishClosing()
{
    // A press outside stays noted until its release, which may come after an unfaded closing.
    releasePointer();
    m_window.hide();
    m_window.setOpacity(1.0);
    m_state = State::closed;
    if (m_didClose) {
        m_didClose();
    }
    // An opening leaves the heap a few megabytes above what the closed popover keeps (the scene's
    // first build, its text layouts, the engine's compilation of the screens), freed but held by
    // glibc. Once the closing has settled and no new opening has come, they go back to the system.
    m_options.afterDelay(kReleaseAfterClose, [this] {
        if (m_state != State::closed) {
            return;
        }
        if (m_engine) {
            m_engine->collectGarbage();
        }
        ::malloc_trim(0);
    });
}

PopoverFactory PopoverHost::linked()
{
    return [](PopoverParts parts) {
        return PopoverMade{.popover = std::make_unique<PopoverHost>(std::move(parts)), .error = {}};
    };
}

} // namespace solvane::app
