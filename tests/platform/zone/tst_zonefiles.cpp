// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// Compiled zone files read as glibc reads them: every file of the system's database, hand-made
// files of each version with leap seconds and odd footers, and files that must be refused. glibc
// itself is the reference: localtime_r under the same TZ.

#include "TzifFixture.h"
#include "platform/zone/UserTimeZone.h"

#include <QTemporaryDir>
#include <QTest>
#include <date/date.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;
using solvane::platform::currentTimeZone;
using solvane::platform::TimeZone;
using solvane::platform::zoneInfoDirectory;
using solvane::platform::ZoneSources;
using solvane::test::TzifFixture;

namespace {

constexpr std::int64_t kDay = 86'400;

std::int64_t utcSeconds(int year, unsigned month = 1, unsigned day = 1)
{
    return date::sys_days{date::year{year} / date::month{month} / date::day{day}}.time_since_epoch().count() * kDay;
}

/// The zone the user has with TZ set to `tz`, and nothing else to go by.
TimeZone zoneOfTz(const std::string& tz)
{
    return currentTimeZone(ZoneSources{tz, "/nonexistent", "/nonexistent"});
}

/// Local wall-clock seconds since 1970: what glibc shows for `instant` under the TZ of the last
/// tzset(). A leap second shows as :60 there; it counts as :59 here, since our zones repeat the
/// second before it, and either way the date is the same.
std::int64_t glibcLocal(std::int64_t instant)
{
    const std::time_t t = instant;
    std::tm fields{};
    if (localtime_r(&t, &fields) == nullptr) {
        return INT64_MIN;
    }
    const auto days = date::sys_days{date::year{fields.tm_year + 1900} / date::month{unsigned(fields.tm_mon + 1)}
        / date::day{unsigned(fields.tm_mday)}};
    return days.time_since_epoch().count() * kDay + long{fields.tm_hour} * 3600 + long{fields.tm_min} * 60
        + std::min(fields.tm_sec, 59);
}

std::int64_t ourLocal(const TimeZone& zone, std::int64_t instant)
{
    return instant + zone.info(date::sys_seconds{std::chrono::seconds{instant}}).offset.count();
}

QString civil(std::int64_t local)
{
    return QString::fromStdString(date::format("%F %T", date::sys_seconds{std::chrono::seconds{local}}));
}

/// Instants from the start of `fromYear` to the start of `toYear`: one every `step` seconds (drifting
/// through the hours of the day), and the seconds either side of every change of offset we find.
std::vector<std::int64_t> samples(const TimeZone& zone, int fromYear, int toYear, std::int64_t step)
{
    const std::int64_t begin = utcSeconds(fromYear);
    const std::int64_t end = utcSeconds(toYear);
    std::vector<std::int64_t> instants;
    for (std::int64_t t = begin; t < end; t += step + 3'607) {
        instants.push_back(t);
    }
    for (std::int64_t t = begin;;) {
        const auto next = zone.info(date::sys_seconds{std::chrono::seconds{t}}).end.time_since_epoch().count();
        if (next >= end || next <= t) {
            break;
        }
        instants.insert(instants.end(), {next - 1, next, next + 1});
        t = next;
    }
    return instants;
}

/// Fails at the first instant where we and glibc show a different local date or time under TZ=`tz`.
void agreeWithGlibc(const std::string& tz, const std::vector<std::pair<int, int>>& spans, std::int64_t step)
{
    qputenv("TZ", QByteArray::fromStdString(tz));
    tzset();
    const TimeZone zone = zoneOfTz(tz);
    for (const auto& [fromYear, toYear] : spans) {
        for (const std::int64_t instant : samples(zone, fromYear, toYear, step)) {
            const std::int64_t theirs = glibcLocal(instant);
            const std::int64_t ours = ourLocal(zone, instant);
            if (theirs != ours) {
                QFAIL(qPrintable(QStringLiteral("TZ=%1 at @%2: glibc shows %3, we show %4 (zone %5)")
                                     .arg(QString::fromStdString(tz))
                                     .arg(instant)
                                     .arg(civil(theirs), civil(ours), QString::fromStdString(zone.name()))));
            }
        }
    }
}

std::int64_t lastSunday(int year, unsigned month)
{
    return date::sys_days{date::year{year} / date::month{month} / date::Sunday[date::last]}.time_since_epoch().count()
        * kDay;
}

/// Central European time with its transitions at 01:00 UTC from `fromYear` to `toYear`, the footer
/// `footer` after them.
TzifFixture european(char version, int fromYear, int toYear, std::optional<std::string> footer)
{
    TzifFixture file;
    file.version = version;
    file.types = {{3600, 0, "CET"}, {7200, 1, "CEST"}};
    for (int year = fromYear; year <= toYear; ++year) {
        file.transitions.insert(file.transitions.end(), {lastSunday(year, 3) + 3600, lastSunday(year, 10) + 3600});
        file.transitionTypes.insert(file.transitionTypes.end(), {1, 0});
    }
    file.footer = std::move(footer);
    return file;
}

/// UTC in a leap-second time scale: `leaps` seconds inserted, the first at the end of 1971-12-31.
TzifFixture leapSeconds(char version, std::vector<TzifFixture::Leap> leaps, std::string footer)
{
    TzifFixture file;
    file.version = version;
    file.types = {{0, 0, "UTC"}};
    file.leaps = std::move(leaps);
    file.footer = std::move(footer);
    return file;
}

} // namespace

class TestZoneFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void databaseZones_data();
    void databaseZones();
    void everyFileOfTheDatabase();
    void handMadeFiles_data();
    void handMadeFiles();
    void refused_data();
    void refused();
    void lookupsEndPastTheRange();
    void tzValuesAsGlibcReadsThem_data();
    void tzValuesAsGlibcReadsThem();

private:
    /// `bytes` as a file of its own: glibc reads a TZ it has seen before from its cache.
    std::string written(const std::string& bytes);

    QTemporaryDir m_dir;
    int m_files = 0;
};

void TestZoneFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
    fs::copy_file(zoneInfoDirectory() / "Europe/Paris", m_dir.filePath("Paris-copy").toStdString());
}

std::string TestZoneFiles::written(const std::string& bytes)
{
    std::string path = m_dir.filePath(QString::number(++m_files) + ".tzif").toStdString();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

void TestZoneFiles::databaseZones_data()
{
    QTest::addColumn<QString>("tz");
    // Explicit transitions up to 2037, the footer's rule from then on.
    QTest::newRow("New York") << "America/New_York";
    QTest::newRow("Paris") << "Europe/Paris";
    QTest::newRow("Paris, a copy outside the database") << m_dir.filePath("Paris-copy");
    QTest::newRow("Sydney, southern") << "Australia/Sydney";
    QTest::newRow("Dublin, negative daylight saving") << "Europe/Dublin";
    QTest::newRow("Lord Howe, half an hour") << "Australia/Lord_Howe";
    QTest::newRow("Troll, two hours") << "Antarctica/Troll";
    QTest::newRow("Nuuk, rule times below zero") << "America/Nuuk";
    QTest::newRow("Jerusalem, rule times past 24 h") << "Asia/Jerusalem";
    QTest::newRow("Santiago, rule times at 24 h") << "America/Santiago";
    QTest::newRow("Casablanca, explicit until 2087") << "Africa/Casablanca";
    QTest::newRow("Apia, a skipped date") << "Pacific/Apia";
    // Leap seconds: the file's times count them, and its data ends at the leap-second list's expiry
    // with an empty footer, after which glibc keeps the last type.
    QTest::newRow("right/UTC") << "right/UTC";
    QTest::newRow("right/Europe/Paris") << "right/Europe/Paris";
    QTest::newRow("right/America/New_York") << "right/America/New_York";
    QTest::newRow("transitionless") << "Factory";
}

void TestZoneFiles::databaseZones()
{
    QFETCH(QString, tz);
    // Up to 2100 densely, then samples of far years up to the end of the calendar's range.
    agreeWithGlibc(tz.toStdString(), {{1900, 2101}}, 3 * kDay);
    if (QTest::currentTestFailed()) {
        return;
    }
    agreeWithGlibc(tz.toStdString(), {{2399, 2401}, {5000, 5001}, {9999, 10000}}, kDay);
}

void TestZoneFiles::everyFileOfTheDatabase()
{
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(zoneInfoDirectory())) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string magic(4, '\0');
        if (!entry.is_regular_file() || !in.read(magic.data(), 4) || magic != "TZif") {
            continue;
        }
        const std::string name = fs::relative(entry.path(), zoneInfoDirectory()).generic_string();
        agreeWithGlibc(name, {{1900, 2101}}, 91 * kDay);
        if (QTest::currentTestFailed()) {
            return;
        }
        ++files;
    }
    QVERIFY2(files > 800, qPrintable(QString::number(files)));
}

void TestZoneFiles::handMadeFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const auto row = [](const char* name, const TzifFixture& file) {
        QTest::newRow(name) << QByteArray::fromStdString(file.bytes());
    };

    row("version 1: 32-bit data, the last type kept after it", european('\0', 1980, 2037, std::nullopt));
    row("version 2: a footer after the transitions", european('2', 1980, 2030, "CET-1CEST,M3.5.0,M10.5.0/3"));
    row("version 2: 64-bit transitions past 2038, no rule", european('2', 1980, 2050, ""));
    row("version 3: rule times below zero", european('3', 1980, 2000, "<-02>2<-01>,M3.5.0/-1,M10.5.0/0"));
    row("version 3: rule times past a day", european('3', 1980, 2000, "IST-2IDT,M3.4.4/26,M10.5.0"));

    {
        TzifFixture file = european('2', 2000, 2010, "CET-1CEST,M3.5.0,M10.5.0/3");
        file.types = {{7200, 1, "CEST"}, {3600, 0, "CET"}};
        for (auto& type : file.transitionTypes) {
            type = type == 1 ? 0 : 1;
        }
        row("before the first transition: the first standard type", file);
    }
    {
        TzifFixture file;
        file.types = {{7200, 1, "AAA"}, {10800, 1, "BBB"}};
        file.transitions = {utcSeconds(2000)};
        file.transitionTypes = {1};
        row("every type daylight time: the first before the first transition", file);
    }
    {
        TzifFixture file;
        file.types = {{-18000, 0, "EST"}};
        file.footer = "EST5EDT,M3.2.0,M11.1.0";
        row("no transitions: the first type, footer or not", file);
    }

    // Positive leap seconds at the ends of 1971, 1972 and 2016 in the file's time scale, which
    // counts the earlier ones; and a negative one in 2030, which no clock has had yet.
    const std::vector<TzifFixture::Leap> leaps{
        {utcSeconds(1972, 7, 1), 1}, {utcSeconds(1973) + 1, 2}, {utcSeconds(2017) + 2, 3}, {utcSeconds(2030) + 3, 2}};
    row("leap seconds, version 2", leapSeconds('2', leaps, "UTC0"));
    row("leap seconds, version 1", leapSeconds('\0', leaps, ""));
    row("two leap seconds in a row", leapSeconds('2', {{utcSeconds(2017), 1}, {utcSeconds(2017) + 1, 2}}, "UTC0"));
    // Version 4: a table cut at its start begins with the correction reached by then, and a
    // last record repeating the correction marks when the table expires.
    row("version 4: a table that starts at 27 and expires",
        leapSeconds('4', {{utcSeconds(2017) + 26, 27}, {utcSeconds(2026, 12, 28) + 27, 27}}, "UTC0"));
    {
        TzifFixture file = european('2', 1990, 2030, "");
        file.leaps = {{utcSeconds(1995, 11, 15), 1}, {utcSeconds(2012, 7, 1) + 1, 2}};
        row("leap seconds and daylight time, no rule after", file);
    }
}

void TestZoneFiles::handMadeFiles()
{
    QFETCH(QByteArray, bytes);
    agreeWithGlibc(written(bytes.toStdString()), {{1950, 2071}}, kDay);
}

void TestZoneFiles::refused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("glibcToo");

    const auto file = [this](const char* name, const std::string& bytes, bool glibcToo) {
        QTest::newRow(name) << QString::fromStdString(written(bytes)) << glibcToo;
    };
    const TzifFixture good = european('2', 1980, 2030, "CET-1CEST,M3.5.0,M10.5.0/3");
    const std::string goodBytes = good.bytes();

    file("not a zone file", "TZiX" + goodBytes.substr(4), true);
    file("cut inside the header", goodBytes.substr(0, 30), true);
    file("cut inside the data", european('\0', 1980, 2030, std::nullopt).bytes().substr(0, 300), true);
    file("version 2 without its 64-bit part", "TZif2" + european('\0', 1980, 2030, std::nullopt).bytes().substr(5),
        true);
    file("version 2 without a footer", european('2', 1980, 2030, std::nullopt).bytes(), true);
    {
        TzifFixture broken = good;
        broken.transitionTypes.back() = 2;
        file("a transition to a type that does not exist", broken.bytes(), true);
    }
    {
        TzifFixture broken = good;
        broken.types[1].daylight = 2;
        file("a daylight flag other than 0 or 1", broken.bytes(), true);
    }
    {
        TzifFixture broken = good;
        broken.types[1].abbreviationAt = 99;
        file("a name beyond the names", broken.bytes(), true);
    }
    // What glibc reads without a complaint, but no zone can mean.
    {
        TzifFixture broken;
        broken.types = {};
        file("no types at all", broken.bytes(), false);
    }
    {
        TzifFixture broken = good;
        std::swap(broken.transitions[3], broken.transitions[4]);
        file("transitions out of order", broken.bytes(), false);
    }
    {
        TzifFixture broken = good;
        broken.types[1].utOffset = INT32_MIN;
        file("an offset of -2^31 seconds", broken.bytes(), false);
    }
    {
        // Larger than any zone file: a file of a megabyte is not one, whatever its first bytes say.
        std::string huge = goodBytes;
        huge.resize(2 << 20, '\n');
        file("two megabytes", huge, false);
    }

    // Not files at all. A FIFO blocks whoever opens it to read, until a writer comes.
    const QString fifo = m_dir.filePath("fifo");
    QCOMPARE(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    QTest::newRow("a FIFO") << fifo << false;
    QTest::newRow("a directory") << QString::fromStdString((zoneInfoDirectory() / "Europe").string()) << false;
    QTest::newRow("a device without end") << "/dev/zero" << false;
    QTest::newRow("an empty device") << "/dev/null" << false;
}

void TestZoneFiles::refused()
{
    QFETCH(QString, path);
    QFETCH(bool, glibcToo);
    // As glibc does with a TZ whose file it cannot read: UTC.
    const TimeZone zone = zoneOfTz(path.toStdString());
    QCOMPARE(QString::fromStdString(zone.name()), QStringLiteral("UTC"));
    QCOMPARE(zone.info(date::sys_seconds{std::chrono::seconds{utcSeconds(2026, 7, 1)}}).offset.count(), 0);
    if (glibcToo) {
        agreeWithGlibc(path.toStdString(), {{2020, 2031}}, 13 * kDay);
    }
}

void TestZoneFiles::lookupsEndPastTheRange()
{
    // The calendar places no day past 9999, where the rules' years wrap in the date library's 16
    // bits; a local time looked up there still gets an answer, whatever it is worth.
    const TimeZone zone = zoneOfTz("America/New_York");
    for (int year = 32'700; year <= 33'700; year += 7) {
        const auto local = date::local_seconds{std::chrono::seconds{utcSeconds(2026, 7, 1)}}
            + std::chrono::seconds{(std::int64_t{year} - 2026) * 31'556'952};
        const auto found = zone.info(local);
        QVERIFY(found.result == date::local_info::unique || found.result == date::local_info::ambiguous
            || found.result == date::local_info::nonexistent);
    }
}

void TestZoneFiles::tzValuesAsGlibcReadsThem_data()
{
    QTest::addColumn<QString>("tz");
    // Read as glibc reads it, instant by instant; else refused with a warning, and UTC.
    QTest::addColumn<bool>("asGlibc");
    QTest::addColumn<bool>("warned");

    // A name with "." or "..": glibc opens it below the zone folder, and the system resolves it.
    QTest::newRow("a name with ..") << "Europe/../Europe/Paris" << true << false;
    QTest::newRow("a name with .") << "./America/New_York" << true << false;
    QTest::newRow("a .. through a folder that is not there") << "Nonexistent/../Europe/Paris" << true << true;
    // glibc reads no further than the end rule.
    QTest::newRow("text after the end rule") << "EST5EDT,M3.2.0,M11.1.0,junk" << true << false;
    QTest::newRow("text after the end rule's time") << "EST5EDT,M3.2.0/2,M11.1.0/2:00:00x" << true << false;
    // glibc takes the rules of its posixrules file here, and not as that file says them.
    QTest::newRow("a comma and no rule") << "EST5EDT," << false << true;
    // Daylight time from the two changes of the UTC year alone.
    QTest::newRow("daylight time past the year's end") << "CCC-2DDD,0/0,365/25" << true << false;
    QTest::newRow("daylight time all year, Julian") << "CCC-2DDD,0/0,J365/25" << true << false;
    QTest::newRow("all year west of Greenwich: standard time after each UTC new year")
        << "EST5EDT,0/0,J365/25" << true << false;
    QTest::newRow("a southern rule") << "<-03>3<-02>,M10.1.0/0,M2.3.0/0" << true << false;
    // glibc reads these as UTC too, or as a rule half read: we say so rather than guess.
    QTest::newRow("neither a name nor a rule") << "Foo/Bar" << true << true;
    QTest::newRow("a start rule with stray text") << "EST5EDT,M3.2.0x,M11.1.0" << false << true;
    QTest::newRow("an end rule's date with stray text") << "EST5EDT,M3.2.0,M11.1.0x" << false << true;
}

void TestZoneFiles::tzValuesAsGlibcReadsThem()
{
    QFETCH(QString, tz);
    QFETCH(bool, asGlibc);
    QFETCH(bool, warned);
    std::vector<std::string> warnings;
    ZoneSources sources{tz.toStdString(), "/nonexistent", "/nonexistent"};
    sources.warn = [&warnings](const std::string& warning) { warnings.push_back(warning); };
    const TimeZone zone = currentTimeZone(sources);
    QCOMPARE(!warnings.empty(), warned);
    if (warned) {
        QCOMPARE(zone.name(), std::string("UTC"));
        QVERIFY2(warnings.front().starts_with("TZ '" + tz.toStdString() + "' is neither"), warnings.front().c_str());
    }
    if (asGlibc) {
        // Every few hours of five years, and either side of each change.
        agreeWithGlibc(tz.toStdString(), {{2024, 2029}}, std::int64_t{3} * 3600);
    }
}

QTEST_APPLESS_MAIN(TestZoneFiles)
#include "tst_zonefiles.moc"
