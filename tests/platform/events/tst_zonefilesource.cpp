// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The time-zone files watch on a directory of our own, changed the ways that tools change /etc.

#include "platform/events/ZoneFileSource.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using solvane::platform::ZoneFileSource;

namespace {
enum class Change {
    linkDeletedAndCreated,
    linkRenamedOver,
    linkReplacedByLn,
    linkRemoved,
    linkMovedAway,
    copyRewritten,
    nameFileWritten,
    nameFileCreated,
    otherFileChanged,
    similarNamesChanged,
    linkTargetChanged,
};

/// An /etc of our own, holding a `localtime` link and a `timezone` file, and a watch on it.
class Fixture {
public:
    Fixture()
    {
        fs::create_symlink("/usr/share/zoneinfo/Europe/Paris", path("localtime"));
        write("timezone", "Europe/Paris\n");
        write("zones/Europe_Paris", "TZif");
        source.emplace(root);
        spy.emplace(&*source, &ZoneFileSource::zoneFilesChanged);
    }

    [[nodiscard]] fs::path path(const char* name) const { return root / name; }

    void write(const char* name, const char* text) const
    {
        fs::create_directories(path(name).parent_path());
        std::ofstream(path(name), std::ios::binary) << text;
    }

    void change(Change change) const
    {
        switch (change) {
        case Change::linkDeletedAndCreated:
            fs::remove(path("localtime"));
            fs::create_symlink("/usr/share/zoneinfo/Asia/Tokyo", path("localtime"));
            break;
        case Change::linkRenamedOver:
            // As the time-date service does it: a new link beside the old, renamed over it.
            fs::create_symlink("/usr/share/zoneinfo/Asia/Tokyo", path(".#localtime3f9a"));
            fs::rename(path(".#localtime3f9a"), path("localtime"));
            break;
        case Change::linkReplacedByLn: {
            QProcess ln;
            ln.start(QStringLiteral("ln"),
                {QStringLiteral("-sf"), QStringLiteral("/usr/share/zoneinfo/Asia/Tokyo"),
                    QString::fromStdString(path("localtime").string())});
            QVERIFY(ln.waitForFinished());
            QCOMPARE(ln.exitCode(), 0);
            break;
        }
        case Change::linkRemoved:
            fs::remove(path("localtime"));
            break;
        case Change::linkMovedAway:
            fs::rename(path("localtime"), path("localtime.old"));
            break;
        case Change::copyRewritten:
            // A zone file copied over the link, as some installers leave it.
            fs::remove(path("localtime"));
            write("localtime", "TZif copy");
            write("localtime", "TZif copy, rewritten");
            break;
        case Change::nameFileWritten:
            write("timezone", "Asia/Tokyo\n");
            break;
        case Change::nameFileCreated:
            fs::remove(path("timezone"));
            write("timezone", "Asia/Tokyo\n");
            break;
        case Change::otherFileChanged:
            write("hostname", "somewhere\n");
            fs::rename(path("hostname"), path("hostname.new"));
            fs::remove(path("hostname.new"));
            break;
        case Change::similarNamesChanged:
            write("localtime.bak", "x");
            write("timezone~", "x");
            write("xlocaltime", "x");
            fs::create_symlink("/usr/share/zoneinfo/UTC", path("mylocaltime"));
            break;
        case Change::linkTargetChanged:
            // Only entries of the directory itself are watched, not what the link points to.
            write("zones/localtime", "TZif");
            write("zones/Europe_Paris", "TZif, changed");
            break;
        }
    }

    /// Handles what the watch has to read now. The kernel queues a change before the call that made
    /// it returns, so one turn of the event loop sees all of it.
    static void settle() { QCoreApplication::processEvents(); }

    QTemporaryDir dir;
    fs::path root{dir.path().toStdString()};
    std::optional<ZoneFileSource> source;
    std::optional<QSignalSpy> spy;
};
} // namespace

Q_DECLARE_METATYPE(Change)

class TestZoneFileSource : public QObject {
    Q_OBJECT

private slots:
    void changes_data();
    void changes();
    void eachChangeCounts();
    void directoryRemoved();
    void unwatchable_data();
    void unwatchable();
};

void TestZoneFileSource::changes_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("events");

    QTest::newRow("link deleted and created") << Change::linkDeletedAndCreated << 1;
    QTest::newRow("link renamed over") << Change::linkRenamedOver << 1;
    QTest::newRow("link replaced by ln -sf") << Change::linkReplacedByLn << 1;
    QTest::newRow("link removed") << Change::linkRemoved << 1;
    QTest::newRow("link moved away") << Change::linkMovedAway << 1;
    QTest::newRow("copy written twice") << Change::copyRewritten << 1;
    QTest::newRow("timezone rewritten") << Change::nameFileWritten << 1;
    QTest::newRow("timezone created") << Change::nameFileCreated << 1;
    QTest::newRow("other file") << Change::otherFileChanged << 0;
    QTest::newRow("similar names") << Change::similarNamesChanged << 0;
    QTest::newRow("below the directory") << Change::linkTargetChanged << 0;
}

void TestZoneFileSource::changes()
{
    QFETCH(Change, change);
    QFETCH(int, events);
    Fixture fixture;
    fixture.change(change);
    QTRY_COMPARE(static_cast<int>(fixture.spy->count()), events);
    Fixture::settle();
    QCOMPARE(static_cast<int>(fixture.spy->count()), events);

    // Still watching afterwards.
    fixture.write("timezone", "UTC\n");
    QTRY_COMPARE(static_cast<int>(fixture.spy->count()), events + 1);
}

void TestZoneFileSource::eachChangeCounts()
{
    // Changes read apart are reported apart.
    Fixture fixture;
    fixture.change(Change::linkRenamedOver);
    QTRY_COMPARE(fixture.spy->count(), 1);
    fixture.change(Change::linkDeletedAndCreated);
    QTRY_COMPARE(fixture.spy->count(), 2);
    fixture.change(Change::otherFileChanged);
    fixture.change(Change::nameFileWritten);
    QTRY_COMPARE(fixture.spy->count(), 3);
    Fixture::settle();
    QCOMPARE(fixture.spy->count(), 3);
}

void TestZoneFileSource::directoryRemoved()
{
    // With the directory gone the zone may be any other; the watch ends with it.
    Fixture fixture;
    QVERIFY(fixture.dir.remove());
    QTRY_COMPARE(fixture.spy->count(), 1);
    fs::create_directories(fixture.root);
    fixture.write("timezone", "UTC\n");
    Fixture::settle();
    QCOMPARE(fixture.spy->count(), 1);
}

void TestZoneFileSource::unwatchable_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("missing") << "missing";
    QTest::newRow("a file") << "timezone";
    QTest::newRow("a link to a file") << "localtime";
}

void TestZoneFileSource::unwatchable()
{
    QFETCH(QString, name);
    const Fixture fixture;
    const ZoneFileSource source(fixture.root / name.toStdString());
    QSignalSpy spy(&source, &ZoneFileSource::zoneFilesChanged);
    // Nothing watched, so nothing heard: neither the folder's files changing nor the path appearing
    // as a folder.
    fixture.write("timezone", "UTC\n");
    if (name == QStringLiteral("missing")) {
        fs::create_directories(fixture.root / name.toStdString());
        fixture.write("missing/timezone", "UTC\n");
    }
    Fixture::settle();
    QCOMPARE(spy.count(), 0);
}

QTEST_GUILESS_MAIN(TestZoneFileSource)
#include "tst_zonefilesource.moc"
