// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/Popover.h"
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

/// The popover's window: a frameless, always-on-top tool window 300 wide that holds the popover's
/// view, as high as the view (282 without rows of further spans), opened next to the panel item and
/// closed by a click elsewhere, by Escape (through the view's close action) or by the application.
/// When the view's height changes the window follows it, placed again by the same anchor while shown.
///
/// Not a Qt::Popup: popups are left out of the accessibility tree and, in Qt 6.4, neither grab the
/// pointer nor close by themselves. The window closes when it stops being the active window, and,
/// where the window system has a pointer grab (X11), it holds the pointer while open, as a panel's
/// popups do, and closes at a press anywhere outside it: the root window, a desktop or a panel
/// that takes no keyboard would otherwise leave it open. A press on the panel item closes it too,
/// and goes no further, so that the item toggles it.
/// Opening and closing fade the window unless the opening said otherwise; the parts' didClose follows the
/// end of the closing. Main thread only. Owns the clock's bridge to the view.
class PopoverHost final : public QObject, public Popover {
    Q_OBJECT

public:
    using Options = PopoverOptions;

    /// The window's size with a view of its least height.
    static constexpr QSize kSize = kPopoverSize;
    /// The radius of the window's corners where the window system shapes it, in logical pixels.
    static constexpr int kCornerRadius = 8;
    /// How soon after a click elsewhere closed the popover, and how near the pointer was then, an
    /// activation of the panel item counts as that same click: a click on the panel takes the
    /// activation from the popover before the item hears of it. In milliseconds and logical pixels.
    static constexpr std::int64_t kSameClick = 400;
    static constexpr int kSameClickDistance = 48;
    /// How long a loss of the activation must last before it closes the popover, in milliseconds:
    /// the X11 plugin reports a window's deactivation late, and one from the window's last opening
    /// can arrive just after it opens again, followed at once by the new activation.
    static constexpr int kSettle = 150;
    /// How often, and how many times, the pointer grab is tried again while it fails: until the
    /// window manager has mapped the window, or while the panel still holds the pointer from the
    /// click that opened it. In milliseconds.
    static constexpr int kGrabRetry = 50;
    static constexpr int kGrabAttempts = 20;
    /// How long after a closing the memory the opening used and freed is given back, in
    /// milliseconds: long enough that a quick reopening does not pay for it.
    static constexpr int kReleaseAfterClose = 1000;

    explicit PopoverHost(PopoverParts parts, QObject* parent = nullptr);
    ~PopoverHost() override;
    PopoverHost(const PopoverHost&) = delete;
    PopoverHost& operator=(const PopoverHost&) = delete;
    PopoverHost(PopoverHost&&) = delete;
    PopoverHost& operator=(PopoverHost&&) = delete;

    /// Makes the view, once; returns the QML errors, empty on success. The view is made at the
    /// first opening rather than at start: it holds most of the application's memory, and many
    /// days the popover is never opened.
    [[nodiscard]] QString load() override;

    /// Places the window by `anchor` (screen coordinates), clear of `panel` (a null dock where none
    /// is known), shows it (the view loaded), and asks for the keyboard with `activationToken`
    /// where the desktop hands one out. Fades in when `animated`; the closing that follows fades
    /// the same way. Does nothing while shown.
    void show(QPoint anchor, const TrayDock& panel, bool animated, const QString& activationToken) override;

    /// The same for an opening that no click placed: at the end of `panel` (screen coordinates)
    /// that holds the tray, right outside the panel.
    void showAtTray(const TrayDock& panel, bool animated, const QString& activationToken) override;

    void showInCorner(bool animated) override;

    void setNotice(const QString& notice) override { m_bridge.setNotice(notice); }

    /// Closes the window the way it opened, ending in the parts' didClose. Does nothing unless open.
    void performClose() override;

    /// From show() until the closing has ended.
    [[nodiscard]] bool isShown() const override { return m_state != State::closed; }
    [[nodiscard]] bool isClosing() const override { return m_state == State::closing; }
    /// Whether an activation at `anchor` is the click that has just closed the popover: the window
    /// lost the activation less than kSameClick ago with the pointer near `anchor`.
    [[nodiscard]] bool justClosedByAClickAt(QPoint anchor) const override;

    void setReduceMotion(bool reduce) override;

    /// Makes popovers in the process that links this: for those that do not load the module.
    [[nodiscard]] static PopoverFactory linked();

    [[nodiscard]] QQuickWindow& window() override { return m_window; }
    /// The view, once load() has made it; otherwise null.
    [[nodiscard]] QQuickItem* view() const override { return m_scene ? m_scene->view() : nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class State { closed, open, closing };

    /// Holds the pointer for the open window, trying again while the grab fails.
    void grabPointer();
    void releasePointer();
    /// Whether `point` (the window's coordinates) lies outside the window's shape.
    [[nodiscard]] bool outside(QPoint point) const;

    /// Places the window at `geometry` (when valid) and shows it.
    void open(const QRect& geometry, bool animated, const QString& activationToken);
    void onActiveChanged();
    /// Gives the window the view's height, with its shape, and places it again while shown.
    void followView();
    /// Fixes the window at `size`, its rounded shape with it.
    void setSize(QSize size);
    void finishClosing();

    Options m_options;
    std::function<void()> m_didClose;
    ui::ClockBridge m_bridge;
    QQuickWindow m_window;
    // Made by load(), the engine before the scene on it.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<ui::PopoverScene> m_scene;
    bool m_reduceMotion = false;
    QPropertyAnimation m_fade;
    State m_state = State::closed;
    QSize m_size = kSize;
    /// Where the last opening put a window of a given size; nothing where the window system
    /// places it (no screen to place it on).
    std::function<QRect(QSize)> m_place;
    bool m_animated = true;
    bool m_grabbed = false;
    /// A press outside has closed the popover, and its release has not come yet.
    bool m_pressOutside = false;
    int m_grabAttempts = 0;
    std::int64_t m_closedByClickElsewhereAt = -1;
    QPoint m_pointerAtClickElsewhere;
};

} // namespace solvane::app
