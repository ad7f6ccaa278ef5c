#pragma once

#include "core/Instant.h"

#include <QIcon>
#include <QProcessEnvironment>
#include <QString>

#include <functional>
#include <memory>

namespace solvane::app {

class AppDelegate;

/// The application's id: its desktop entry, icon, autostart entry and session-bus name.
inline constexpr auto kApplicationId = "org.solvane.Solvane";

/// Whether there is a display to show the panel item and the popover on: an X or Wayland display,
/// or a Qt platform chosen outright.
[[nodiscard]] bool hasGraphicalSession(const QProcessEnvironment& environment);

/// The application's icon: the installed one from the icon theme, else the one that the build
/// or the installation keeps beside the program (`../share/icons` from its folder); null when
/// neither is there.
[[nodiscard]] QIcon applicationIcon(const QString& programFolder);

/// The application on this system, put together and launched: the clock on the system's services,
/// the desktop's settings, what can be seen of the panel, the watch on the settings file and the
/// delegate that joins them. Needs a QApplication; lives inside its event loop.
class RunningApplication {
public:
    /// `now` stands in for the system clock where given (a fixed moment of the day).
    explicit RunningApplication(std::function<core::Instant()> now = {});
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

/// Runs the panel application until it is quit, the session ends or a termination signal comes.
/// A second start opens the first one's popover and returns 0. Without a display it says so on
/// standard error and returns 1.
int runApplication(int argc, char* argv[]);

} // namespace solvane::app
