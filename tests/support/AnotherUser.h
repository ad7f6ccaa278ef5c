// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <sys/types.h>
#include <unistd.h>

namespace solvane::test {

/// A user that owns none of the test's files and runs none of its processes.
constexpr uid_t kNobody = 65534;

/// Whether this test can act as another user: only root can become one.
[[nodiscard]] inline bool canActAsAnotherUser()
{
    return ::geteuid() == 0;
}

/// Runs `script` with /bin/sh as `kNobody` (without groups) through setpriv, and returns its exit
/// status; -1 when it did not run or end within 10 s. `arguments` are its $1, $2, …: paths go
/// there, never into the script's text.
inline int shellAsNobody(const QString& script, const QStringList& arguments = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral("setpriv"),
        QStringList{QStringLiteral("--reuid=%1").arg(kNobody), QStringLiteral("--regid=%1").arg(kNobody),
            QStringLiteral("--clear-groups"), QStringLiteral("/bin/sh"), QStringLiteral("-c"), script,
            QStringLiteral("sh")}
            + arguments);
    if (!process.waitForFinished(10'000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace solvane::test
