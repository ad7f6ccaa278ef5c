// The system events with no system bus at all: the bus sources are silent, the others still post
// into the right centre, and the day timer is armed again after each event that moves midnight.

#include "SystemEventsFixture.h"
#include "platform/events/SystemEvents.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;
using solvane::platform::SystemEvents;
using Fixture = solvane::test::SystemEventsFixture;

enum class Trigger { clockSet, zoneFile, dayTimer };

Q_DECLARE_METATYPE(Trigger)

class TestSystemEventsWithoutBus : public QObject {
    Q_OBJECT

private slots:
    void startsSilentOnTheBus();
    void localEvents_data();
    void localEvents();
};

void TestSystemEventsWithoutBus::startsSilentOnTheBus()
{
    const Fixture fixture(QStringLiteral("1"));
    const SystemEvents& events = *fixture.events;
    QVERIFY(!events.zoneService().isSubscribed());
    QVERIFY(!events.wake().isSubscribed());
    QVERIFY(events.session().isSettled());
    QVERIFY(events.session().sessionPath().isEmpty());
    // Not a GUI application.
    QVERIFY(!events.application().isSubscribed());

    QVERIFY(events.clockSet().isWatching());
    QVERIFY(events.zoneFiles().isWatching());
    QCOMPARE(fixture.armed(), 30'000);
    QCoreApplication::processEvents();
    QCOMPARE(fixture.recorder.log, QStringList());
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
