// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace solvane::platform {

/// What a launch takes from its environment to claim the single instance.
struct InstanceEnvironment {
    /// `XDG_ACTIVATION_TOKEN`: the Wayland compositor's token that lets a window be raised for this launch.
    QString activationToken;
    /// `DESKTOP_STARTUP_ID`: the X11 startup-notification id of this launch.
    QString startupId;
    /// `XDG_RUNTIME_DIR`: where the socket goes when there is no session bus.
    QString runtimeDir;
    /// The folder for temporary files, where the socket goes when the runtime folder will not do.
    QString tempDir;

    /// This process's: the variables above, and Qt's temporary folder (`TMPDIR`, else /tmp). Qt's X11
    /// and Wayland plugins may take the two tokens out of the environment as the GUI application
    /// starts, so this is read before.
    [[nodiscard]] static InstanceEnvironment fromProcess();

    /// The token that a running instance needs to raise its window for this launch: the activation
    /// token, else the startup id; empty when there is neither.
    [[nodiscard]] QString token() const { return activationToken.isEmpty() ? startupId : activationToken; }
};

} // namespace solvane::platform
