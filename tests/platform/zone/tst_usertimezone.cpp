// Finding the user's zone from TZ and the system zone link, the way glibc does.

#include "platform/zone/UserTimeZone.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using solvane::platform::currentTimeZone;
using solvane::platform::zoneInfoDirectory;
using solvane::platform::ZoneSources;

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

    void write(const char* name, const std::string& text) const { std::ofstream(path(name), std::ios::binary) << text; }

    [[nodiscard]] ZoneSources sources(std::optional<std::string> tz = std::nullopt) const
    {
        return {std::move(tz), path("localtime"), path("timezone")};
    }

private:
    QTemporaryDir m_dir;
};

std::string fileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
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

    const auto zoneinfo = QString::fromStdString(zoneInfoDirectory().string());
    QTest::newRow("empty means UTC") << ""
                                     << "UTC";
    QTest::newRow("a bare colon means the system zone") << ":"
                                                        << "Asia/Tokyo";
    QTest::newRow("name") << "Europe/Berlin"
                          << "Europe/Berlin";
    QTest::newRow("name after a colon") << ":Europe/Berlin"
                                        << "Europe/Berlin";
    QTest::newRow("link name kept") << "US/Eastern"
                                    << "US/Eastern";
    QTest::newRow("path into the database") << zoneinfo + "/Asia/Kolkata"
                                            << "Asia/Kolkata";
    QTest::newRow("path into its posix copy") << ":" + zoneinfo + "/posix/Asia/Kolkata"
                                              << "Asia/Kolkata";
    QTest::newRow("path with dot-dots") << zoneinfo + "/Europe/../Asia/Kolkata"
                                        << "Asia/Kolkata";
    QTest::newRow("zone file the library skips") << "Factory"
                                                 << "Factory";
    QTest::newRow("POSIX rule") << "CET-1CEST,M3.5.0,M10.5.0/3"
                                << "CET-1CEST,M3.5.0,M10.5.0/3";
    QTest::newRow("unknown name means UTC") << "Not/AZone"
                                            << "UTC";
    QTest::newRow("a climb out of the database is no name") << "../../../../etc/passwd"
                                                            << "UTC";
    QTest::newRow("a path to some other file means UTC") << "/etc/hostname"
                                                         << "UTC";
}

void TestUserTimeZone::fromTz()
{
    QFETCH(QString, tz);
    const FakeEtc etc;
    etc.link("localtime", zoneInfoDirectory() / "Asia/Tokyo");
    QTEST(QString::fromStdString(currentTimeZone(etc.sources(tz.toStdString())).name()), "zone");
}

void TestUserTimeZone::systemZone()
{
    const FakeEtc etc;
    // No zone link and no name: UTC, as glibc.
    QCOMPARE(currentTimeZone(etc.sources()).name(), std::string("UTC"));

    // A relative link, a link to a link: the first name inside the database is the one chosen.
    etc.link("localtime", fs::relative(zoneInfoDirectory() / "America/Argentina/Buenos_Aires", etc.path("")));
    QCOMPARE(currentTimeZone(etc.sources()).name(), std::string("America/Argentina/Buenos_Aires"));
    etc.link("chosen", zoneInfoDirectory() / "US/Pacific");
    etc.link("localtime", etc.path("chosen"));
    QCOMPARE(currentTimeZone(etc.sources()).name(), std::string("US/Pacific"));

    // A copy of a zone file carries no name: Debian's /etc/timezone names it.
    fs::remove(etc.path("localtime"));
    etc.write("localtime", fileText(zoneInfoDirectory() / "Europe/Lisbon"));
    etc.write("timezone", "Europe/Lisbon\n");
    QCOMPARE(currentTimeZone(etc.sources()).name(), std::string("Europe/Lisbon"));

    // A dangling link, and a name file naming nothing: UTC.
    etc.link("localtime", etc.path("missing"));
    etc.write("timezone", "Nowhere/Special\n");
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
