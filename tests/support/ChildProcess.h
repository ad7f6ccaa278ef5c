// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QProcess>
#include <QStringList>

#include <csignal>
#include <memory>
#include <sys/prctl.h>

namespace solvane::test {

/// A child process (a private bus, a mock service) that dies with the test, even when the test
/// crashes. Not started yet.
inline std::unique_ptr<QProcess> child(const QString& program, const QStringList& arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process->setProgram(program);
    process->setArguments(arguments);
    return process;
}

/// Ends a child: asked first, then forced.
inline void stop(std::unique_ptr<QProcess>& process)
{
    if (process && process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(5'000)) {
            process->kill();
            process->waitForFinished();
        }
    }
    process.reset();
}

} // namespace solvane::test
