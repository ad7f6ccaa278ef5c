// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/instance/InstanceEnvironment.h"

#include <QDir>

namespace solvane::platform {

// Copies the launch's environment into plain strings; an unset variable becomes an empty one, so
// token() falls back to startupId when the activation token is missing.
InstanceEnvironment InstanceEnvironment::fromProcess()
{
    return {
        .activationToken = qEnvironmentVariable("XDG_ACTIVATION_TOKEN"),
        .startupId = qEnvironmentVariable("DESKTOP_STARTUP_ID"),
        .runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR"),
        .tempDir = QDir::tempPath(),
    };
}

} // namespace solvane::platform
