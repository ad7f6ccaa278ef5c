// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/PopoverPlacement.h"
#include "core/DayClock.h"
#include "core/LoginItemService.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QQuickItem;
class QQuickWindow;

namespace solvane::app {

class PopoverDesktop;

/// The popover window's size, in logical pixels.
inline constexpr QSize kPopoverSize{300, 282};

/// How the popover's window opens and closes, and what it asks of the application.
struct PopoverOptions {
    /// Milliseconds on a steady clock.
    std::function<std::int64_t()> steadyNow;
    /// Runs a task on the main thread after a delay in milliseconds, never after the popover has
    /// gone; by default a Qt timer of the popover's.
    std::function<void(int, std::function<void()>)> afterDelay;
    /// Called each time the window has been shown, where the compositor places windows itself
    /// but can be asked to move one (sway); nothing by default.
    /// The window's size goes with it: the view sets its height (taller with rows of further spans).
    std::function<void(QSize)> placeShown;
    /// Gap between the anchor and the window, in logical pixels.
    int gap = 4;
    /// Fade lengths, in milliseconds.
    int fadeIn = 120;
    int fadeOut = 100;
    /// The window system's side of the window, where there is one (X11); not owned, and
    /// outlives the popover.
    PopoverDesktop* desktop = nullptr;
};

/// Everything a popover is made from. The clock and the login items outlive it.
struct PopoverParts {
    core::DayClock& clock;
    core::LoginItemService& loginItems;
    /// Ends the application through its normal termination path.
    std::function<void()> quit;
    /// The window has finished closing, whatever closed it.
    std::function<void()> didClose;
    PopoverOptions options;
};

/// The popover as the application drives it. Its window, its view and everything of Qt Quick
/// behind them live in the popover module, loaded at the first opening; this side knows them only
/// by name. Main thread only.
class Popover {
public:
    Popover() = default;
    virtual ~Popover() = default;
    Popover(const Popover&) = delete;
    Popover& operator=(const Popover&) = delete;
    Popover(Popover&&) = delete;
    Popover& operator=(Popover&&) = delete;

    /// Makes the view, once; returns the QML errors, empty on success.
    [[nodiscard]] virtual QString load() = 0;

    /// Places the window by `anchor` (screen coordinates), clear of `panel`, the panel clicked (a
    /// null dock where none is known), shows it (the view loaded), and asks for the keyboard with
    /// `activationToken` where the desktop hands one out. Fades in when `animated`; the closing
    /// that follows fades the same way. Does nothing while shown.
    virtual void show(QPoint anchor, const TrayDock& panel, bool animated, const QString& activationToken) = 0;

    /// The same for an opening that no click placed: at the end of `panel` (screen coordinates)
    /// that holds the tray, right outside the panel.
    virtual void showAtTray(const TrayDock& panel, bool animated, const QString& activationToken) = 0;

    /// The same for an opening that no panel is there for: in the top-right corner of the work
    /// area of the primary screen.
    virtual void showInCorner(bool animated) = 0;

    /// The line the view shows under the day (why there is no panel item); empty: none.
    virtual void setNotice(const QString& notice) = 0;

    /// Closes the window the way it opened, ending in the parts' didClose. Does nothing unless open.
    virtual void performClose() = 0;

    /// From show() until the closing has ended.
    [[nodiscard]] virtual bool isShown() const = 0;
    /// From performClose() until the closing has ended (the fade out).
    [[nodiscard]] virtual bool isClosing() const = 0;
    /// Whether an activation at `anchor` is the click that has just closed the popover.
    [[nodiscard]] virtual bool justClosedByAClickAt(QPoint anchor) const = 0;

    virtual void setReduceMotion(bool reduce) = 0;

    /// For inspection by those who link Qt Quick themselves.
    [[nodiscard]] virtual QQuickWindow& window() = 0;
    /// The view, once load() has made it; otherwise null.
    [[nodiscard]] virtual QQuickItem* view() const = 0;
};

/// A popover made, or why none could be.
struct PopoverMade {
    std::unique_ptr<Popover> popover;
    /// Empty when `popover` is there.
    QString error;
};

/// Makes the popover at its first opening.
using PopoverFactory = std::function<PopoverMade(PopoverParts parts)>;

/// The module's file name, and the entry it exports: a C function taking `PopoverParts*` (moved
/// from) and returning a new `Popover*` that the caller owns. The entry's name carries the
/// version of these declarations, so that a module of another build is refused rather than run.
inline constexpr auto kPopoverModuleFile = "solvane-popover.so";
inline constexpr auto kPopoverModuleEntry = "solvane_popover_v2";

/// The popover from the module in `folder` (the folder of the program that runs it), loaded at the
/// first call and kept loaded. A missing or broken module, or one without the entry, makes no
/// popover and says why, naming the file.
[[nodiscard]] PopoverFactory popoverModule(const QString& folder);

} // namespace solvane::app
