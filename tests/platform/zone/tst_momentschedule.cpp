// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The moments that notifications are sent at, over real zones (days of 23 and 25 hours, a window
// past midnight, a day from 04:00, weeks, months and years), their ties, their identities, and the
// rule that nothing stale is sent: which moment is due at an instant, and when the next one comes.

#include "core/MomentSchedule.h"
#include "core/Span.h"
#include "core/SpanSnapshot.h"
#include "platform/zone/ZoneCalendar.h"
#include "support/SpanText.h"
#include "support/Utc.h"

#include <QTest>

#include <algorithm>

using solvane::core::Moment;
using solvane::core::NotificationSettings;
using solvane::core::Span;
using solvane::platform::ZoneCalendar;
using solvane::test::calendarOf;
using solvane::test::spanOf;
using solvane::test::utc;

namespace {

/// "50,75 before 15 start": the milestones, the lead before the end, and the start.
NotificationSettings settingsOf(const QString& text)
{
    // Starts from the default settings, so empty text changes nothing; the row "nothing chosen" in
    // moments_data() relies on those defaults producing no moments at all.
    NotificationSettings settings;
    const QStringList words = text.split(' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (words[i] == "before") {
            // The lead's number is the next word, so ++i consumes it here and the loop does not go
            // on to read it as a milestone list. "before" must therefore never be the last word,
            // or the index runs past the end.
            settings.beforeEndMinutes = words[++i].toInt();
        } else if (words[i] == "start") {
            settings.atStart = true;
        } else {
            // Each word that is neither "before" nor "start" is parsed as a comma-separated list,
            // and a second list would replace the first. std::get throws when the parser returns
            // its other alternative, so a row whose list is turned down stops the test instead of
            // running without milestones.
            settings.milestones = std::get<std::vector<int>>(solvane::core::parseMilestones(words[i].toStdString()));
        }
    }
    return settings;
}

/// "at 50 @1774780200": a moment's kind, value and instant (whole seconds).
QString shown(const Moment& moment)
{
    // A kind that is neither start nor milestone prints as "before", so a new kind added to Moment
    // needs its own branch here, or it would pass for a lead.
    const char* kind = moment.kind == Moment::Kind::start ? "start"
        : moment.kind == Moment::Kind::milestone          ? "at"
                                                          : "before";
    return QStringLiteral("%1 %2 @%3").arg(kind).arg(moment.value).arg(static_cast<qint64>(moment.at));
}

// Builds the expected text in the same format as shown(). The tests compare the two as strings, so
// a change to one format must be made in the other too. Both casts drop fractions of a second, so
// two instants within the same second look equal.
QString m(const char* kind, int value, double at)
{
    return QStringLiteral("%1 %2 @%3").arg(kind).arg(value).arg(static_cast<qint64>(at));
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot named like another plus _data
// supplies its rows: moments_data() feeds moments(), and plan_data() feeds plan().
class TestMomentSchedule : public QObject {
    Q_OBJECT

private slots:
    void moments_data();
    void moments();
    void identity();
    void plan_data();
    void plan();
};

void TestMomentSchedule::moments_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("span");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<double>("instant");
    QTest::addColumn<QStringList>("expected");

    // 2026-03-29, Paris: 02:00 CET becomes 03:00 CEST; the day is 23 hours, from 03-28 23:00 UTC.
    QTest::newRow("Paris, 23-hour day: shares of 23 hours")
        << "Europe/Paris"
        << "day"
        << "25,50 before 15" << utc(2026, 3, 29, 9)
        << QStringList{m("at", 25, utc(2026, 3, 29, 4, 45)), m("at", 50, utc(2026, 3, 29, 10, 30)),
               m("before", 15, utc(2026, 3, 29, 21, 45))};
    // 2026-10-25, Paris: 03:00 CEST becomes 02:00 CET; 25 hours from 10-24 22:00 UTC.
    QTest::newRow("Paris, 25-hour day: shares of 25 hours")
        << "Europe/Paris"
        << "day"
        << "50,100 before 60" << utc(2026, 10, 25, 9)
        << QStringList{m("at", 50, utc(2026, 10, 25, 10, 30)), m("before", 60, utc(2026, 10, 25, 22)),
               m("at", 100, utc(2026, 10, 25, 23))};
    // The same night, a window from 22:00 to 06:00: 9 hours, 20:00 to 05:00 UTC.
    QTest::newRow("Paris, a window past midnight on the night DST ends")
        << "Europe/Paris"
        << "22:00-06:00"
        << "50 before 60 start" << utc(2026, 10, 25, 0, 30)
        << QStringList{m("start", 0, utc(2026, 10, 24, 20)), m("at", 50, utc(2026, 10, 25, 0, 30)),
               m("before", 60, utc(2026, 10, 25, 4))};
    // At 07:00 the window has not opened, and the moments are those of the one about to come:
    // 09:00 to 17:00 is 8 hours, so half is 4 hours in, at 13:00.
    QTest::newRow("before the window: its own moments, the start first")
        << "UTC"
        << "09:00-17:00"
        << "50 start" << utc(2026, 12, 18, 7)
        << QStringList{m("start", 0, utc(2026, 12, 18, 9)), m("at", 50, utc(2026, 12, 18, 13))};
    // Tokyo is UTC+9 all year: the day from 04:00 runs from 19:00 UTC the day before.
    QTest::newRow("Tokyo, a day from 04:00")
        << "Asia/Tokyo"
        << "day 04:00"
        << "75 before 30" << utc(2026, 12, 18, 12)
        << QStringList{m("at", 75, utc(2026, 12, 18, 13)), m("before", 30, utc(2026, 12, 18, 18, 30))};
    // 18 December 2026 is a Friday, so the week runs from Monday 14 to Monday 21 at 00:00. Half of
    // 168 hours is 84, which is Thursday 17 at 12:00; 720 minutes before the end is Sunday 20 at
    // 12:00. The first is already past at the instant asked about and is listed all the same.
    QTest::newRow("a week from Monday") << "UTC"
                                        << "week"
                                        << "50 before 720" << utc(2026, 12, 18, 12)
                                        << QStringList{m("at", 50, utc(2026, 12, 17, 12)),
                                               m("before", 720, utc(2026, 12, 20, 12))};
    // Half of 31 days is 15.5, which gives 16 December at 12:00. The milestone at 100 lands on the
    // end itself, 1 January at 00:00, which is also the first instant of the next month.
    QTest::newRow("December: 31 days, 100 at its end")
        << "UTC"
        << "month"
        << "50,100" << utc(2026, 12, 18, 12)
        << QStringList{m("at", 50, utc(2026, 12, 16, 12)), m("at", 100, utc(2027, 1, 1))};
    // A tenth of 365 days is 36.5 days: 31 for January and 5.5 more, so 6 February at 12:00.
    QTest::newRow("2026: 365 days") << "UTC"
                                    << "year"
                                    << "10" << utc(2026, 12, 18, 12) << QStringList{m("at", 10, utc(2026, 2, 6, 12))};
    // A tie: the lead before the end comes after the milestone, and so is the one told.
    QTest::newRow("a tie: half of half an hour is 15 minutes before its end")
        << "UTC"
        << "09:00-09:30"
        << "50 before 15" << utc(2026, 12, 18, 9, 5)
        << QStringList{m("at", 50, utc(2026, 12, 18, 9, 15)), m("before", 15, utc(2026, 12, 18, 9, 15))};
    // 30 minutes before 09:30 is 09:00, the window's own start. A lead has to be shorter than its
    // span to give a moment.
    QTest::newRow("a lead as long as the window: none") << "UTC"
                                                        << "09:00-09:30"
                                                        << "before 30" << utc(2026, 12, 18, 9, 5) << QStringList{};
    QTest::newRow("the start is a work day's only") << "UTC"
                                                    << "day"
                                                    << "start" << utc(2026, 12, 18, 9, 5) << QStringList{};
    QTest::newRow("nothing chosen") << "UTC"
                                    << "day"
                                    << "" << utc(2026, 12, 18, 9, 5) << QStringList{};
}

void TestMomentSchedule::moments()
{
    QFETCH(QString, zone);
    QFETCH(QString, span);
    QFETCH(QString, settings);
    QFETCH(double, instant);
    QFETCH(QStringList, expected);
    const ZoneCalendar calendar = calendarOf(zone);
    const solvane::core::SpanSnapshot snapshot(instant, calendar, spanOf(span));
    QStringList found;
    for (const Moment& moment : solvane::core::momentsOf(snapshot, settingsOf(settings))) {
        found << shown(moment);
        // Each moment must carry the bounds of the instance it was computed from. These checks run
        // before the lists are compared, and not at all when no moment is found, so the comparison
        // after the loop is what covers the empty rows.
        QCOMPARE(moment.spanStart, snapshot.start());
        QCOMPARE(moment.spanEnd, snapshot.end());
    }
    QCOMPARE(found, expected);
}

// One moment of one instance has one name, whatever instant it is computed at; the next
// instance's same moment has another.
void TestMomentSchedule::identity()
{
    const ZoneCalendar calendar = calendarOf("UTC");
    const Span span = spanOf("09:00-17:00");
    const NotificationSettings settings = settingsOf("50 before 15");
    const auto ids = [&](double instant) {
        QStringList names;
        for (const Moment& moment :
            solvane::core::momentsOf(solvane::core::SpanSnapshot(instant, calendar, span), settings)) {
            names << QString::fromStdString(moment.id());
        }
        return names;
    };
    // The cast to an integer matters: QString::number on a double would give six significant
    // digits with an exponent, not the whole seconds that the name contains.
    const QString start = QString::number(static_cast<qint64>(utc(2026, 12, 18, 9)));
    // A name is made of the span's kind, the start of its instance, the moment's kind and its
    // value. The lead is spelled "beforeEnd" here, unlike the "before" that shown() prints for the
    // tests.
    QCOMPARE(
        ids(utc(2026, 12, 18, 8)), (QStringList{"window@" + start + ":at:50", "window@" + start + ":beforeEnd:15"}));
    // An hour before the window opens and half a second before it closes, the same window is
    // meant, so the names must match.
    QCOMPARE(ids(utc(2026, 12, 18, 16, 59, 59.5)), ids(utc(2026, 12, 18, 8)));
    // A day later only the start within the name differs, and that alone has to keep the two days'
    // moments apart.
    QVERIFY(ids(utc(2026, 12, 19, 8)) != ids(utc(2026, 12, 18, 8)));
}

void TestMomentSchedule::plan_data()
{
    QTest::addColumn<QString>("span");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<double>("now");
    // "at 50": the moments told already.
    QTest::addColumn<QStringList>("told");
    // Empty: none due.
    QTest::addColumn<QString>("due");
    // 0: none next.
    QTest::addColumn<double>("next");

    const QString nine = "09:00-17:00";
    const QString all = "50 before 15 start";
    const double half = utc(2026, 12, 18, 13);
    const double lead = utc(2026, 12, 18, 16, 45);
    QTest::newRow("just after a milestone: due, the lead next")
        << nine << all << half + 0.02 << QStringList{} << m("at", 50, half) << lead;
    QTest::newRow("at the milestone's instant: due")
        << nine << all << half << QStringList{} << m("at", 50, half) << lead;
    // The limit is inclusive: 120 seconds late is still due, and 121, in the next row, is not.
    QTest::newRow("two minutes late: still due")
        << nine << all << half + 120 << QStringList{} << m("at", 50, half) << lead;
    QTest::newRow("more than two minutes late: stale, not told")
        << nine << all << half + 121 << QStringList{} << QString() << lead;
    QTest::newRow("told already: once only") << nine << all << half + 1 << QStringList{"at 50"} << QString() << lead;
    // At 16:46 both 13:00 and 16:45 have passed untold, and only the later one is due. Nothing is
    // left in this window, so next is 0 although there will be a window tomorrow.
    QTest::newRow("after a suspend over two moments: only the latest")
        << nine << all << lead + 60 << QStringList{} << m("before", 15, lead) << 0.0;
    QTest::newRow("the latest told, an earlier one not: nothing")
        << nine << all << lead + 30 << QStringList{"before 15"} << QString() << 0.0;
    QTest::newRow("before the work day: the start next")
        << nine << all << utc(2026, 12, 18, 8, 59) << QStringList{} << QString() << utc(2026, 12, 18, 9);
    QTest::newRow("a tie: the lead is told, once for both")
        << "09:00-09:30"
        << "50 before 15" << utc(2026, 12, 18, 9, 15, 0.5) << QStringList{} << m("before", 15, utc(2026, 12, 18, 9, 15))
        << 0.0;
    // Both moments are half a second old here, so staleness cannot be what silences the milestone.
    // Once the last of the moments reached has been told, the plan must not fall back to an
    // earlier one.
    QTest::newRow("a tie told: the milestone is not told after it")
        << "09:00-09:30"
        << "50 before 15" << utc(2026, 12, 18, 9, 15, 0.5) << QStringList{"before 15"} << QString() << 0.0;
    // The end of today is the start of tomorrow: a milestone at 100 is the day before's.
    QTest::newRow("100 at midnight, seen just after: yesterday's, due")
        << "day"
        << "50,100" << utc(2026, 12, 19, 0, 0, 30) << QStringList{} << m("at", 100, utc(2026, 12, 19))
        << utc(2026, 12, 19, 12);
    // 180 seconds is past the two-minute limit, so yesterday's milestone is dropped, while today's
    // half at 12:00 is still announced as next.
    QTest::newRow("100 at midnight, seen three minutes later: stale")
        << "day"
        << "50,100" << utc(2026, 12, 19, 0, 3) << QStringList{} << QString() << utc(2026, 12, 19, 12);
}

void TestMomentSchedule::plan()
{
    QFETCH(QString, span);
    QFETCH(QString, settings);
    QFETCH(double, now);
    QFETCH(QStringList, told);
    QFETCH(QString, due);
    QFETCH(double, next);
    const ZoneCalendar calendar = calendarOf("UTC");
    // The moments have to reach back beyond the current instance: at 00:00:30 the milestone at 100
    // belongs to the day that has just ended, and it can be due only if it is in this list.
    const auto moments = solvane::core::momentsAround(now, calendar, spanOf(span), settingsOf(settings));
    // The plan asks through this callback whether a moment was told. The first two words of
    // shown(), such as "at 50", serve as the key, so a row's told list holds no instants.
    const auto plan = solvane::core::planMoments(moments, now, [&](const Moment& moment) {
        const QString name = shown(moment).section(' ', 0, 1);
        return told.contains(name);
    });
    QCOMPARE(plan.due ? shown(*plan.due) : QString(), due);
    // A missing next becomes 0.0 to match the column, which works because no row expects a moment
    // at the epoch.
    QCOMPARE(plan.next.value_or(0.0), next);
}

// Runs under a QCoreApplication, without a GUI. The class with Q_OBJECT is defined in this source
// file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestMomentSchedule)
#include "tst_momentschedule.moc"
