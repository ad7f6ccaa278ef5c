// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The memory of the moments told: its file's text both ways, the state folder, and every file that
// is not one of ours (missing, damaged, too large, a FIFO, a folder, in a folder others can enter)
// left untrusted and replaced by the next write, 0600 in a 0700 folder.

#include "platform/notifications/ToldMoments.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using solvane::platform::ToldMoments;

namespace {
// kHeader comes without its line end, so the newline is added here. The size is passed along
// because only data() and size() are used, and nothing then rests on a terminating NUL.
QByteArray header()
{
    return QByteArray(ToldMoments::kHeader.data(), static_cast<qsizetype>(ToldMoments::kHeader.size())) + '\n';
}

// Permission bits only, by lstat, so a link would show its own mode and not its target's. A path
// that cannot be looked at gives 0, which no expected mode here equals, so a missing file fails
// the comparison.
mode_t modeOf(const QString& path)
{
    struct stat status { };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & 0777) : 0;
}
} // namespace

// The parser and the folder rule are tested as pure functions on text. The other tests go through
// real temporary folders: one object writes with add(), and a second one built on the same folder
// shows what reached the disk.
class TestToldMoments : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void stateFolder_data();
    void stateFolder();
    void untrusted_data();
    void untrusted();
    void keptAcrossARestart();
    void oldOnesDropped();
};

// One fault anywhere makes the whole text invalid, with no salvaging of the good lines. `ids` is
// compared only in the rows that are valid.
void TestToldMoments::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("ids");

    QTest::newRow("none told") << header() << true << QStringList{};
    // The text has the window first, yet the ids are expected with "day" first: the parsed entries
    // are walked in the order of their ids, not of the file. The second line also shows that an
    // instant may be negative.
    QTest::newRow("two") << header() + "1797580800 window@1797580800:start:0\n-5 day@-86400:at:50\n"
                         << true << QStringList{"day@-86400:at:50", "window@1797580800:start:0"};
    QTest::newRow("empty") << QByteArray() << false << QStringList{};
    QTest::newRow("another format") << QByteArray("solvane told moments 2\n") << false << QStringList{};
    QTest::newRow("someone else's file") << QByteArray("[General]\nspan=day\n") << false << QStringList{};
    // The line is complete but for its newline. That is enough to refuse it, since a write that
    // stopped early could otherwise pass for a shorter id or list.
    QTest::newRow("cut short") << header() + "1797580800 window@1797580800:start:0" << false << QStringList{};
    // The line starts with the separating space, so the instant before it is empty.
    QTest::newRow("no instant") << header() + " window@1:start:0\n" << false << QStringList{};
    QTest::newRow("not a number") << header() + "17975x0800 window@1:start:0\n" << false << QStringList{};
    QTest::newRow("no id") << header() + "1797580800 \n" << false << QStringList{};
    QTest::newRow("a character no id has") << header() + "1 window@1:start:0;rm\n" << false << QStringList{};
    QTest::newRow("an empty line") << header() + "\n" << false << QStringList{};
}

// Valid texts must also survive format() and a second parse(). What is compared is the entries and
// not the bytes, so format() is free to order its lines differently from the input.
void TestToldMoments::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    const auto parsed = ToldMoments::parse(text.toStdString());
    QCOMPARE(parsed.has_value(), valid);
    if (parsed) {
        QStringList ids;
        for (const auto& [id, at] : *parsed) {
            ids << QString::fromStdString(id);
        }
        QTEST(ids, "ids");
        QCOMPARE(ToldMoments::parse(ToldMoments::format(*parsed)), parsed);
    }
}

// An empty byte array stands for a variable that is not set; stateFolder() turns it into a null
// pointer.
void TestToldMoments::stateFolder_data()
{
    QTest::addColumn<QByteArray>("xdgStateHome");
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QString>("folder");

    QTest::newRow("XDG_STATE_HOME") << QByteArray("/s") << QByteArray("/h") << "/s/solvane";
    QTest::newRow("the default under the home") << QByteArray() << QByteArray("/h") << "/h/.local/state/solvane";
    QTest::newRow("a relative XDG_STATE_HOME is ignored")
        << QByteArray("s") << QByteArray("/h") << "/h/.local/state/solvane";
    // With neither variable there is no place to keep the file, and the answer is an empty path.
    // An object given an empty path works in memory alone, as oldOnesDropped() does with `many`.
    QTest::newRow("nowhere") << QByteArray() << QByteArray() << QString();
}

void TestToldMoments::stateFolder()
{
    QFETCH(QByteArray, xdgStateHome);
    QFETCH(QByteArray, home);
    const std::string folder = ToldMoments::stateFolder(
        xdgStateHome.isEmpty() ? nullptr : xdgStateHome.constData(), home.isEmpty() ? nullptr : home.constData());
    QTEST(QString::fromStdString(folder), "folder");
}

// `kind` picks what untrusted() puts on the disk, and `why` is a part of the reason distrusted()
// must give. A new kind needs a branch there, or the row runs with an empty 0700 folder.
void TestToldMoments::untrusted_data()
{
    QTest::addColumn<QString>("kind");
    // Empty: trusted (or nothing there yet).
    QTest::addColumn<QString>("why");

    QTest::newRow("missing: the first run") << "missing" << QString();
    QTest::newRow("damaged") << "damaged"
                             << "not a list of told moments";
    QTest::newRow("too large") << "large"
                               << "larger than";
    QTest::newRow("a FIFO in its place") << "fifo"
                                         << "not a regular file";
    QTest::newRow("a folder in its place") << "folder"
                                           << "not a regular file";
    QTest::newRow("a folder others can enter") << "open folder"
                                               << "has mode 0755, not 0700";
}

// Each row puts one thing in the file's place, loads it, checks that nothing was believed, then
// writes and looks at what became of it.
void TestToldMoments::untrusted()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString folder = home.filePath(QStringLiteral(".local/state/solvane"));
    const QString file = folder + QStringLiteral("/told-moments");
    // For "missing" not even the folder is made, so the later add() has to create the whole chain
    // below the temporary home. In the other rows the mode is set by hand, because what mkpath
    // gives depends on the umask.
    if (kind != QLatin1String("missing")) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    const QByteArray good = header() + "100 day@0:at:50\n";
    const auto write = [&](const QByteArray& bytes) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(bytes), bytes.size());
    };
    if (kind == QLatin1String("damaged")) {
        // Three bytes off the end take away "50" and the newline, which leaves "100 day@0:at:" as
        // the last line.
        write(good.left(good.size() - 3));
    } else if (kind == QLatin1String("large")) {
        // The padding alone is as long as the cap, so with the good text before it the file is
        // over the cap whatever kMaxBytes is.
        write(good + QByteArray(static_cast<qsizetype>(ToldMoments::kMaxBytes), '\n'));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(file));
    } else if (kind == QLatin1String("open folder")) {
        // The file itself is valid here. Only the mode of its folder is wrong, so the id must stay
        // unknown even though it stands in a well-formed list.
        write(good);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    }

    ToldMoments told(folder.toStdString());
    QVERIFY(!told.contains("day@0:at:50"));
    QCOMPARE(told.distrusted().has_value(), !why.isEmpty());
    if (told.distrusted()) {
        QVERIFY2(told.distrusted()->find(why.toStdString()) != std::string::npos, told.distrusted()->c_str());
    }

    // The next write replaces what was not trusted, where the folder lets it.
    const auto error = told.add("day@0:at:75", 200, 300);
    // These two cannot be mended by a write: a file cannot take the place of a folder, and a
    // folder with an open mode is not written to.
    if (kind == QLatin1String("open folder") || kind == QLatin1String("folder")) {
        QVERIFY(error.has_value());
        QVERIFY(told.contains("day@0:at:75")); // for this run all the same
        return;
    }
    QVERIFY2(!error, error ? error->c_str() : "");
    QCOMPARE(modeOf(folder), mode_t{0700});
    QCOMPARE(modeOf(file), mode_t{0600});
    // The FIFO had mode 0600 too, so the mode alone would not show that it was replaced. Reading
    // the entry back through a second object does.
    const ToldMoments again(folder.toStdString());
    QVERIFY(again.contains("day@0:at:75"));
    QVERIFY(!again.distrusted());
    // Hidden entries are listed as well, so a leftover temporary file of any name would fail this.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("told-moments")});
}

// The inner scope ends the first object's life before the second is made, so `after` can know the
// ids only from the file. The folder does not exist at first; the first add() makes it.
void TestToldMoments::keptAcrossARestart()
{
    QTemporaryDir state;
    QVERIFY(state.isValid());
    const std::string folder = state.filePath(QStringLiteral("solvane")).toStdString();
    {
        ToldMoments told(folder);
        QVERIFY(!told.add("window@100:beforeEnd:15", 1000, 1000));
        QVERIFY(!told.add("window@100:at:50", 900, 1000));
    }
    const ToldMoments after(folder);
    QVERIFY(after.contains("window@100:beforeEnd:15"));
    QVERIFY(after.contains("window@100:at:50"));
    // Differs from a stored id in the window's number alone, so ids must match as a whole.
    QVERIFY(!after.contains("window@200:at:50"));
}

void TestToldMoments::oldOnesDropped()
{
    QTemporaryDir state;
    QVERIFY(state.isValid());
    const std::string folder = state.filePath(QStringLiteral("solvane")).toStdString();
    ToldMoments told(folder);
    QVERIFY(!told.add("day@0:at:10", 0, 0));
    // Two days and a second later: the first is dropped, being stale for good.
    QVERIFY(!told.add("day@172800:at:10", 172'801, 172'801));
    const ToldMoments after(folder);
    QVERIFY(!after.contains("day@0:at:10"));
    QVERIFY(after.contains("day@172800:at:10"));
    // No more than kMaxEntries, the latest kept (in memory alone: no folder).
    ToldMoments many("");
    // The bound is inclusive, so kMaxEntries + 1 ids go in, one too many. Entry i has the instant
    // 200000 + i while the last argument stays at 200000: none is old enough to be dropped for its
    // age, and number 0, the earliest, must be the one to give way.
    for (std::size_t i = 0; i <= ToldMoments::kMaxEntries; ++i) {
        QVERIFY(!many.add("day@1:at:" + std::to_string(i), 200'000.0 + static_cast<double>(i), 200'000));
    }
    QVERIFY(!many.contains("day@1:at:0"));
    QVERIFY(many.contains("day@1:at:1"));
    QVERIFY(many.contains("day@1:at:" + std::to_string(ToldMoments::kMaxEntries)));
}

QTEST_GUILESS_MAIN(TestToldMoments)
#include "tst_toldmoments.moc"
