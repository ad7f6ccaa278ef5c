// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// `solvane-panel`: the panel application, which the front end `solvane` becomes when run without
// arguments. It acts for the front end: the login item starts the front end, and the build's icons
// are found beside it.

#include "app/Application.h"
#include "platform/posix/StandardDescriptors.h"
#include "platform/programs/ProgramLayout.h"

int main(int argc, char* argv[])
{
    solvane::platform::openNullOnClosedStandardDescriptors();
    const std::filesystem::path self = solvane::platform::thisProgram();
    const std::filesystem::path frontEnd = solvane::platform::ProgramLayout::ofThisBuild().frontEnd(self);
    // Without its front end, this program still runs the application when started again.
    return solvane::app::runApplication(argc, argv, frontEnd.empty() ? self : frontEnd);
}
