// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// Without XDG_RUNTIME_DIR, the panel item's icon and the single instance share one folder of the
// user's own in the temporary folder. A launch on a session bus, under a panel that loads symbolic
// icons by name, writes its icon there; later launches without a bus must still keep to one
// instance there: the second hands over to the first and ends.

#include "panel/tray/FakeWatcher.h"
#include "support/ChildProcess.h"
#include "support/PrivateBus.h"
#include "support/Timeouts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

using solvane::test::FakeWatcher;

namespace {

using solvane::test::kPromptly;

bool makeFolder(const QString& path, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    return ::mkdir(name.constData(), mode) == 0 && ::chmod(name.constData(), mode) == 0;
}

mode_t modeOf(const QString& path)
{
    struct stat status { };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

} // namespace

class TestFallbackFolder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void iconAndInstanceShareTheFallback();

private:
    [[nodiscard]] QProcessEnvironment environment(bool withBus) const;
    [[nodiscard]] std::unique_ptr<QProcess> launch(bool withBus) const;

    // First, so that it goes last.
    solvane::test::PrivateBus m_bus;
    QTemporaryDir m_root;
    QString m_shared;
    QString m_fallback;
    std::unique_ptr<FakeWatcher> m_watcher;
};

void TestFallbackFolder::initTestCase()
{
    const QString error = m_bus.startAs("DBUS_SESSION_BUS_ADDRESS");
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(m_root.isValid());
    m_shared = m_root.filePath(QStringLiteral("tmp"));
    QVERIFY(makeFolder(m_shared, 01777));
    QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("home/.config"))));
    m_fallback = m_shared + QStringLiteral("/solvane-") + QString::number(::geteuid());

    // The item tells hosts apart by the watcher's process: this name is Plasma's, whose panel
    // recolours symbolic icons, so the item writes one.
    QVERIFY(::prctl(PR_SET_NAME, "kded5") == 0);
    m_watcher = std::make_unique<FakeWatcher>(QStringLiteral("watcher"));
    QVERIFY(m_watcher->start());
}

QProcessEnvironment TestFallbackFolder::environment(bool withBus) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Nothing that leads Qt or libdbus to a bus without one: no address, no X display to start one
    // for.
    for (const char* name :
        {"XDG_RUNTIME_DIR", "DISPLAY", "WAYLAND_DISPLAY", "XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
        environment.remove(QString::fromLatin1(name));
    }
    if (!withBus) {
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    }
    environment.insert(QStringLiteral("TMPDIR"), m_shared);
    environment.insert(QStringLiteral("HOME"), m_root.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath(QStringLiteral("home/.config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    return environment;
}

std::unique_ptr<QProcess> TestFallbackFolder::launch(bool withBus) const
{
    auto process = solvane::test::child(QStringLiteral(SOLVANE_PROGRAM), {});
    process->setProcessEnvironment(environment(withBus));
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    return process;
}

void TestFallbackFolder::iconAndInstanceShareTheFallback()
{
    const QString icons = m_fallback + QStringLiteral("/icons");
    auto withBus = launch(true);
    QTRY_VERIFY_WITH_TIMEOUT(!m_watcher->registrations.isEmpty(), kPromptly);
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(icons).entryList({QStringLiteral("*.svg")}, QDir::Files).isEmpty(), kPromptly);
    withBus->terminate();
    QVERIFY(withBus->waitForFinished(kPromptly));

    auto first = launch(false);
    const QString socket = m_fallback + QStringLiteral("/org.solvane.Solvane.socket");
    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(socket) || first->state() == QProcess::NotRunning,
        "the first launch without a bus serving the socket", kPromptly);
    QVERIFY2(QFileInfo::exists(socket),
        qPrintable(QStringLiteral("no socket in %1 (mode %2)").arg(m_fallback).arg(modeOf(m_fallback), 4, 8)));

    auto second = launch(false);
    QVERIFY2(second->waitForFinished(kPromptly), "the second launch without a bus still runs beside the first");
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);
    first->terminate();
    QVERIFY(first->waitForFinished(kPromptly));

    QCOMPARE(modeOf(m_fallback), mode_t{0700});
    QCOMPARE(modeOf(icons), mode_t{0700});
}

QTEST_GUILESS_MAIN(TestFallbackFolder)
#include "tst_fallbackfolder.moc"
