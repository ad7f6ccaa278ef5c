// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// What the single instance does the same whichever way launches find each other, between real
// processes: over a private session bus, and without a bus over the lock file and the socket in
// the user's runtime folder. Later launches hand their tokens to the first, a primary that ends
// (quits or is killed) leaves nothing in the next launch's way, and launches at once leave one
// primary. What only one transport has is in tst_singleinstance_bus and tst_singleinstance_socket.

#include "ProbeLaunch.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>

using solvane::test::kPromptly;
using solvane::test::LaunchBus;
using solvane::test::launchTwentyAtOnce;
using solvane::test::ProbeLaunch;
using solvane::test::startPrimary;
using solvane::test::withTokens;

namespace {

const QString kAppId = QStringLiteral("org.solvane.Solvane");

enum class Transport {
    bus, ///< a session bus the launches share
    socket, ///< no bus: the lock file and the socket in the runtime folder
};

const char* nameOf(Transport transport)
{
    return transport == Transport::bus ? "bus" : "socket";
}

} // namespace

Q_DECLARE_METATYPE(Transport)

class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void laterLaunchActivatesFirst_data();
    void laterLaunchActivatesFirst();
    void nextLaunchAfterPrimaryEnds_data();
    void nextLaunchAfterPrimaryEnds();
    void twentyAtOnce_data();
    void twentyAtOnce();

private:
    /// A launch's environment for `transport`, with this test's runtime and temporary folders and
    /// these tokens.
    [[nodiscard]] QProcessEnvironment launchEnvironment(
        Transport transport, const QString& activationToken = {}, const QString& startupId = {}) const;
    [[nodiscard]] QString socketPath() const
    {
        return m_runtime + QLatin1Char('/') + kAppId + QStringLiteral(".socket");
    }

    LaunchBus m_bus;
    std::unique_ptr<QTemporaryDir> m_root;
    /// 0700, as a login's runtime folder; new for each test, so that no socket is left from another.
    QString m_runtime;
    /// Sticky and open to all, as the system's.
    QString m_temp;
};

void TestSingleInstance::initTestCase()
{
    const QString error = m_bus.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestSingleInstance::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_runtime = m_root->filePath(QStringLiteral("runtime"));
    m_temp = m_root->filePath(QStringLiteral("tmp"));
    for (const auto& [path, mode] : {std::pair{m_runtime, mode_t{0700}}, std::pair{m_temp, mode_t{01777}}}) {
        const QByteArray name = QFile::encodeName(path);
        QVERIFY(::mkdir(name.constData(), mode) == 0 && ::chmod(name.constData(), mode) == 0);
    }
}

void TestSingleInstance::cleanup()
{
    // Each test starts with the name free; launches that a test left running end with it.
    QTRY_VERIFY_WITH_TIMEOUT(!m_bus.holds(kAppId), kPromptly);
    m_root.reset();
}

QProcessEnvironment TestSingleInstance::launchEnvironment(
    Transport transport, const QString& activationToken, const QString& startupId) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (transport == Transport::bus) {
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    } else {
        // Nothing that leads Qt or libdbus to a bus: no address, no X display to start one for,
        // and a runtime folder without one.
        for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"}) {
            environment.remove(QString::fromLatin1(name));
        }
    }
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
    environment.insert(QStringLiteral("TMPDIR"), m_temp);
    return withTokens(environment, activationToken, startupId);
}

void TestSingleInstance::laterLaunchActivatesFirst_data()
{
    QTest::addColumn<Transport>("transport");
    QTest::addColumn<QString>("activationToken");
    QTest::addColumn<QString>("startupId");
    QTest::addColumn<QString>("expected");

    const QString wayland = QStringLiteral("wl-7f3a");
    const QString x11 = QStringLiteral("host-42-launch_TIME1234");
    const QString words = QStringLiteral("a b\tc é");
    QTest::newRow("bus: Wayland token") << Transport::bus << wayland << QString() << wayland;
    QTest::newRow("bus: X11 startup id") << Transport::bus << QString() << x11 << x11;
    QTest::newRow("bus: both, the Wayland token") << Transport::bus << wayland << x11 << wayland;
    QTest::newRow("bus: neither") << Transport::bus << QString() << QString() << QString();
    QTest::newRow("socket: a token") << Transport::socket << wayland << QString() << wayland;
    QTest::newRow("socket: none") << Transport::socket << QString() << QString() << QString();
    QTest::newRow("socket: words and more than ASCII") << Transport::socket << words << QString() << words;
}

void TestSingleInstance::laterLaunchActivatesFirst()
{
    QFETCH(Transport, transport);
    QFETCH(QString, activationToken);
    QFETCH(QString, startupId);
    QFETCH(QString, expected);

    std::unique_ptr<ProbeLaunch> primary;
    startPrimary(primary, launchEnvironment(transport));
    QElapsedTimer elapsed;
    elapsed.start();
    ProbeLaunch later(launchEnvironment(transport, activationToken, startupId));
    QVERIFY(later.finishedWell(kPromptly));
    // Well before the 5 s that it would wait for an answer that does not come.
    QVERIFY2(elapsed.elapsed() < 4'000, qPrintable(QString::number(elapsed.elapsed())));
    QCOMPARE(later.lines(), QStringList{QStringLiteral("secondary")});
    // Only the primary's end shows that nothing more was on its way.
    QVERIFY(primary->quit(kPromptly));
    QCOMPARE(primary->activations(), QStringList{expected});
}

void TestSingleInstance::nextLaunchAfterPrimaryEnds_data()
{
    QTest::addColumn<Transport>("transport");
    QTest::addColumn<bool>("crash");

    for (const Transport transport : {Transport::bus, Transport::socket}) {
        QTest::addRow("%s: killed", nameOf(transport)) << transport << true;
        QTest::addRow("%s: quit", nameOf(transport)) << transport << false;
    }
}

void TestSingleInstance::nextLaunchAfterPrimaryEnds()
{
    QFETCH(Transport, transport);
    QFETCH(bool, crash);

    std::unique_ptr<ProbeLaunch> first;
    startPrimary(first, launchEnvironment(transport));
    if (crash) {
        first->kill();
    } else {
        QVERIFY(first->quit(kPromptly));
    }
    if (transport == Transport::socket) {
        // A crash leaves the socket behind, in the next launch's way; a quit removes it.
        QCOMPARE(QFileInfo::exists(socketPath()), crash);
    }
    // At once: the bus daemon may not have seen the end yet, and the next launch must cope.
    std::unique_ptr<ProbeLaunch> next;
    startPrimary(next, launchEnvironment(transport));
    ProbeLaunch later(launchEnvironment(transport, QStringLiteral("after")));
    QVERIFY(later.finishedWell(kPromptly));
    QCOMPARE(later.role(), QStringLiteral("secondary"));
    QVERIFY(next->quit(kPromptly));
    QCOMPARE(next->activations(), QStringList{QStringLiteral("after")});
}

void TestSingleInstance::twentyAtOnce_data()
{
    QTest::addColumn<Transport>("transport");

    for (const Transport transport : {Transport::bus, Transport::socket}) {
        QTest::newRow(nameOf(transport)) << transport;
    }
}

void TestSingleInstance::twentyAtOnce()
{
    QFETCH(Transport, transport);

    launchTwentyAtOnce([this, transport](const QString& token) { return launchEnvironment(transport, token); });
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
