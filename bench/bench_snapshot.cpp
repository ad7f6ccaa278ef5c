// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The cost of one refresh's day arithmetic: a snapshot over a calendar at hand, and the whole of
// it as the clock does it, the user's zone found afresh first.

#include "core/DaySnapshot.h"
#include "core/UpdateSchedule.h"
#include "platform/zone/UserTimeZone.h"
#include "platform/zone/ZoneCalendar.h"

#include <QTest>

using solvane::core::DaySnapshot;
using solvane::platform::currentTimeZone;
using solvane::platform::TimeZone;
using solvane::platform::ZoneCalendar;
using solvane::platform::ZoneSources;

class BenchSnapshot : public QObject {
    Q_OBJECT

private slots:
    void snapshot_data();
    void snapshot();
    void refreshWithZoneLookup();
};

void BenchSnapshot::snapshot_data()
{
    QTest::addColumn<QString>("zone");
    QTest::newRow("UTC") << "UTC";
    QTest::newRow("Europe/Paris") << "Europe/Paris";
    QTest::newRow("America/St_Johns") << "America/St_Johns";
}

void BenchSnapshot::snapshot()
{
    QFETCH(QString, zone);
    const ZoneCalendar calendar(*TimeZone::named(zone.toStdString()));
    double instant = 1'797'595'200.0;
    double sink = 0;
    QBENCHMARK {
        const DaySnapshot snapshot(instant, calendar);
        sink += snapshot.fraction();
        instant += 0.25;
    }
    QVERIFY(sink >= 0);
}

void BenchSnapshot::refreshWithZoneLookup()
{
    const ZoneSources sources = ZoneSources::ofThisProcess();
    double instant = 1'797'595'200.0;
    double sink = 0;
    QBENCHMARK {
        const ZoneCalendar calendar(currentTimeZone(sources));
        const DaySnapshot snapshot(instant, calendar);
        sink += solvane::core::nextUpdate(snapshot, instant, false).interval;
        instant += 0.25;
    }
    QVERIFY(sink >= 0);
}

QTEST_APPLESS_MAIN(BenchSnapshot)
#include "bench_snapshot.moc"
