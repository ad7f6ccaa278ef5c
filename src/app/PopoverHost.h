// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/PopoverPlacement.h"
#include "ui/ClockBridge.h"
#include "ui/PopoverScene.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QPropertyAnimation>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace solvane::app {

class PopoverDesktop;

/// The popover's window: a frameless, always-on-top tool window of 300 × 282 that holds the popover's
/// view, opened next to the panel item and closed by a click elsewhere, by Escape (through the
/// view's close action) or by the application.
///
/// Not a Qt::Popup: popups are left out of the accessibility tree and, in Qt 6.4, neither grab the
/// pointer nor close by themselves. The window closes when it stops being the active window instead.
/// Opening and closing fade the window unless the opening said otherwise; didClose() follows the
/// end of the closing. Main thread only.
class PopoverHost final : public QObject {
    Q_OBJECT

public:
    struct Options {
        /// Milliseconds on a steady clock.
        std::function<std::int64_t()> steadyNow;
        /// Runs a task on the main thread after a delay in milliseconds, never after the host has
        /// gone; by default a Qt timer of the host's.
        std::function<void(int, std::function<void()>)> afterDelay;
        /// Called each time the window has been shown, where the compositor places windows itself
        /// but can be asked to move one (sway); nothing by default.
        std::function<void()> placeShown;
        /// Gap between the anchor and the window, in logical pixels.
        int gap = 4;
        /// Fade lengths, in milliseconds.
        int fadeIn = 120;
        int fadeOut = 100;
        /// The window system's side of the window, where there is one (X11); not owned, and
        /// outlives the host.
        PopoverDesktop* desktop = nullptr;
    };

    static constexpr QSize kSize{300, 282};
    /// How soon after a click elsewhere closed the popover, and how near the pointer was then, an
    /// activation of the panel item counts as that same click: a click on the panel takes the
    /// activation from the popover before the item hears of it. In milliseconds and logical pixels.
    static constexpr std::int64_t kSameClick = 400;
    static constexpr int kSameClickDistance = 48;
    /// How long a loss of the activation must last before it closes the popover, in milliseconds:
    /// the X11 plugin reports a window's deactivation late, and one from the window's last opening
    /// can arrive just after it opens again, followed at once by the new activation.
    static constexpr int kSettle = 150;

    PopoverHost(ui::ClockBridge& bridge, Options options, QObject* parent = nullptr);
    ~PopoverHost() override;
    PopoverHost(const PopoverHost&) = delete;
    PopoverHost& operator=(const PopoverHost&) = delete;
    PopoverHost(PopoverHost&&) = delete;
    PopoverHost& operator=(PopoverHost&&) = delete;

    /// Makes the view, once; returns the QML errors, empty on success. The view is made at the
    /// first opening rather than at start: it holds most of the application's memory, and many
    /// days the popover is never opened.
    [[nodiscard]] QString load();

    /// Places the window by `anchor` (screen coordinates), shows it (the view loaded), and asks for the keyboard with
    /// `activationToken` where the desktop hands one out. Fades in when `animated`; the closing
    /// that follows fades the same way. Does nothing while shown.
    void show(QPoint anchor, bool animated, const QString& activationToken);

    /// The same for an opening that no click placed: at the end of `panel` (screen coordinates)
    /// that holds the tray, right outside the panel.
    void showAtTray(const TrayDock& panel, bool animated, const QString& activationToken);

    /// Closes the window the way it opened, ending in didClose(). Does nothing unless open.
    void performClose();

    /// From show() until didClose().
    [[nodiscard]] bool isShown() const noexcept { return m_state != State::closed; }
    /// Whether an activation at `anchor` is the click that has just closed the popover: the window
    /// lost the activation less than kSameClick ago with the pointer near `anchor`.
    [[nodiscard]] bool justClosedByAClickAt(QPoint anchor) const;

    void setReduceMotion(bool reduce);

    [[nodiscard]] QQuickWindow& window() noexcept { return m_window; }
    /// The view, once load() has made it; otherwise null.
    [[nodiscard]] QQuickItem* view() const { return m_scene ? m_scene->view() : nullptr; }

signals:
    /// The window has finished closing, whatever closed it.
    void didClose();

private:
    enum class State { closed, open, closing };

    /// Places the window at `geometry` (when valid) and shows it.
    void open(const QRect& geometry, bool animated, const QString& activationToken);
    void onActiveChanged();
    void finishClosing();

    Options m_options;
    ui::ClockBridge& m_bridge;
    QQuickWindow m_window;
    // Made by load(), the engine before the scene on it.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<ui::PopoverScene> m_scene;
    bool m_reduceMotion = false;
    QPropertyAnimation m_fade;
    State m_state = State::closed;
    bool m_animated = true;
    std::int64_t m_closedByClickElsewhereAt = -1;
    QPoint m_pointerAtClickElsewhere;
};

} // namespace solvane::app
