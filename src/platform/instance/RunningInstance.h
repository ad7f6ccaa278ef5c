// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace solvane::platform {

/// What a launch takes from its environment to reach the running instance: the same as
/// InstanceEnvironment, for a process without Qt.
struct LaunchEnvironment {
    /// `XDG_ACTIVATION_TOKEN`.
    std::string activationToken;
    /// `DESKTOP_STARTUP_ID`.
    std::string startupId;
    /// `XDG_RUNTIME_DIR`.
    std::string runtimeDir;
    /// `TMPDIR`, else /tmp: the temporary folder as Qt takes it.
    std::string tempDir;

    [[nodiscard]] static LaunchEnvironment fromProcess();
    /// The activation token, else the startup id; empty when there is neither.
    [[nodiscard]] const std::string& token() const { return activationToken.empty() ? startupId : activationToken; }
};

struct HandOverTimeouts {
    /// For the session bus's daemon to welcome the connection. One that is stopped, or a socket
    /// that takes connections and never answers, is given up after it; the instance may then be
    /// on its socket.
    std::chrono::milliseconds greeting{1'000};
    /// For the running instance to acknowledge, as SingleInstance waits for it.
    std::chrono::milliseconds reply{5'000};
};

/// Asks the instance of `appId` that runs already to activate for this launch, as a later launch of
/// SingleInstance does, without becoming an instance itself: on the session bus its
/// `org.freedesktop.Application.Activate` (never starting the service for it), with the tokens as
/// its platform data; without a session bus that answers, over the socket `<appId>.socket` of the
/// private folder, when the lock `<appId>.lock` beside it is held. Nothing is created, claimed or
/// removed.
///
/// True once the instance has acknowledged. False when there is none, or it could not be reached,
/// or it refused: the launch then goes on as a first one, which decides everything again.
[[nodiscard]] bool activateRunningInstance(
    std::string_view appId, const LaunchEnvironment& environment, HandOverTimeouts timeouts = {});

} // namespace solvane::platform
