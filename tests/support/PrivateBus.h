// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "support/ChildProcess.h"
#include "support/Timeouts.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/types.h>
#include <vector>

namespace solvane::test {

/// A dbus-daemon of the test's own, a session bus or a stand-in for the system bus, with mock
/// services (python3-dbusmock, run by the system's python3) on it. The daemon and the mocks die
/// with the test, even when it crashes. The user's own buses are never touched.
///
/// Each step returns what went wrong, empty when it went well, for the test to check:
///     QVERIFY2(bus.start().isEmpty(), ...).
class PrivateBus {
public:
    PrivateBus() = default;
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;
    ~PrivateBus() { stopAll(); }

    /// Starts the daemon with `arguments`: a configuration (`--session`, `--config-file=…`) and
    /// where to listen (`--address=…`) when not where the configuration says.
    [[nodiscard]] QString start(const QStringList& arguments = {QStringLiteral("--session")})
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (program.isEmpty()) {
            return QStringLiteral("dbus-daemon is not installed (`./scripts/setup.sh test` installs it)");
        }
        m_daemon
            = child(program, arguments + QStringList{QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        m_daemon->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_daemon->start();
        if (!m_daemon->waitForStarted(kPromptly)) {
            return m_daemon->errorString();
        }
        // Listening once it has printed its address.
        while (!m_daemon->canReadLine()) {
            if (!m_daemon->waitForReadyRead(kPromptly)) {
                return QStringLiteral("dbus-daemon printed no address");
            }
        }
        m_address = QString::fromUtf8(m_daemon->readLine().trimmed());
        return m_address.isEmpty() ? QStringLiteral("dbus-daemon printed no address") : QString();
    }

    /// Starts the daemon on the configuration `config`, written into `folder`.
    [[nodiscard]] QString startWithConfig(const QString& folder, const QByteArray& config)
    {
        const QString path = folder + QStringLiteral("/bus.conf");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(config) != config.size() || !file.flush()) {
            return QStringLiteral("cannot write ") + path;
        }
        return start({QStringLiteral("--config-file=") + path});
    }

    /// Makes this bus the session bus (`DBUS_SESSION_BUS_ADDRESS`) or the system bus
    /// (`DBUS_SYSTEM_BUS_ADDRESS`) of this process, from QtDBus's first use of that bus on, and of
    /// the processes it starts.
    void exportAs(const char* variable) const { qputenv(variable, m_address.toLocal8Bit()); }

    /// Starts a session bus and makes it this process's session bus or system bus (`variable`, as
    /// for `exportAs`), before QtDBus's first use of that bus.
    [[nodiscard]] QString startAs(const char* variable)
    {
        QString error = start();
        if (error.isEmpty()) {
            exportAs(variable);
        }
        return error;
    }

    /// Stops the daemon (SIGSTOP): it keeps its socket and takes connections, and never answers.
    [[nodiscard]] bool pause() const
    {
        return m_daemon && ::kill(static_cast<pid_t>(m_daemon->processId()), SIGSTOP) == 0;
    }

    /// Starts `python3 -m dbusmock` with `arguments` (`--session` or `--system`, then a template
    /// or a name, a path and an interface) on this bus, and waits until it owns `name`, as
    /// `connection`, a connection to this bus, sees it.
    [[nodiscard]] QString startMock(
        const QStringList& arguments, const QString& name, const QDBusConnection& connection)
    {
        auto mock = child(
            QStringLiteral(SOLVANE_PYTHON3), QStringList{QStringLiteral("-m"), QStringLiteral("dbusmock")} + arguments);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
        mock->setProcessEnvironment(environment);
        // It logs every call to its output; its errors still show.
        mock->setStandardOutputFile(QProcess::nullDevice());
        mock->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        mock->start();
        if (!mock->waitForStarted(kPromptly)) {
            return mock->errorString();
        }
        const auto owned = [&] { return connection.interface()->isServiceRegistered(name).value(); };
        QProcess& process = *mock;
        m_mocks.push_back(std::move(mock));
        if (!QTest::qWaitFor([&] { return owned() || process.state() == QProcess::NotRunning; }, kPromptly)
            || !owned()) {
            return QStringLiteral("the mock of %1 exited with %2").arg(name).arg(process.exitCode());
        }
        return {};
    }

    /// Ends the mocks; the daemon runs on.
    void stopMocks()
    {
        for (auto& mock : m_mocks) {
            stop(mock);
        }
        m_mocks.clear();
    }

    /// Ends the mocks, then the daemon.
    void stopAll()
    {
        stopMocks();
        if (m_daemon && m_daemon->state() != QProcess::NotRunning) {
            // A paused daemon must run again to end on SIGTERM.
            ::kill(static_cast<pid_t>(m_daemon->processId()), SIGCONT);
        }
        stop(m_daemon);
    }

    [[nodiscard]] const QString& address() const noexcept { return m_address; }

private:
    std::unique_ptr<QProcess> m_daemon;
    std::vector<std::unique_ptr<QProcess>> m_mocks;
    QString m_address;
};

} // namespace solvane::test
