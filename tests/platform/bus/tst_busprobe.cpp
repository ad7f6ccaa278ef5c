// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// Greeting a bus daemon before QtDBus connects to it: the address read as libdbus reads it, and
// each kind of thing at the address answered for without waiting on it.

#include "platform/bus/BusAddress.h"
#include "platform/bus/BusProbe.h"
#include "support/MetaTypes.h"
#include "support/PrivateBus.h"
#include "support/Timeouts.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

using solvane::platform::BusAnswer;
using solvane::platform::BusEndpoint;
using solvane::platform::BusProbe;
using Kind = solvane::platform::BusEndpoint::Kind;

namespace {
using solvane::test::kPromptly;
// The limit handed to the blocking awaitBusAnswer, 20 seconds. The rows whose answer comes only
// when time is up skip that call, so a slow machine gets room without any row being meant to use
// it up.
constexpr std::chrono::milliseconds kGenerous{20'000};

/// What stands at the address greeted.
enum class Peer { nothing, daemon, daemonAbstract, stoppedDaemon, closing, silent, unknownFirst, nothingThenDaemon };
} // namespace

// Stands outside the anonymous namespace because the macro specialises a Qt template in the global
// one.
Q_DECLARE_METATYPE(Peer)

class TestBusProbe : public QObject {
    Q_OBJECT

private slots:
    // QtTest pairs a test with its rows by the `_data` suffix, so the two must be renamed
    // together.
    void endpoints_data();
    void endpoints();
    void addressOfTheBus_data();
    void addressOfTheBus();
    void greeting_data();
    void greeting();
    // QtTest calls init and cleanup around each data row, not once per test function, which is
    // what gives every row its own folder.
    void init();
    void cleanup();

private:
    /// The address of what `peer` stands for, started.
    QString start(Peer peer);

    /// A new one for each case: a daemon leaves its socket behind.
    std::unique_ptr<QTemporaryDir> m_folder;
    // Shared by all rows: it plays the user bus in addressOfTheBus and the closing and silent
    // peers in greeting. Each row must therefore find it neither listening nor connected to a
    // handler.
    QLocalServer m_server;
    // Null unless the current row started a daemon.
    std::unique_ptr<solvane::test::PrivateBus> m_daemon;
};

// The rows hold to one endpoint per entry, in order. An entry that can't be greeted still takes
// its place as a default BusEndpoint, so later entries don't move up.
void TestBusProbe::endpoints_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<std::vector<BusEndpoint>>("endpoints");

    QTest::newRow("a path") << "unix:path=/run/dbus/system_bus_socket"
                            << std::vector<BusEndpoint>{{Kind::path, "/run/dbus/system_bus_socket"}};
    // `%20` becomes a space and `%2c` a comma. The comma is decoded after the entry is split at
    // its commas, or the path would end at `/tmp/a b`.
    QTest::newRow("escapes undone") << "unix:path=/tmp/a%20b%2cc"
                                    << std::vector<BusEndpoint>{{Kind::path, "/tmp/a b,c"}};
    QTest::newRow("abstract, with a guid") << "unix:abstract=/tmp/dbus-Xy,guid=0123456789abcdef"
                                           << std::vector<BusEndpoint>{{Kind::abstract, "/tmp/dbus-Xy"}};
    // The semicolon at the end adds no third endpoint.
    QTest::newRow("a list, in order") << "unix:path=/a;unix:abstract=b;"
                                      << std::vector<BusEndpoint>{{Kind::path, "/a"}, {Kind::abstract, "b"}};
    QTest::newRow("transports not greeted here")
        << "tcp:host=localhost,port=1;autolaunch:;unixexec:path=/bin/true;launchd:env=X"
        << std::vector<BusEndpoint>(4, BusEndpoint{});
    QTest::newRow("listening forms") << "unix:tmpdir=/tmp;unix:runtime=yes" << std::vector<BusEndpoint>(2);
    QTest::newRow("both a path and a name") << "unix:path=/a,abstract=b" << std::vector<BusEndpoint>(1);
    // The escape lacks its second digit, and the whole entry is given up rather than cut to `/a`.
    QTest::newRow("a cut escape") << "unix:path=/a%2" << std::vector<BusEndpoint>(1);
    QTest::newRow("not hexadecimal") << "unix:path=/a%zz" << std::vector<BusEndpoint>(1);
    QTest::newRow("no transport") << "/run/bus" << std::vector<BusEndpoint>(1);
    // An empty address gives no endpoints at all, unlike the row before, where text without a
    // transport still counts as one.
    QTest::newRow("nothing") << "" << std::vector<BusEndpoint>();
}

void TestBusProbe::endpoints()
{
    QFETCH(QString, address);
    QFETCH(std::vector<BusEndpoint>, endpoints);
    QVERIFY(solvane::platform::busEndpoints(address) == endpoints);
}

void TestBusProbe::addressOfTheBus_data()
{
    QTest::addColumn<QDBusConnection::BusType>("type");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<bool>("userBus"); // a socket at $XDG_RUNTIME_DIR/bus
    QTest::addColumn<QString>("address");

    QTest::newRow("the system's") << QDBusConnection::SystemBus << QStringList() << false
                                  << "unix:path=/var/run/dbus/system_bus_socket";
    QTest::newRow("the system's, given") << QDBusConnection::SystemBus
                                         << QStringList{"DBUS_SYSTEM_BUS_ADDRESS=unix:path=/x"} << false
                                         << "unix:path=/x";
    // The user bus socket is there too, so this row shows that the variable goes before it.
    QTest::newRow("the session's, given")
        << QDBusConnection::SessionBus << QStringList{"DBUS_SESSION_BUS_ADDRESS=unix:abstract=y"} << true
        << "unix:abstract=y";
    // RUNTIME stands for the row's temporary folder, whose path isn't known until the test runs.
    QTest::newRow("the user bus") << QDBusConnection::SessionBus << QStringList() << true << "unix:path=RUNTIME/bus";
    QTest::newRow("nothing known") << QDBusConnection::SessionBus << QStringList() << false << "autolaunch:";
}

void TestBusProbe::addressOfTheBus()
{
    QFETCH(QDBusConnection::BusType, type);
    QFETCH(QStringList, variables);
    QFETCH(bool, userBus);
    QFETCH(QString, address);
    QVERIFY(m_folder->isValid());
    // Starts empty instead of copying the process's own environment, so bus variables set where
    // the tests run can't change a result.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder->path());
    for (const QString& variable : variables) {
        // Split at the first equals sign only: `DBUS_SYSTEM_BUS_ADDRESS=unix:path=/x` gives the
        // value `unix:path=/x`, with its own equals sign kept.
        const qsizetype equals = variable.indexOf(QLatin1Char('='));
        environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
    if (userBus) {
        QVERIFY(m_server.listen(m_folder->filePath(QStringLiteral("bus"))));
    }
    QCOMPARE(solvane::platform::busAddress(type, environment), QString(address).replace("RUNTIME", m_folder->path()));
}

QString TestBusProbe::start(Peer peer)
{
    const QString path = m_folder->filePath(QStringLiteral("socket"));
    // Logs a failed start and returns an empty string. Otherwise it returns the address the daemon
    // reports, not the one asked for.
    const auto daemon = [this](const QString& address) -> QString {
        m_daemon = std::make_unique<solvane::test::PrivateBus>();
        const QString error = m_daemon->start({QStringLiteral("--session"), QStringLiteral("--address"), address});
        if (!error.isEmpty()) {
            qWarning("%s", qPrintable(error));
            return {};
        }
        return m_daemon->address();
    };
    switch (peer) {
    case Peer::nothing:
        return QStringLiteral("unix:path=") + path;
    case Peer::daemon:
        return daemon(QStringLiteral("unix:path=") + path);
    case Peer::daemonAbstract:
        return daemon(QStringLiteral("unix:abstract=") + path);
    // Paused only once it has started and its address is known; a failed start skips the pause.
    case Peer::stoppedDaemon: {
        const QString address = daemon(QStringLiteral("unix:path=") + path);
        return !address.isEmpty() && m_daemon->pause() ? address : QString();
    }
    case Peer::closing:
        // The handler runs from this thread's event loop, so it needs the test to keep the loop
        // turning. It stays connected until cleanup.
        connect(&m_server, &QLocalServer::newConnection, &m_server, [this] {
            while (QLocalSocket* socket = m_server.nextPendingConnection()) {
                socket->abort();
                socket->deleteLater();
            }
        });
        return m_server.listen(path) ? QStringLiteral("unix:path=") + path : QString();
    case Peer::silent:
        // The kernel takes the connections; nobody reads them.
        return m_server.listen(path) ? QStringLiteral("unix:path=") + path : QString();
    // A daemon does run behind the second entry, yet the expected answer is unknown: the first
    // entry decides.
    case Peer::unknownFirst:
        return QStringLiteral("autolaunch:;") + daemon(QStringLiteral("unix:path=") + path);
    case Peer::nothingThenDaemon:
        return QStringLiteral("unix:path=") + path + QStringLiteral("-not-there;")
            + daemon(QStringLiteral("unix:path=") + path);
    }
    return {};
}

void TestBusProbe::greeting_data()
{
    QTest::addColumn<Peer>("peer");
    QTest::addColumn<BusAnswer>("answer");
    // Whether the answer is known only once the time is up.
    QTest::addColumn<bool>("needsTime");

    QTest::newRow("nothing there") << Peer::nothing << BusAnswer::absent << false;
    QTest::newRow("a dbus-daemon") << Peer::daemon << BusAnswer::answered << false;
    QTest::newRow("a dbus-daemon, abstract") << Peer::daemonAbstract << BusAnswer::answered << false;
    QTest::newRow("the first that is there") << Peer::nothingThenDaemon << BusAnswer::answered << false;
    QTest::newRow("a transport not greeted first") << Peer::unknownFirst << BusAnswer::unknown << false;
    // The connection is accepted but ends without a greeting, and that counts the same as nothing
    // being there.
    QTest::newRow("closed at once") << Peer::closing << BusAnswer::absent << false;
    QTest::newRow("a stopped dbus-daemon") << Peer::stoppedDaemon << BusAnswer::silent << true;
    QTest::newRow("a socket that never answers") << Peer::silent << BusAnswer::silent << true;
}

void TestBusProbe::greeting()
{
    QFETCH(Peer, peer);
    QFETCH(BusAnswer, answer);
    QFETCH(bool, needsTime);
    QVERIFY(m_folder->isValid());
    const QString address = start(peer);
    QVERIFY2(!address.isEmpty(), "the peer could not be started");

    BusProbe probe(address);
    // The spy can't be attached before the probe exists, so an answer emitted from the constructor
    // would be missed and the row would fail.
    QSignalSpy finished(&probe, &BusProbe::finished);
    if (needsTime) {
        // Turns of the event loop go by, and nothing is decided.
        for (int turn = 0; turn < 20; ++turn) {
            // Handles what is pending and returns without waiting, so the twenty turns take little
            // time.
            QCoreApplication::processEvents();
        }
        QVERIFY(!probe.isDone());
        QCOMPARE(finished.count(), 0);
        // Stands in for the time running out, which the test would otherwise have to sit through.
        probe.giveUp();
    }
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kPromptly);
    QCOMPARE(finished.at(0).at(0).value<BusAnswer>(), answer);
    QVERIFY(probe.isDone());
    // One more turn, to catch a second finished signal.
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 1);

    // Waiting in poll(2) the same, where it needs no time and no peer on this thread's loop.
    if (!needsTime && peer != Peer::closing) {
        // This call blocks the thread. The closing peer's handler could not run meanwhile, and the
        // silent peers would take the full 20 seconds.
        QCOMPARE(solvane::platform::awaitBusAnswer(address, kGenerous), answer);
    }
}

void TestBusProbe::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
}

void TestBusProbe::cleanup()
{
    // The daemon goes before its folder does, since the folder lasts until the next init replaces
    // it.
    m_daemon.reset();
    m_server.close();
    // Closing the server leaves its signal connections in place. Without this, the closing row's
    // handler would still be there in the silent row and would hang up on the probe.
    m_server.disconnect();
}

// No display is needed, but the probe and the local server do need the event loop of a
// QCoreApplication.
QTEST_GUILESS_MAIN(TestBusProbe)
#include "tst_busprobe.moc"
