#pragma once

#include <QIcon>
#include <QProcessEnvironment>
#include <QString>

namespace solvane::app {

/// The application's id: its desktop entry, icon, autostart entry and session-bus name.
inline constexpr auto kApplicationId = "org.solvane.Solvane";

/// Whether there is a display to show the panel item and the popover on: an X or Wayland display,
/// or a Qt platform chosen outright.
[[nodiscard]] bool hasGraphicalSession(const QProcessEnvironment& environment);

/// The application's icon: the installed one from the icon theme, else the one that the build
/// or the installation keeps beside the program (`../share/icons` from its folder); null when
/// neither is there.
[[nodiscard]] QIcon applicationIcon(const QString& programFolder);

/// Runs the panel application until it is quit, the session ends or a termination signal comes.
/// A second start opens the first one's popover and returns 0. Without a display it says so on
/// standard error and returns 1.
int runApplication(int argc, char* argv[]);

} // namespace solvane::app
