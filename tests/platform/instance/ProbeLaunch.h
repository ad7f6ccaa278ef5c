// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "support/AnotherUser.h"
#include "support/ChildProcess.h"
#include "support/PrivateBus.h"
#include "support/Timeouts.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <functional>
#include <grp.h>
#include <memory>
#include <sys/prctl.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace solvane::test {

using solvane::test::kPromptly;

/// One launch of instance_probe: a process that claims the single instance as the application
/// does. Started at once; ended, if still running, with the test.
class ProbeLaunch {
public:
    explicit ProbeLaunch(const QProcessEnvironment& environment) : m_process(child(QStringLiteral(INSTANCE_PROBE), {}))
    {
        m_process->setProcessEnvironment(environment);
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process->start();
    }

    ProbeLaunch(const ProbeLaunch&) = delete;
    ProbeLaunch& operator=(const ProbeLaunch&) = delete;
    ProbeLaunch(ProbeLaunch&&) = delete;
    ProbeLaunch& operator=(ProbeLaunch&&) = delete;
    ~ProbeLaunch() { stop(m_process); }

    /// The complete lines it printed so far: its role, then one "activated:TOKEN" an activation.
    [[nodiscard]] QStringList lines()
    {
        m_output += m_process->readAllStandardOutput();
        QStringList result = QString::fromUtf8(m_output).split(QLatin1Char('\n'));
        result.removeLast(); // the incomplete rest, empty after a line break
        return result;
    }

    /// "primary", "secondary" or "unavailable" once printed; empty before.
    [[nodiscard]] QString role()
    {
        const QStringList printed = lines();
        return printed.isEmpty() ? QString() : printed.constFirst();
    }

    /// The tokens of the activations it reported so far.
    [[nodiscard]] QStringList activations()
    {
        QStringList tokens;
        for (const QString& line : lines().mid(1)) {
            tokens << line.mid(QStringLiteral("activated:").size());
        }
        return tokens;
    }

    /// Closes its standard input, which a primary takes as the request to quit; waits for it.
    /// False unless it then exits normally with 0.
    [[nodiscard]] bool quit(int timeout)
    {
        m_process->closeWriteChannel();
        return finishedWell(timeout);
    }

    /// Waits for it to end; false unless it exits normally with 0.
    [[nodiscard]] bool finishedWell(int timeout)
    {
        return (m_process->state() == QProcess::NotRunning || m_process->waitForFinished(timeout))
            && m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0;
    }

    [[nodiscard]] bool running() const { return m_process->state() != QProcess::NotRunning; }

    /// Ends it with SIGKILL, as a crash would, and waits for the kernel to have reaped it.
    void kill()
    {
        m_process->kill();
        m_process->waitForFinished();
    }

private:
    std::unique_ptr<QProcess> m_process;
    QByteArray m_output;
};

/// `environment` with the launch's tokens: the Wayland activation token and the X11 startup id, each
/// left out when empty.
[[nodiscard]] inline QProcessEnvironment withTokens(
    QProcessEnvironment environment, const QString& activationToken, const QString& startupId = {})
{
    for (const auto& [name, value] : {std::pair{QStringLiteral("XDG_ACTIVATION_TOKEN"), activationToken},
             std::pair{QStringLiteral("DESKTOP_STARTUP_ID"), startupId}}) {
        if (value.isEmpty()) {
            environment.remove(name);
        } else {
            environment.insert(name, value);
        }
    }
    return environment;
}

/// Starts a launch in `environment` that is to become the primary, and checks that it did.
inline void startPrimary(std::unique_ptr<ProbeLaunch>& primary, const QProcessEnvironment& environment)
{
    primary = std::make_unique<ProbeLaunch>(environment);
    QTRY_VERIFY_WITH_TIMEOUT(!primary->role().isEmpty() || !primary->running(), kPromptly);
    QCOMPARE(primary->role(), QStringLiteral("primary"));
}

/// A private session bus for the launches, and the test's own connection to it.
class LaunchBus {
public:
    LaunchBus() = default;
    LaunchBus(const LaunchBus&) = delete;
    LaunchBus& operator=(const LaunchBus&) = delete;
    LaunchBus(LaunchBus&&) = delete;
    LaunchBus& operator=(LaunchBus&&) = delete;
    ~LaunchBus() { QDBusConnection::disconnectFromBus(connectionName()); }

    [[nodiscard]] static QString connectionName() { return QStringLiteral("solvane-test-session"); }

    /// Starts the daemon and connects; what went wrong, or nothing.
    [[nodiscard]] QString start()
    {
        QString error = m_bus.start();
        if (!error.isEmpty()) {
            return error;
        }
        m_connection = QDBusConnection::connectToBus(m_bus.address(), connectionName());
        return m_connection.isConnected() ? QString() : m_connection.lastError().message();
    }

    [[nodiscard]] QString address() const { return m_bus.address(); }
    [[nodiscard]] QDBusConnection& connection() { return m_connection; }
    /// Whether anyone holds `name` on the bus.
    [[nodiscard]] bool holds(const QString& name) const
    {
        return m_connection.interface()->isServiceRegistered(name).value();
    }

private:
    PrivateBus m_bus;
    QDBusConnection m_connection{QString()};
};

/// Starts twenty launches at once, each with the token "launch-<n>" in the environment that
/// `environmentOf` gives for it: exactly one must become the primary, the others secondaries that
/// exit, and the primary must have received each of their tokens once.
inline void launchTwentyAtOnce(const std::function<QProcessEnvironment(const QString& token)>& environmentOf)
{
    const auto tokenOf = [](std::size_t n) { return QStringLiteral("launch-%1").arg(n); };
    std::vector<std::unique_ptr<ProbeLaunch>> launches;
    for (std::size_t n = 0; n < 20; ++n) {
        launches.push_back(std::make_unique<ProbeLaunch>(environmentOf(tokenOf(n))));
    }
    const auto allSaid = [&launches] {
        return std::all_of(launches.begin(), launches.end(),
            [](const auto& launch) { return !launch->role().isEmpty() || !launch->running(); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(allSaid(), kPromptly);

    ProbeLaunch* primary = nullptr;
    QStringList sent;
    for (std::size_t n = 0; n < launches.size(); ++n) {
        const QString role = launches[n]->role();
        if (role == QStringLiteral("primary")) {
            QVERIFY2(primary == nullptr, "two primaries");
            primary = launches[n].get();
        } else {
            QCOMPARE(role, QStringLiteral("secondary"));
            QVERIFY(launches[n]->finishedWell(kPromptly));
            sent << tokenOf(n);
        }
    }
    QVERIFY2(primary != nullptr, "no primary");
    QVERIFY(primary->quit(kPromptly));
    QStringList received = primary->activations();
    received.sort();
    sent.sort();
    QCOMPARE(received, sent);
}

/// Runs the system's python3 on `script` with `arguments` as `kNobody`, which takes root; what it
/// printed, trimmed.
inline QString pythonAsNobody(const QString& script, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(QStringLiteral(SOLVANE_PYTHON3));
    process.setArguments(QStringList{QStringLiteral("-c"), script} + arguments);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setChildProcessModifier([] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(127);
        }
    });
    process.start();
    if (!process.waitForFinished(kPromptly)) {
        process.kill();
        process.waitForFinished();
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace solvane::test
