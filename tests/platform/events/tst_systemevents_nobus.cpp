// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The system events with no system bus that answers: nothing waits on it, the bus sources are
// silent, the others still post into the right centre, and the day timer is armed again after each
// event that moves midnight.

#include "SystemEventsFixture.h"
#include "platform/events/SystemEvents.h"
#include "support/PrivateBus.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;
using solvane::platform::SystemEvents;
using Fixture = solvane::test::SystemEventsFixture;

enum class Trigger { clockSet, zoneFile, dayTimer };
/// What stands at the system bus's address.
enum class Bus { none, closing, silent, stopped };

Q_DECLARE_METATYPE(Trigger)
Q_DECLARE_METATYPE(Bus)

class TestSystemEventsWithoutBus : public QObject {
    Q_OBJECT

private slots:
    void silentOnTheBus_data();
    void silentOnTheBus();
    void localEvents_data();
    void localEvents();
};

void TestSystemEventsWithoutBus::silentOnTheBus_data()
{
    QTest::addColumn<Bus>("bus");
    QTest::addColumn<bool>("waitsForDeadline");

    QTest::newRow("no socket") << Bus::none << false;
    QTest::newRow("a socket that closes at once") << Bus::closing << false;
    QTest::newRow("a socket that never answers") << Bus::silent << true;
    QTest::newRow("a stopped dbus-daemon") << Bus::stopped << true;
}

void TestSystemEventsWithoutBus::silentOnTheBus()
{
    QFETCH(Bus, bus);
    QFETCH(bool, waitsForDeadline);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString socket = folder.filePath(QStringLiteral("system_bus_socket"));
    QString address = QStringLiteral("unix:path=") + socket;

    QLocalServer server;
    solvane::test::PrivateBus daemon;
    switch (bus) {
    case Bus::none:
        break;
    case Bus::closing:
        connect(&server, &QLocalServer::newConnection, &server, [&server] {
            while (QLocalSocket* peer = server.nextPendingConnection()) {
                peer->abort();
                peer->deleteLater();
            }
        });
        [[fallthrough]];
    case Bus::silent:
        // The kernel takes the connections: nobody reads them.
        QVERIFY(server.listen(socket));
        break;
    case Bus::stopped: {
        const QString error = daemon.start({QStringLiteral("--session"), QStringLiteral("--address"), address});
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(daemon.pause());
        break;
    }
    }
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address.toLocal8Bit());

    Fixture fixture(QStringLiteral("1"));
    const SystemEvents& events = *fixture.events;
    QCOMPARE(fixture.armed(), 30'000);
    QVERIFY(fixture.busDeadline->armed.has_value());

    if (waitsForDeadline) {
        // Turns of the event loop go by without an answer; the clock's own events still come.
        for (int turn = 0; turn < 20; ++turn) {
            QCoreApplication::processEvents();
        }
        QVERIFY(!events.isSystemBusSettled());
        fixture.now -= 3'600;
        fixture.kernel->setClock();
        QTRY_COMPARE(fixture.recorder.log, QStringList{QStringLiteral("default:SystemClockDidChange")});
        fixture.busDeadline->fire();
    }
    QTRY_VERIFY(events.isSystemBusSettled());
    QVERIFY(!fixture.busDeadline->armed.has_value());

    // With the bus given up, the sources that need none still post, and only they do.
    fixture.recorder.log.clear();
    fixture.now -= 3'600;
    fixture.kernel->setClock();
    QTRY_COMPARE(fixture.recorder.log, QStringList{QStringLiteral("default:SystemClockDidChange")});
    fs::create_symlink("/usr/share/zoneinfo/Europe/Berlin", fixture.etc / "localtime");
    const QStringList local{
        QStringLiteral("default:SystemClockDidChange"), QStringLiteral("default:SystemTimeZoneDidChange")};
    QTRY_COMPARE(fixture.recorder.log, local);
    for (int turn = 0; turn < 20; ++turn) {
        QCoreApplication::processEvents();
    }
    QCOMPARE(fixture.recorder.log, local);
}

void TestSystemEventsWithoutBus::localEvents_data()
{
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<QString>("posted");
    QTest::addColumn<qint64>("armedAfter");

    // The clock was set an hour back, or the zone file changed (the fake clock moved an hour back as
    // well, so that a timer left as it was shows), or midnight came.
    QTest::newRow("clock set") << Trigger::clockSet << "default:SystemClockDidChange" << 3'630'000LL;
    QTest::newRow("zone file changed") << Trigger::zoneFile << "default:SystemTimeZoneDidChange" << 3'630'000LL;
    QTest::newRow("new day") << Trigger::dayTimer << "default:CalendarDayChanged" << 86'400'000LL;
}

void TestSystemEventsWithoutBus::localEvents()
{
    QFETCH(Trigger, trigger);
    QFETCH(QString, posted);
    Fixture fixture(QStringLiteral("1"));
    QCOMPARE(fixture.dayTimer->arms, 1);

    switch (trigger) {
    case Trigger::clockSet:
        fixture.now -= 3'600;
        fixture.kernel->setClock();
        break;
    case Trigger::zoneFile:
        fixture.now -= 3'600;
        fs::create_symlink("/usr/share/zoneinfo/Europe/Berlin", fixture.etc / "localtime");
        break;
    case Trigger::dayTimer:
        fixture.now += 30;
        fixture.dayTimer->fire();
        break;
    }
    QTRY_COMPARE(fixture.recorder.log, QStringList{posted});
    QCOMPARE(fixture.dayTimer->arms, 2);
    QTEST(fixture.armed(), "armedAfter");
}

int main(int argc, char** argv)
{
    // Before anything asks for the system bus: an address where no bus listens.
    const QString nowhere = QDir::tempPath() + QStringLiteral("/solvane-no-bus-%1/socket").arg(::getpid());
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", QStringLiteral("unix:path=%1").arg(nowhere).toLocal8Bit());
    const QCoreApplication application(argc, argv);
    TestSystemEventsWithoutBus test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_systemevents_nobus.moc"
