// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// Finding the user's zone from TZ and the system zone link, the way glibc does.

#include "platform/zone/UserTimeZone.h"
#include "support/Files.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;
using solvane::platform::currentTimeZone;
using solvane::platform::zoneInfoDirectory;
using solvane::platform::ZoneSources;
using solvane::test::fileBytes;

namespace {
/// An /etc of our own: `localtime` and `timezone` made as each case needs them.
class FakeEtc {
public:
    FakeEtc() { QVERIFY(m_dir.isValid()); }

    [[nodiscard]] fs::path path(const char* name) const { return fs::path(m_dir.path().toStdString()) / name; }

    void link(const char* name, const fs::path& target) const
    {
        fs::remove(path(name));
        fs::create_symlink(target, path(name));
    }

    void write(const char* name, const std::string& text) const
    {
        fs::remove(path(name));
        std::ofstream(path(name), std::ios::binary) << text;
    }

    [[nodiscard]] ZoneSources sources(std::optional<std::string> tz = std::nullopt) const
    {
        return {std::move(tz), path("localtime"), path("timezone")};
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

class TestUserTimeZone : public QObject {
    Q_OBJECT

private slots:
    void fromTz_data();
    void fromTz();
    void systemZone();
    void followsChanges();
};

void TestUserTimeZone::fromTz_data()
{
    QTest::addColumn<QString>("tz");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<int>("julyOffset"); // seconds east of UTC on 2026-07-01

    const auto zoneinfo = QString::fromStdString(zoneInfoDirectory().string());
    QTest::newRow("empty means UTC") << ""
                                     << "UTC" << 0;
    QTest::newRow("a bare colon means the system zone") << ":"
                                                        << "Asia/Tokyo" << 9 * 3600;
    QTest::newRow("name") << "Europe/Berlin"
                          << "Europe/Berlin" << 2 * 3600;
    QTest::newRow("name after a colon") << ":Europe/Berlin"
                                        << "Europe/Berlin" << 2 * 3600;
    QTest::newRow("link name kept") << "US/Eastern"
                                    << "US/Eastern" << -4 * 3600;
    QTest::newRow("path into the database") << zoneinfo + "/Asia/Kolkata"
                                            << "Asia/Kolkata" << 19'800;
    QTest::newRow("path into its posix copy") << ":" + zoneinfo + "/posix/Asia/Kolkata"
                                              << "Asia/Kolkata" << 19'800;
    QTest::newRow("path with dot-dots") << zoneinfo + "/Europe/../Asia/Kolkata"
                                        << "Asia/Kolkata" << 19'800;
    // The leap-second copy counts the 27 leap seconds in its times, as glibc reads it.
    QTest::newRow("name in the leap-second copy") << "right/Europe/Paris"
                                                  << "right/Europe/Paris" << 2 * 3600 - 27;
    QTest::newRow("zone file the library skips") << "Factory"
                                                 << "Factory" << 0;
    QTest::newRow("POSIX rule") << "CET-1CEST,M3.5.0,M10.5.0/3"
                                << "CET-1CEST,M3.5.0,M10.5.0/3" << 2 * 3600;
    QTest::newRow("unknown name means UTC") << "Not/AZone"
                                            << "UTC" << 0;
    QTest::newRow("a climb out of the database is no name") << "../../../../etc/passwd"
                                                            << "UTC" << 0;
    QTest::newRow("a path to some other file means UTC") << "/etc/hostname"
                                                         << "UTC" << 0;
    QTest::newRow("a FIFO means UTC, at once") << "@fifo"
                                               << "UTC" << 0;
    QTest::newRow("a device means UTC, at once") << "/dev/zero"
                                                 << "UTC" << 0;
    // A copy carries no name of the database: it goes by its path.
    QTest::newRow("a copy of a zone file") << "@Paris"
                                           << "@Paris" << 2 * 3600;
    QTest::newRow("a copy after a colon") << ":@Paris"
                                          << "@Paris" << 2 * 3600;
    QTest::newRow("a link to a copy") << "@link-to-Paris"
                                      << "@link-to-Paris" << 2 * 3600;
}

void TestUserTimeZone::fromTz()
{
    QFETCH(QString, tz);
    QFETCH(QString, zone);
    const FakeEtc etc;
    etc.link("localtime", zoneInfoDirectory() / "Asia/Tokyo");
    etc.write("Paris", fileBytes(zoneInfoDirectory() / "Europe/Paris"));
    etc.link("link-to-Paris", etc.path("Paris"));
    QCOMPARE(::mkfifo(etc.path("fifo").c_str(), 0600), 0);
    // "@" stands for the fake /etc, made anew for each row.
    const QString folder = QString::fromStdString(etc.path("").string());
    tz.replace('@', folder);
    zone.replace('@', folder);

    const auto found = currentTimeZone(etc.sources(tz.toStdString()));
    QCOMPARE(QString::fromStdString(found.name()), zone);
    QTEST(static_cast<int>(found.info(date::sys_seconds{std::chrono::seconds{1'782'864'000}}).offset.count()),
        "julyOffset");
}

void TestUserTimeZone::systemZone()
{
    const FakeEtc etc;
    const auto offsetInJuly = [&etc] {
        return currentTimeZone(etc.sources())
            .info(date::sys_seconds{std::chrono::seconds{1'782'864'000}})
            .offset.count();
    };
    // No zone link and no name: UTC, as glibc.
    QCOMPARE(currentTimeZone(etc.sources()).name(), std::string("UTC"));

    // A relative link, a link to a link: the first name inside the database is the one chosen.
    etc.link("localtime", fs::relative(zoneInfoDirectory() / "America/Argentina/Buenos_Aires", etc.path("")));
    QCOMPARE(currentTimeZone(etc.sources()).name(), std::string("America/Argentina/Buenos_Aires"));
    etc.link("chosen", zoneInfoDirectory() / "US/Pacific");
    etc.link("localtime", etc.path("chosen"));
    QCOMPARE(currentTimeZone(etc.sources()).name(), std::string("US/Pacific"));

    // A copy of a zone file, as containers have it: its rules are the zone, whatever names it.
    fs::remove(etc.path("localtime"));
    etc.write("localtime", fileBytes(zoneInfoDirectory() / "Europe/Lisbon"));
    QCOMPARE(currentTimeZone(etc.sources()).name(), etc.path("localtime").string());
    QCOMPARE(offsetInJuly(), 3600);
    // Debian's /etc/timezone names it, when it names that very file.
    etc.write("timezone", "Europe/Lisbon\n");
    QCOMPARE(currentTimeZone(etc.sources()).name(), std::string("Europe/Lisbon"));
    etc.write("timezone", "Europe/Madrid\n");
    QCOMPARE(currentTimeZone(etc.sources()).name(), etc.path("localtime").string());
    QCOMPARE(offsetInJuly(), 3600);
    // A name file that is no file is not waited for, nor read without end.
    fs::remove(etc.path("timezone"));
    QCOMPARE(::mkfifo(etc.path("timezone").c_str(), 0600), 0);
    QCOMPARE(currentTimeZone(etc.sources()).name(), etc.path("localtime").string());
    fs::remove(etc.path("timezone"));
    etc.link("timezone", "/dev/zero");
    QCOMPARE(currentTimeZone(etc.sources()).name(), etc.path("localtime").string());

    // A dangling link: UTC, as glibc, even where a name file names a zone.
    etc.link("localtime", etc.path("missing"));
    etc.write("timezone", "Europe/Lisbon\n");
    QCOMPARE(currentTimeZone(etc.sources()).name(), std::string("UTC"));
    // The system zone as a FIFO: UTC, at once.
    fs::remove(etc.path("localtime"));
    QCOMPARE(::mkfifo(etc.path("localtime").c_str(), 0600), 0);
    QCOMPARE(currentTimeZone(etc.sources()).name(), std::string("UTC"));
}

void TestUserTimeZone::followsChanges()
{
    // The system zone is read at every call: a new link is seen by the next computation.
    const FakeEtc etc;
    etc.link("localtime", zoneInfoDirectory() / "Europe/Paris");
    QCOMPARE(currentTimeZone(etc.sources()).name(), std::string("Europe/Paris"));
    etc.link("localtime", zoneInfoDirectory() / "Pacific/Auckland");
    QCOMPARE(currentTimeZone(etc.sources()).name(), std::string("Pacific/Auckland"));
}

QTEST_APPLESS_MAIN(TestUserTimeZone)
#include "tst_usertimezone.moc"
