// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The watch's lines through the clock's own cadence, on a fake clock and scheduler: one line for
// each change of what it tells, and each line at the change it tells of.

#include "cli/WatchCommand.h"
#include "core/DayClock.h"
#include "l10n/Catalog.h"
#include "platform/zone/ZoneCalendar.h"
#include "support/FakeServices.h"

#include <QTest>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using solvane::cli::LineForm;
using solvane::cli::StatusFormat;
using solvane::cli::WatchLines;
using solvane::core::DayClock;
using solvane::core::Instant;
using solvane::core::Span;
using solvane::platform::TimeZone;
using solvane::platform::ZoneCalendar;

Q_DECLARE_METATYPE(std::optional<Span>)

namespace {

/// What a line tells at `instant`, as the snapshots make it there: the watch must print a new line
/// exactly when this changes.
struct Told {
    Instant start = 0;
    Instant end = 0;
    std::int64_t percentage = 0;
    std::int64_t remainingMinutes = 0;
    int state = 0;
    friend bool operator==(const Told&, const Told&) = default;
};

Told toldAt(Instant instant, const ZoneCalendar& calendar, const std::optional<Span>& span)
{
    if (span) {
        const solvane::core::SpanSnapshot snapshot(instant, calendar, *span);
        return {snapshot.start(), snapshot.end(), snapshot.percentage(), snapshot.remainingMinutes(),
            static_cast<int>(snapshot.state())};
    }
    const solvane::core::DaySnapshot snapshot(instant, calendar);
    return {snapshot.start(), snapshot.end(), snapshot.percentage(), snapshot.remainingMinutes(), 0};
}

/// The first instant after `from` at which what a line tells changes, to a millisecond: seconds
/// stepped through, then the second that holds the change halved down.
Instant nextChange(Instant from, const ZoneCalendar& calendar, const std::optional<Span>& span)
{
    const Told told = toldAt(from, calendar, span);
    Instant same = from;
    Instant changed = from + 1;
    while (toldAt(changed, calendar, span) == told) {
        same = changed;
        changed += 1;
    }
    while (changed - same > 0.001) {
        const Instant middle = (same + changed) / 2;
        (toldAt(middle, calendar, span) == told ? same : changed) = middle;
    }
    return changed;
}

Span spanOfKind(Span::Kind kind)
{
    Span span;
    span.kind = kind;
    return span;
}

} // namespace

class TestWatchLines : public QObject {
    Q_OBJECT

private slots:
    void oneLineAtEachChange_data();
    void oneLineAtEachChange();
    void eventsPrintALine_data();
    void eventsPrintALine();
};

void TestWatchLines::oneLineAtEachChange_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<std::optional<Span>>("span");
    QTest::addColumn<double>("start");

    // Two and a half minutes before the boundary, and as long after it. The timer lands just after
    // each change; at midnight the day's event comes with it, as both fire in one turn of the loop.
    const std::optional<Span> day;
    QTest::newRow("midnight, the calendar day") << "UTC" << day << 1'797'638'250.0; // 2026-12-18T23:57:30Z
    QTest::newRow("the end of a month") << "UTC" << std::optional(spanOfKind(Span::Kind::month))
                                        << 1'769'903'850.0; // 2026-01-31T23:57:30Z
    QTest::newRow("the end of a year") << "UTC" << std::optional(spanOfKind(Span::Kind::year))
                                       << 1'798'761'450.0; // 2026-12-31T23:57:30Z
    QTest::newRow("before 1970") << "UTC" << day << -14'169'750.0; // 1969-07-20T23:57:30Z
    QTest::newRow("before 1970, a week") << "UTC" << std::optional(spanOfKind(Span::Kind::week))
                                         << -14'169'750.0; // a Sunday
    // Monrovia kept -0:44:30 until 1972: its midnights, and its minutes left, fall at :30 of
    // POSIX time's minutes.
    QTest::newRow("an offset of -0:44:30") << "Africa/Monrovia" << day << 13'048'800.0; // 1970-06-01T00:40:00Z
    QTest::newRow("an offset of -0:44:30, a month")
        << "Africa/Monrovia" << std::optional(spanOfKind(Span::Kind::month)) << 13'048'800.0;
    Span window;
    window.kind = Span::Kind::window;
    window.window = {0, 2, solvane::core::kEveryDay}; // 00:00-00:02, local
    QTest::newRow("an offset of -0:44:30, a window's start and end")
        << "Africa/Monrovia" << std::optional(window) << 13'048'800.0;
}

void TestWatchLines::oneLineAtEachChange()
{
    QFETCH(QString, zone);
    QFETCH(std::optional<Span>, span);
    QFETCH(double, start);
    const auto named = TimeZone::named(zone.toStdString());
    QVERIFY(named);
    const ZoneCalendar calendar(*named);

    solvane::test::FakeClockParts parts(start);
    auto services = parts.services();
    services.currentCalendar = [&named] { return std::make_unique<ZoneCalendar>(*named); };
    services.span = span;
    DayClock clock(services);

    struct Line {
        Instant at;
        std::string text;
    };
    std::vector<Line> lines;
    const solvane::l10n::Catalog english;
    const WatchLines watch(
        clock, span.has_value(), {StatusFormat::Json, LineForm::span, std::string(), english},
        [&zone] { return zone.toStdString(); }, [&parts] { return parts.time.now; },
        [&](const std::string& line) {
            lines.push_back({parts.time.now, line});
        },
        parts.defaultCenter, parts.workspaceCenter);

    const Instant end = start + 300;
    while (parts.time.now < end) {
        const auto pending = parts.scheduler.pending();
        QCOMPARE(pending.size(), std::size_t{1});
        const Instant before = parts.time.now;
        parts.time.now += pending.front()->interval;
        QVERIFY(parts.scheduler.fire());
        // A new day begun since: its event is handled in the same turn.
        if (const auto dayStart = calendar.startOfNextDay(before); dayStart && *dayStart <= parts.time.now) {
            parts.defaultCenter.notify(solvane::core::notifications::kCalendarDayChanged);
        }
        parts.scheduler.runPosted();
    }
    clock.stop();

    QVERIFY(lines.size() >= 2);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const Instant change = nextChange(lines[i].at, calendar, span);
        const Instant next = lines[i + 1].at;
        // Never before what it tells of, and just after it: the timer's margin, and the
        // bisection's millisecond.
        QVERIFY2(next >= change - 0.001 && next <= change + 0.05,
            qPrintable(QStringLiteral("line %1 at %2, the change at %3: %4")
                           .arg(i + 1)
                           .arg(next - start, 0, 'f', 3)
                           .arg(change - start, 0, 'f', 3)
                           .arg(QString::fromStdString(lines[i + 1].text))));
        QVERIFY2(toldAt(next, calendar, span) != toldAt(lines[i].at, calendar, span),
            qPrintable(QStringLiteral("line %1 tells what line %2 told: %3")
                           .arg(i + 1)
                           .arg(i)
                           .arg(QString::fromStdString(lines[i + 1].text))));
    }
}

void TestWatchLines::eventsPrintALine_data()
{
    QTest::addColumn<bool>("workspace");
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("printed");

    using namespace solvane::core::notifications;
    // What a bar may want to hear of, though nothing the line tells changed.
    QTest::newRow("the clock set") << false << QString::fromLatin1(kSystemClockDidChange) << true;
    QTest::newRow("the zone changed") << false << QString::fromLatin1(kSystemTimeZoneDidChange) << true;
    QTest::newRow("a wake") << true << QString::fromLatin1(kWorkspaceDidWake) << true;
    QTest::newRow("the session active again") << true << QString::fromLatin1(kWorkspaceSessionDidBecomeActive) << true;
    // Its new day is the timer's too: a line only where the day is new to the lines.
    QTest::newRow("the day's event, the day told already")
        << false << QString::fromLatin1(kCalendarDayChanged) << false;
}

void TestWatchLines::eventsPrintALine()
{
    QFETCH(bool, workspace);
    QFETCH(QString, event);
    QFETCH(bool, printed);
    solvane::test::FakeClockParts parts(1'797'595'230.0); // 2026-12-18T12:00:30Z
    DayClock clock(parts.services());
    std::vector<std::string> lines;
    const solvane::l10n::Catalog english;
    const WatchLines watch(
        clock, false, {StatusFormat::Json, LineForm::span, std::string(), english}, [] { return std::string("UTC"); },
        [&parts] { return parts.time.now; }, [&](const std::string& line) { lines.push_back(line); },
        parts.defaultCenter, parts.workspaceCenter);
    QCOMPARE(lines.size(), std::size_t{1});

    parts.time.now += 1;
    (workspace ? parts.workspaceCenter : parts.defaultCenter).notify(event.toStdString());
    parts.scheduler.runPosted();
    QCOMPARE(lines.size(), printed ? std::size_t{2} : std::size_t{1});
    // Once: the refreshes after it print only what changes.
    parts.time.now += 1;
    clock.refresh();
    QCOMPARE(lines.size(), printed ? std::size_t{2} : std::size_t{1});
    clock.stop();
}

QTEST_APPLESS_MAIN(TestWatchLines)
#include "tst_watchlines.moc"
