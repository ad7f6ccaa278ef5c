// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/Popover.h"
#include "core/Instant.h"
#include "panel/StatusItem.h"

#include <QDBusConnection>
#include <QIcon>
#include <QProcessEnvironment>
#include <QString>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace solvane::app {

class AppDelegate;

/// Ways to tell whether a display has a server behind it, without waiting long on one that does not
/// answer.
struct DisplayProbes {
    /// Whether an X server takes a connection to `display` (a DISPLAY value), with its
    /// authorisation, within a few seconds.
    std::function<bool(const QString& display)> x11;
    /// Whether a Wayland compositor listens on the socket at `path`.
    std::function<bool(const QString& path)> wayland;

    [[nodiscard]] static DisplayProbes ofThisSystem();
};

/// How long an X server has to finish the connection's set-up.
inline constexpr std::chrono::milliseconds kDisplayLimit{5'000};

/// Whether there is a display to show the panel item and the popover on, asked before Qt's platform
/// plugin loads, since a plugin that cannot connect aborts the process: nothing when there is none
/// (no DISPLAY or WAYLAND_DISPLAY, or no server behind either); else the Qt platform to start with,
/// empty for Qt's own choice, or the one of X11 (`xcb`) and Wayland that answers when the other
/// variable names a display that does not. A Qt platform chosen in QT_QPA_PLATFORM is Qt's choice,
/// unless it names only xcb or Wayland and none of them answers.
[[nodiscard]] std::optional<QString> graphicalPlatform(
    const QProcessEnvironment& environment, const DisplayProbes& probes);

/// The largest side of the application's icon that windows offer, in device pixels: what title
/// bars and window switchers show. Each size more goes to the X server with every window made.
inline constexpr int kLargestWindowIcon = 64;

/// The application's icon: the installed one from the icon theme, else the one that the build
/// or the installation keeps beside the program (`../share/icons` from its folder); null when
/// neither is there. It lists sizes up to kLargestWindowIcon and draws at any.
[[nodiscard]] QIcon applicationIcon(const QString& programFolder);

/// The application on this system, put together and launched: the clock on the system's services,
/// the desktop's settings, what can be seen of the panel, the watch on the settings file and the
/// delegate that joins them. Needs a QApplication; lives inside its event loop.
class RunningApplication {
public:
    /// The panel item, the single instance and the desktop portal are on `sessionBus`, which may be
    /// disconnected; `makePopover` makes the popover at its first opening. `now` stands in for the
    /// system clock where given (a fixed moment of the day). `program` is what the login item
    /// starts: the program the user runs; this executable when empty. `drawIcon` draws the item;
    /// the status item's own drawing when empty.
    RunningApplication(const QDBusConnection& sessionBus, PopoverFactory makePopover,
        std::function<core::Instant()> now = {}, std::filesystem::path program = {}, panel::IconDrawing drawIcon = {});
    RunningApplication(const RunningApplication&) = delete;
    RunningApplication& operator=(const RunningApplication&) = delete;
    RunningApplication(RunningApplication&&) = delete;
    RunningApplication& operator=(RunningApplication&&) = delete;
    ~RunningApplication();

    [[nodiscard]] AppDelegate& delegate();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

/// How long the session bus has to answer at start; without an answer the application runs without
/// it (the XEmbed tray, and a lock and a socket for the single instance).
inline constexpr std::chrono::milliseconds kSessionBusLimit{2'000};

/// After the event loop starts, when the start's left-overs are put away: well after the item has
/// registered.
inline constexpr std::chrono::milliseconds kSettleAfterStart{1'000};

/// Runs the panel application until it is quit, the session ends or a termination signal comes.
/// A second start opens the first one's popover and returns 0. Without a display it says so on
/// standard error and returns 1. `program` is the program the user runs (the front end), which the
/// login item starts and beside which the build keeps its icons.
int runApplication(int argc, char* argv[], const std::filesystem::path& program);

} // namespace solvane::app
