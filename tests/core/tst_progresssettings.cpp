// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The progress settings as the store holds them: reading each key with its warnings, writing back
// only what changed, the spans they name, and the clock that publishes them.

#include "core/DayClock.h"
#include "core/ProgressSettings.h"
#include "support/FakeServices.h"

#include <QTest>

using solvane::core::Count;
using solvane::core::DailyWindow;
using solvane::core::ProgressSettings;
using solvane::core::Span;
using solvane::core::Weekday;
using solvane::core::WeekdaySet;
using solvane::test::FakeClockParts;
using solvane::test::FakePreferenceStore;

using Texts = std::map<std::string, std::string>;
// Checks how progress settings travel between stored text, the settings value and the clock. The
// table-driven tests fill a fake store with text and read it, or hand the writer a before and an
// after and inspect which keys it touched. The later tests build a clock over fake services and
// follow the same settings through loading, publishing, storing and reloading. Each test builds
// its own store or clock, so nothing carries over from one to the next and their order does not
// matter.
Q_DECLARE_METATYPE(Texts)
Q_DECLARE_METATYPE(ProgressSettings)

namespace {
// 2026-12-18, a Friday, 12:00:30 UTC.
constexpr double kNoon30 = 1'797'595'230.0;

// Applies the change to default-constructed settings, so a row names just what differs from the
// defaults, and a field left out is expected to hold its default.
ProgressSettings with(const std::function<void(ProgressSettings&)>& change)
{
    ProgressSettings settings;
    change(settings);
    return settings;
}

/// The keys of the warnings, in order, with their values: "dayWindow=9 to 5".
QStringList warned(const std::vector<solvane::core::SettingWarning>& warnings)
{
    // The reason is left out on purpose: rows pin down which key and value are reported, and
    // read() separately requires that a reason exists, so its wording can change without touching
    // the tables.
    QStringList keys;
    for (const auto& warning : warnings) {
        keys << QString::fromStdString(warning.key + "=" + warning.value);
    }
    return keys;
}
} // namespace

// Qt Test runs the private slots as tests, except that a slot ending in _data fills the table for
// the slot of the same name, which then runs once per row. Renaming one of a pair without the
// other leaves the test without its rows.
class TestProgressSettings : public QObject {
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void written_data();
    void written();
    void weekdaysRoundTrip_data();
    void weekdaysRoundTrip();
    void spans();
    void clockPublishesAndStores();
    void clockReloadsAndWarnsOnce();
    void alsoShownWhileVisible();
};

void TestProgressSettings::read_data()
{
    // Columns carry their values through QMetaType, hence the declarations at the top. The alias
    // Texts is needed there because the comma in the map's template arguments would split the
    // macro's argument.
    QTest::addColumn<Texts>("stored");
    QTest::addColumn<ProgressSettings>("expected");
    QTest::addColumn<QStringList>("warnings");

    // Times are minutes after midnight: 09:00 is 9 * 60 = 540 and 17:30 is 17 * 60 + 30 = 1050.
    // The days are a bit set with Monday as bit 0, so 0x1f is Monday to Friday.
    const DailyWindow nineToFive{540, 1050, 0x1f};
    QTest::newRow("nothing: the defaults") << Texts{} << ProgressSettings{} << QStringList{};
    // The notification keys have a row of their own further down.
    QTest::newRow("every key") << Texts{{"span", "window"}, {"dayWindow", "09:00-17:30"}, {"dayWindowDays", "Mon-Fri"},
        {"dayStart", "04:00"}, {"count", "left"}, {"alsoShow", "week, year"}}
                               << with([&](ProgressSettings& s) {
                                      s.follow = Span::Kind::window;
                                      s.workDay = nineToFive;
                                      s.dayStartMinute = 240;
                                      s.count = Count::left;
                                      s.alsoShow = {Span::Kind::week, Span::Kind::year};
                                  })
                               << QStringList{};
    // Spaces and tabs around a value are dropped without a warning. 23:59 is 23 * 60 + 59 = 1439,
    // the last minute accepted, since 24:00 is refused below.
    QTest::newRow("white space around values") << Texts{{"span", " year\t"},
        {"dayStart", " 23:59 "}} << with([](ProgressSettings& s) {
        s.follow = Span::Kind::year;
        s.dayStartMinute = 1439;
    }) << QStringList{};
    // An end before the start (360 < 1320) is valid and means the next morning. With no days key
    // the window holds on all seven days, 0x7f.
    QTest::newRow("a window past midnight, no days") << Texts{
        {"dayWindow", "22:00-06:00"}} << with([](ProgressSettings& s) {
        s.workDay = DailyWindow{1320, 360, 0x7f};
    }) << QStringList{};
    QTest::newRow("elapsed said out loud") << Texts{{"count", "elapsed"}} << ProgressSettings{} << QStringList{};
    // The warnings come in the reader's own order, span, dayStart, count, and not in the map's
    // alphabetical order, which would put count first. Reordering the reads changes this
    // expectation.
    QTest::newRow("unknown span, count and day start") << Texts{{"span", "fortnight"}, {"count", "down"},
        {"dayStart", "24:00"}} << ProgressSettings{} << QStringList{"span=fortnight", "dayStart=24:00", "count=down"};
    // One warning, not two: the days are well formed, but without a window they have nothing to
    // apply to.
    QTest::newRow("a bad window drops its days too") << Texts{{"dayWindow", "9 to 5"}, {"dayWindowDays", "Mon-Fri"}}
                                                     << ProgressSettings{} << QStringList{"dayWindow=9 to 5"};
    // Unlike a bad window, bad days cost only themselves: the hours stay and the set falls back to
    // 0x7f.
    QTest::newRow("bad days keep the window on every day") << Texts{{"dayWindow", "09:00-17:30"},
        {"dayWindowDays", "weekdays"}} << with([](ProgressSettings& s) {
        s.workDay = DailyWindow{540, 1050, 0x7f};
    }) << QStringList{"dayWindowDays=weekdays"};
    // Valid days are still reported when dayWindow is absent, as they have no effect, and the work
    // day stays unset.
    QTest::newRow("days without a window")
        << Texts{{"dayWindowDays", "Mon-Fri"}} << ProgressSettings{} << QStringList{"dayWindowDays=Mon-Fri"};
    // The choice is kept although there are no hours; spans() checks that it then resolves to the
    // day.
    QTest::newRow("a window followed without hours is still chosen")
        << Texts{{"span", "window"}} << with([](ProgressSettings& s) { s.follow = Span::Kind::window; })
        << QStringList{};
    // The second month and the empty item after the last comma are skipped without a warning. The
    // order is that of first appearance, not of length, because the rows are shown in it.
    QTest::newRow("also shown: each once, in order") << Texts{
        {"alsoShow", "month,day,month,"}} << with([](ProgressSettings& s) {
        s.alsoShow = {Span::Kind::month, Span::Kind::day};
    }) << QStringList{};
    // A list that is too long is cut and not refused, and the warning repeats the whole value
    // rather than the part dropped.
    QTest::newRow("also shown: the first three of four") << Texts{
        {"alsoShow", "day,week,month,year"}} << with([](ProgressSettings& s) {
        s.alsoShow = {Span::Kind::day, Span::Kind::week, Span::Kind::month};
    }) << QStringList{"alsoShow=day,week,month,year"};
    // Milestones are sorted and made unique, unlike alsoShow, which keeps the given order: 90, 50,
    // 75, 50 becomes 50, 75, 90.
    QTest::newRow("notifications: every key") << Texts{{"notifyBeforeEnd", "15"}, {"notifyAt", " 90, 50,75,50 "},
        {"notifyAtStart", "true"}} << with([](ProgressSettings& s) {
        s.notify.beforeEndMinutes = 15;
        s.notify.milestones = {50, 75, 90};
        s.notify.atStart = true;
    }) << QStringList{};
    QTest::newRow("notifications: off said out loud")
        << Texts{{"notifyBeforeEnd", "0"}, {"notifyAt", ""}, {"notifyAtStart", "false"}} << ProgressSettings{}
        << QStringList{};
    // Both ends are inclusive: 720 minutes, and percentages from 1 to 100. The next row goes one
    // past each upper limit.
    QTest::newRow("notifications: the limits") << Texts{{"notifyBeforeEnd", "720"},
        {"notifyAt", "1,100"}} << with([](ProgressSettings& s) {
        s.notify.beforeEndMinutes = 720;
        s.notify.milestones = {1, 100};
    }) << QStringList{};
    // One bad entry drops the whole list: the valid 50 does not survive beside 101.
    QTest::newRow("notifications: out of range, not numbers, not booleans")
        << Texts{{"notifyBeforeEnd", "721"}, {"notifyAt", "50,101"}, {"notifyAtStart", "yes"}} << ProgressSettings{}
        << QStringList{"notifyBeforeEnd=721", "notifyAt=50,101", "notifyAtStart=yes"};
    // A fraction is refused, not cut down to 12.
    QTest::newRow("notifications: signs, fractions and words") << Texts{{"notifyBeforeEnd", "-5"},
        {"notifyAt", "12.5"}} << ProgressSettings{} << QStringList{"notifyBeforeEnd=-5", "notifyAt=12.5"};
    // 0 is refused as a milestone although it is accepted for notifyBeforeEnd, where it means off.
    QTest::newRow("notifications: one bad key leaves the others")
        << Texts{{"notifyBeforeEnd", "ten"}, {"notifyAt", "0"}, {"notifyAtStart", "true"}}
        << with([](ProgressSettings& s) { s.notify.atStart = true; })
        << QStringList{"notifyBeforeEnd=ten", "notifyAt=0"};
    // Here the valid week is lost as well, in contrast to a list that is merely too long.
    QTest::newRow("also shown: an unknown name drops the list")
        << Texts{{"alsoShow", "week,decade"}} << ProgressSettings{} << QStringList{"alsoShow=week,decade"};
}

void TestProgressSettings::read()
{
    QFETCH(Texts, stored);
    QFETCH(ProgressSettings, expected);
    QFETCH(QStringList, warnings);
    FakePreferenceStore store;
    store.texts = stored;
    const auto read = solvane::core::readProgressSettings(store);
    QVERIFY(read.settings == expected);
    QCOMPARE(warned(read.warnings), warnings);
    for (const auto& warning : read.warnings) {
        // The key is passed as the failure message, so a failing row tells which warning came
        // without a reason.
        QVERIFY2(!warning.reason.empty(), warning.key.c_str());
    }
}

void TestProgressSettings::written_data()
{
    // The rows give the settings before and after, the store's full text afterwards, and the keys
    // touched in order. A removed key counts as touched too.
    QTest::addColumn<ProgressSettings>("before");
    QTest::addColumn<ProgressSettings>("after");
    QTest::addColumn<Texts>("stored");
    QTest::addColumn<QStringList>("keysWritten");

    // The same two entries that written() puts in the store, so the two must be changed together.
    // One is a value the reader refuses and the other a key it does not know; both have to survive
    // writes that do not concern them.
    const Texts handWritten{{"span", "fortnight"}, {"comment", "mine"}};
    QTest::newRow("nothing changed: nothing written")
        << ProgressSettings{} << ProgressSettings{} << handWritten << QStringList{};
    QTest::newRow("another key changed: a bad span stays as written")
        << ProgressSettings{} << with([](ProgressSettings& s) { s.count = Count::left; })
        << Texts{{"span", "fortnight"}, {"comment", "mine"}, {"count", "left"}} << QStringList{"count"};
    QTest::newRow("a work day on weekdays") << ProgressSettings{} << with([](ProgressSettings& s) {
        s.workDay = DailyWindow{540, 1050, 0x1f};
    }) << Texts{{"span", "fortnight"}, {"comment", "mine"}, {"dayWindow", "09:00-17:30"}, {"dayWindowDays", "Mon-Fri"}}
                                            << QStringList{"dayWindow", "dayWindowDays"};
    // The store never held this window, yet only the days are written: the writer compares before
    // with after, not with what is stored. 0x15 is 1 + 4 + 16, so Monday, Wednesday and Friday.
    QTest::newRow("only the days changed") << with([](ProgressSettings& s) {
        s.workDay = DailyWindow{540, 1050, 0x1f};
    }) << with([](ProgressSettings& s) {
        s.workDay = DailyWindow{540, 1050, 0x15};
    }) << Texts{{"span", "fortnight"}, {"comment", "mine"}, {"dayWindowDays", "Mon,Wed,Fri"}}
                                           << QStringList{"dayWindowDays"};
    // All seven days are expressed by the absence of the key, which matches how the reader fills
    // in 0x7f.
    QTest::newRow("every day removes the days") << with([](ProgressSettings& s) {
        s.workDay = DailyWindow{540, 1050, 0x1f};
    }) << with([](ProgressSettings& s) {
        s.workDay = DailyWindow{540, 1050, 0x7f};
    }) << handWritten << QStringList{"dayWindowDays"};
    QTest::newRow("no work day removes both") << with([](ProgressSettings& s) {
        s.workDay = DailyWindow{1320, 360, 0x60};
    }) << ProgressSettings{} << handWritten << QStringList{"dayWindow", "dayWindowDays"};
    // A field back at its default loses its key instead of storing the default. Since follow did
    // change here, the refused span goes too.
    QTest::newRow("defaults remove their keys") << with([](ProgressSettings& s) {
        s.follow = Span::Kind::year;
        s.dayStartMinute = 240;
        s.count = Count::left;
        s.alsoShow = {Span::Kind::week};
    }) << ProgressSettings{} << Texts{{"comment", "mine"}}
                                                << QStringList{"span", "dayStart", "count", "alsoShow"};
    // Minute 5 is stored as 00:05, with both parts padded to two digits.
    QTest::newRow("every other key") << ProgressSettings{} << with([](ProgressSettings& s) {
        s.follow = Span::Kind::window;
        s.dayStartMinute = 5;
        s.alsoShow = {Span::Kind::year, Span::Kind::day};
    }) << Texts{{"span", "window"}, {"comment", "mine"}, {"dayStart", "00:05"}, {"alsoShow", "year,day"}}
                                     << QStringList{"span", "dayStart", "alsoShow"};
    QTest::newRow("notifications on") << ProgressSettings{} << with([](ProgressSettings& s) {
        s.notify.beforeEndMinutes = 5;
        s.notify.milestones = {25, 50};
        s.notify.atStart = true;
    })
                                      << Texts{{"span", "fortnight"}, {"comment", "mine"}, {"notifyBeforeEnd", "5"},
                                             {"notifyAt", "25,50"}, {"notifyAtStart", "true"}}
                                      << QStringList{"notifyBeforeEnd", "notifyAt", "notifyAtStart"};
    QTest::newRow("only the milestones changed") << with([](ProgressSettings& s) {
        s.notify.beforeEndMinutes = 5;
        s.notify.milestones = {25};
    }) << with([](ProgressSettings& s) {
        s.notify.beforeEndMinutes = 5;
        s.notify.milestones = {25, 75};
    }) << Texts{{"span", "fortnight"}, {"comment", "mine"}, {"notifyAt", "25,75"}}
                                                 << QStringList{"notifyAt"};
    QTest::newRow("notifications off remove their keys") << with([](ProgressSettings& s) {
        s.notify.beforeEndMinutes = 5;
        s.notify.milestones = {25};
        s.notify.atStart = true;
    }) << ProgressSettings{} << handWritten << QStringList{"notifyBeforeEnd", "notifyAt", "notifyAtStart"};
}

void TestProgressSettings::written()
{
    QFETCH(ProgressSettings, before);
    QFETCH(ProgressSettings, after);
    QFETCH(Texts, stored);
    QFETCH(QStringList, keysWritten);
    FakePreferenceStore store;
    store.texts = {{"span", "fortnight"}, {"comment", "mine"}};
    solvane::core::writeProgressSettings(store, before, after);
    QStringList keys;
    for (const auto& [key, value] : store.textWrites) {
        keys << QString::fromStdString(key);
    }
    QCOMPARE(keys, keysWritten);
    QCOMPARE(store.texts, stored);
    // What was written reads back as what was set, wherever the store was not left as the user had it.
    if (!store.texts.contains("span") || store.texts.at("span") != "fortnight") {
        // The rows that leave fortnight in place skip this, as some could not pass: changing only
        // the days leaves dayWindowDays without a dayWindow, which the reader reports and ignores.
        QVERIFY(solvane::core::readProgressSettings(store).settings == after);
    }
}

void TestProgressSettings::weekdaysRoundTrip_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("text");
    // Three or more neighbouring days are joined with a dash, while two are listed with a comma,
    // as in the next row.
    QTest::newRow("weekdays") << 0x1f << "Mon-Fri";
    QTest::newRow("weekend") << 0x60 << "Sat,Sun";
    QTest::newRow("every day") << 0x7f << "Mon-Sun";
    QTest::newRow("odd days") << 0x15 << "Mon,Wed,Fri";
    // The week is treated as a ring: 0x71 has the bits of Friday, Saturday, Sunday and Monday,
    // which form one run and not Monday plus Fri-Sun.
    QTest::newRow("a run past Sunday") << 0x71 << "Fri-Mon";
    QTest::newRow("two runs") << 0x37 << "Mon-Wed,Fri,Sat";
    // The ring sets the order as well: the pair starts at Sunday although Monday has the lower
    // bit.
    QTest::newRow("Sunday and Monday") << 0x41 << "Sun,Mon";
    QTest::newRow("Sunday alone") << 0x40 << "Sun";
}

void TestProgressSettings::weekdaysRoundTrip()
{
    QFETCH(int, days);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(solvane::core::formatWeekdays(static_cast<WeekdaySet>(days))), text);
    const auto parsed = solvane::core::parseWeekdays(text.toStdString());
    // The parser returns a variant; if it held anything but a day set, std::get would throw and
    // the test would fail.
    QCOMPARE(std::get<WeekdaySet>(parsed), static_cast<WeekdaySet>(days));
}

void TestProgressSettings::spans()
{
    const ProgressSettings settings = with([](ProgressSettings& s) {
        s.follow = Span::Kind::window;
        s.dayStartMinute = 240;
    });
    // A work day followed without hours is the day, with its start.
    Span day;
    day.dayStartMinute = 240;
    // Span::Kind::window is not kept without hours: the result has to equal a plain day span in
    // full, including the 04:00 start.
    QCOMPARE(solvane::core::followedSpan(settings, Weekday::sunday), day);
    QCOMPARE(solvane::core::spanOf(Span::Kind::day, settings, Weekday::sunday), day);
    Span week;
    week.kind = Span::Kind::week;
    week.weekStart = Weekday::sunday;
    // The day's start moves neither the week nor the month.
    QCOMPARE(solvane::core::spanOf(Span::Kind::week, settings, Weekday::sunday), week);
    QCOMPARE(solvane::core::spanOf(Span::Kind::month, settings, Weekday::sunday).dayStartMinute, 0);
    ProgressSettings working = settings;
    working.workDay = DailyWindow{540, 1050, 0x1f};
    const Span window = solvane::core::followedSpan(working, Weekday::monday);
    QCOMPARE(window.kind, Span::Kind::window);
    QCOMPARE(window.window, *working.workDay);
}

void TestProgressSettings::clockPublishesAndStores()
{
    FakeClockParts parts{kNoon30};
    parts.preferences.texts = {{"alsoShow", "week"}};
    solvane::core::DayClock clock(parts.services());
    QCOMPARE(clock.progressSettings().get().alsoShow, std::vector{Span::Kind::week});

    // Subscribers learn of the new settings before the refresh that measures them.
    std::vector<std::size_t> shownWhenTold;
    const auto subscription = clock.progressSettings().subscribe(
        [&](const ProgressSettings&) { shownWhenTold.push_back(clock.alsoShown().get().size()); });
    // Subscribing delivers the current value at once, so that first entry is dropped before the
    // change under test.
    shownWhenTold.clear();
    const ProgressSettings three = with([](ProgressSettings& s) {
        s.alsoShow = {Span::Kind::week, Span::Kind::month, Span::Kind::year};
    });
    clock.setProgressSettings(three);
    // A single entry of 1 proves two things: the subscriber was told once, and at that moment the
    // clock still showed the one old row rather than the three new ones.
    QCOMPARE(shownWhenTold, std::vector<std::size_t>{1});
    QVERIFY(clock.progressSettings().get() == three);
    QCOMPARE(parts.preferences.texts.at("alsoShow"), std::string("week,month,year"));
    QCOMPARE(parts.preferences.textWrites.size(), std::size_t{1});
    // The rows are the spans of the same instant, in the order given.
    const auto& shown = clock.alsoShown().get();
    QCOMPARE(shown.size(), std::size_t{3});
    QCOMPARE(shown[0].kind(), Span::Kind::week);
    QCOMPARE(shown[2].kind(), Span::Kind::year);
    // Friday noon of a Monday week: four and a half days of seven.
    QCOMPARE(shown[0].percentage(), 64);
    // 2 d 11 h 59 min 30 s, rounded up.
    QCOMPARE(shown[0].remainingMinutes(), 2 * 1440 + 12 * 60);
}

void TestProgressSettings::clockReloadsAndWarnsOnce()
{
    FakeClockParts parts{kNoon30};
    parts.preferences.texts = {{"span", "fortnight"}};
    std::vector<std::string> told;
    auto services = parts.services();
    services.warn
        = [&](const solvane::core::SettingWarning& warning) { told.push_back(warning.key + "=" + warning.value); };
    solvane::core::DayClock clock(services);
    // The warning handler is set before the clock is built because the constructor already reads
    // the store and reports.
    QCOMPARE(told, std::vector<std::string>{"span=fortnight"});

    int published = 0;
    const auto subscription = clock.progressSettings().subscribe([&](const ProgressSettings&) { ++published; });
    published = 0;
    // The same file read again: nothing new to tell, nothing published.
    clock.reloadProgressSettings();
    QCOMPARE(told.size(), std::size_t{1});
    QCOMPARE(published, 0);

    parts.preferences.texts = {{"span", "year"}};
    clock.reloadProgressSettings();
    QCOMPARE(published, 1);
    QCOMPARE(clock.progressSettings().get().follow, Span::Kind::year);
    // The bad value back again after a good one is told again, and nothing is written back.
    parts.preferences.texts = {{"span", "fortnight"}};
    clock.reloadProgressSettings();
    // The clock therefore does not remember every warning it ever gave: a good read in between
    // makes the same value worth reporting again.
    QCOMPARE(told, (std::vector<std::string>{"span=fortnight", "span=fortnight"}));
    QVERIFY(parts.preferences.textWrites.empty());
}

void TestProgressSettings::alsoShownWhileVisible()
{
    FakeClockParts parts{kNoon30};
    parts.preferences.texts = {{"alsoShow", "day"}};
    solvane::core::DayClock clock(parts.services());
    QCOMPARE(clock.alsoShown().get().size(), std::size_t{1});
    // The row has been measured once even though the clock was not yet made visible.
    const double first = clock.alsoShown().get()[0].fraction();
    // Hidden, nothing shows the rows: they are not measured again.
    parts.time.now += 600;
    clock.refresh();
    QCOMPARE(clock.alsoShown().get()[0].fraction(), first);
    // Showing is enough to measure again, with no refresh() by the caller. The 600 seconds added
    // are about 0.7 % of a 24-hour day, so the fraction must grow.
    clock.setVisible(true);
    QVERIFY(clock.alsoShown().get()[0].fraction() > first);
}

// This main creates no application object, so the tests here cannot depend on a running event
// loop. The moc include after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestProgressSettings)
#include "tst_progresssettings.moc"
