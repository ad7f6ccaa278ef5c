// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The preference store over QSettings: which texts count as a boolean, what a write keeps (other
// keys, and a copy of any file that a rewrite would not reproduce), what a new process reads back,
// locations that cannot be written and that every failed write is reported, an over-large file set
// aside, and writers in other processes waited for.

#include "core/ProgressSettings.h"
#include "core/Shown.h"
#include "platform/settings/SettingsFileWatcher.h"
#include "platform/settings/SettingsPreferenceStore.h"
#include "support/Files.h"
#include "support/Timeouts.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>

#include <array>
#include <atomic>
#include <fcntl.h>
#include <semaphore>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using solvane::platform::SettingsPreferenceStore;
using solvane::test::fileBytes;
using namespace Qt::StringLiterals;

namespace {

constexpr const char* kKey = "showMenuBarPercentage";

QString text(std::optional<bool> value)
{
    return !value ? u"nothing"_s : *value ? u"true"_s : u"false"_s;
}

void putFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

ino_t inodeOf(const QString& path)
{
    struct stat status { };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

/// Every key QSettings reads from `ini` but `except`, with its value and type, one line a key.
QStringList valuesOf(const QByteArray& ini, const QString& except = u""_s)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(u"values.conf"_s);
    putFile(path, ini);
    const QSettings settings(path, QSettings::IniFormat);
    QStringList lines;
    for (const QString& key : settings.allKeys()) {
        if (key != except) {
            QString line;
            QDebug(&line) << key << settings.value(key);
            lines << line;
        }
    }
    return lines;
}

/// Everything under `root`, as a list a change of any name, kind, content or link shows in.
QStringList treeOf(const QString& root)
{
    QStringList tree;
    QDirIterator it(
        root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString name = QDir(root).relativeFilePath(entry.filePath());
        if (entry.isSymLink()) {
            tree << name + u" -> "_s + entry.symLinkTarget();
        } else if (entry.isDir()) {
            tree << name + u"/"_s;
        } else if (entry.isFile()) {
            QFile file(entry.filePath());
            tree << name + u": "_s
                    + (file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toHex()) : u"unreadable"_s);
        } else {
            tree << name + u" (special)"_s; // never opened: a pipe would block
        }
    }
    tree.sort();
    return tree;
}

/// The names in the settings folder other than the settings file.
QStringList besideFile(const QString& file)
{
    QStringList names
        = QFileInfo(file).dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(QFileInfo(file).fileName());
    return names;
}

/// A home of our own; the settings go where the store puts them by default, in a folder not yet made.
class Home {
public:
    Home() { QVERIFY(m_dir.isValid()); }
    ~Home()
    {
        // Folders a case made read-only must be removable again.
        QDirIterator it(m_dir.path(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            ::chmod(QFile::encodeName(it.next()).constData(), S_IRWXU);
        }
    }
    Home(const Home&) = delete;
    Home& operator=(const Home&) = delete;
    Home(Home&&) = delete;
    Home& operator=(Home&&) = delete;

    [[nodiscard]] QString path() const { return m_dir.path(); }
    [[nodiscard]] QString file() const { return m_dir.path() + u"/solvane/solvane.conf"_s; }

private:
    QTemporaryDir m_dir;
};

bool isRoot()
{
    return ::geteuid() == 0;
}

/// For stores whose lock is never freed: gives up at once rather than waiting.
bool neverRetry(const QString& /*lockPath*/, int /*failedTries*/)
{
    return false;
}

/// What the store says when a write does not reach the file.
const QRegularExpression kNotSaved(u"^the settings were not saved: "_s);

/// Prepares a location in the home folder and answers the settings path to use there.
using Setup = QString (*)(const Home& home);

} // namespace

Q_DECLARE_METATYPE(Setup)

class TestSettingsPreferenceStore : public QObject {
    Q_OBJECT

private slots:
    void readsAndKeeps_data();
    void readsAndKeeps();
    void readsTheFileAsItIsNow();
    void editsWhileRunning();
    void watchSeesEveryKindOfEdit();
    void watchFollowsItsFoldersComingBack_data();
    void watchFollowsItsFoldersComingBack();
    void keepsWhatItDoesNotKnow();
    void copiesAreNeverReplaced();
    void readBackByAFreshProcess_data();
    void readBackByAFreshProcess();
    void locations_data();
    void locations();
    void unsavedValuesGoWithTheNextWrite();
    void overLargeFileIsSetAside_data();
    void overLargeFileIsSetAside();
    void overLargeFilesKeepTheNewest();
    void warningsShowPathsEscaped();
    void badProgressSettingsWarn_data();
    void badProgressSettingsWarn();
    void concurrentWritersAllLand();
    void waitsForAnotherWriter_data();
    void waitsForAnotherWriter();
    void defaultFilePath_data();
    void defaultFilePath();
    void textsRoundTrip_data();
    void textsRoundTrip();
};

void TestSettingsPreferenceStore::readsAndKeeps_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("value");
    // "" when a write needs no copy, else the suffix of the copy it keeps.
    QTest::addColumn<QString>("copy");

    const auto row = [](const char* name, const QByteArray& file, const char* value, const char* copy) {
        QTest::newRow(name) << true << file << QString::fromLatin1(value) << QString::fromLatin1(copy);
    };
    QTest::newRow("no file") << false << QByteArray() << u"nothing"_s << u""_s;
    row("empty file", "", "nothing", "");

    // As QSettings writes them: a rewrite reproduces them, so no copy is needed.
    row("false", "[General]\nshowMenuBarPercentage=false\n", "false", "");
    row("true", "[General]\nshowMenuBarPercentage=true\n", "true", "");
    row("false beside another group", "[General]\nshowMenuBarPercentage=false\n\n[panel]\ncolour=#336699\n", "false",
        "");
    row("yes", "[General]\nshowMenuBarPercentage=yes\n", "nothing", "");
    row("1", "[General]\nshowMenuBarPercentage=1\n", "nothing", "");
    row("0", "[General]\nshowMenuBarPercentage=0\n", "nothing", "");
    row("off", "[General]\nshowMenuBarPercentage=off\n", "nothing", "");
    row("other case", "[General]\nshowMenuBarPercentage=False\n", "nothing", "");
    row("empty value", "[General]\nshowMenuBarPercentage=\n", "nothing", "");
    row("list", "[General]\nshowMenuBarPercentage=true, false\n", "nothing", "");
    row("in another group", "[panel]\nshowMenuBarPercentage=false\n", "nothing", "");

    // Read, but a rewrite would not give these bytes back.
    row("no section line", "showMenuBarPercentage=false\n", "false", "orig");
    row("spaces and CRLF", "[General]\r\nshowMenuBarPercentage = false\r\n", "false", "orig");
    row("quoted", "[General]\nshowMenuBarPercentage=\"false\"\n", "false", "orig");
    row("comment", "; chosen in the settings window\n[General]\nshowMenuBarPercentage=false\n", "false", "orig");
    row("comment after the value", "[General]\nshowMenuBarPercentage=false ; for now\n", "false", "orig");
    row("duplicate key, the last counts", "[General]\nshowMenuBarPercentage=true\nshowMenuBarPercentage=false\n",
        "false", "orig");
    row("sections out of order", "[panel]\ncolour=#336699\n[General]\nshowMenuBarPercentage=false\n", "false", "orig");
    row("invalid UTF-8 elsewhere", "[General]\nshowMenuBarPercentage=false\nname=caf\xe9\n", "false", "orig");
    row("invalid UTF-8 in the value", "[General]\nshowMenuBarPercentage=fals\xe9\n", "nothing", "orig");
    row("only blank lines", "\n\n", "nothing", "orig");
    // A typed boolean is no text; QSettings would write it back as text.
    row("typed, not text", "[General]\nshowMenuBarPercentage=@Variant(\\0\\0\\0\\x1\\x1)\n", "nothing", "orig");

    // Qt reports a format error; what it could read still counts.
    row("garbage", "%%% not a settings file %%%\n", "nothing", "unreadable");
    row("line without '='", "[General]\nshowMenuBarPercentage=false\nthis is no setting\n", "false", "unreadable");
    row("'#' comment", "# chosen in the settings window\n[General]\nshowMenuBarPercentage=false\n", "false",
        "unreadable");
    row("unclosed section", "[General]\nshowMenuBarPercentage=false\n[panel\ncolour=#336699\n", "false", "unreadable");
    row("'=' only inside quotes", "[General]\nshowMenuBarPercentage=false\n\"a=b\"\n", "false", "unreadable");
    row("NUL bytes", QByteArrayLiteral("[General]\nshowMenuBarPercentage=false\n\0\0\0\n"), "false", "unreadable");
    row("binary", QByteArray::fromHex("7f454c4602010100000000000000000003003e0001000000a0ff"), "nothing", "unreadable");
}

void TestSettingsPreferenceStore::readsAndKeeps()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, file);
    QFETCH(QString, copy);
    const Home home;
    if (present) {
        putFile(home.file(), file);
    }
    const QStringList untouched = treeOf(home.path());

    SettingsPreferenceStore store(home.file());
    QTEST(text(store.boolValue(kKey)), "value");
    QCOMPARE(treeOf(home.path()), untouched); // reading writes nothing
    const QString folder = QFileInfo(home.file()).absolutePath();
    const bool folderMade = !QFileInfo::exists(folder);

    const bool written = store.boolValue(kKey) == false; // the other value; false over nothing
    store.setBool(kKey, written);
    QCOMPARE(store.lastWriteError(), QString());
    QCOMPARE(text(SettingsPreferenceStore(home.file()).boolValue(kKey)), text(written));
    const QStringList copies = copy.isEmpty() ? QStringList() : QStringList{u"solvane.conf."_s + copy};
    QCOMPARE(besideFile(home.file()), copies);
    if (folderMade) {
        QCOMPARE(QFile::permissions(folder),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
                | QFileDevice::WriteUser | QFileDevice::ExeUser);
    }
    if (!copy.isEmpty()) {
        QCOMPARE(fileBytes(home.file() + u"."_s + copy), file);
    }
    // Everything else Qt could read is still there.
    QCOMPARE(valuesOf(fileBytes(home.file()), kKey), valuesOf(file, kKey));

    // Its own file is never copied, and it is written again even with nothing changed: QSaveFile
    // puts a new file in its place.
    const ino_t before = inodeOf(home.file());
    store.setBool(kKey, written);
    QCOMPARE(store.lastWriteError(), QString());
    QVERIFY(inodeOf(home.file()) != before);
    QCOMPARE(besideFile(home.file()), copies);
}

void TestSettingsPreferenceStore::readsTheFileAsItIsNow()
{
    // Replaced by one of the same size and time, as a copy that keeps times does: QSettings alone
    // would answer from what it read of that path before.
    const Home home;
    const QDateTime time = QDateTime::currentDateTimeUtc().addSecs(-60);
    const auto put = [&](const QByteArray& bytes) {
        putFile(home.file(), bytes);
        QFile file(home.file());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
    };
    put("[General]\nshowMenuBarPercentage=false\n");
    QCOMPARE(text(SettingsPreferenceStore(home.file()).boolValue(kKey)), u"false"_s);
    put("[General]\nshowMenuBarPercentage=False\n");
    QCOMPARE(text(SettingsPreferenceStore(home.file()).boolValue(kKey)), u"nothing"_s);
}

void TestSettingsPreferenceStore::editsWhileRunning()
{
    const Home home;
    SettingsPreferenceStore store(home.file());
    store.setBool(kKey, false);
    // The user sets it back by hand: the store believes what it wrote until told of the edit.
    putFile(home.file(), "[General]\nshowMenuBarPercentage=true\npanelGlyph=dark\n");
    QCOMPARE(text(store.boolValue(kKey)), u"false"_s);
    store.forgetWrittenValues();
    QCOMPARE(text(store.boolValue(kKey)), u"true"_s);
    QCOMPARE(store.textValue("panelGlyph"), std::optional(u"dark"_s));
}

void TestSettingsPreferenceStore::watchSeesEveryKindOfEdit()
{
    // Waits on the file system's own notice, with a deadline.
    const Home home;
    solvane::platform::SettingsFileWatcher watcher(home.file());
    QSignalSpy changed(&watcher, &solvane::platform::SettingsFileWatcher::changed);
    const auto seen = [&] {
        const bool heard = changed.wait(10'000) || !changed.isEmpty();
        changed.clear();
        return heard;
    };

    // Made with its folder, which did not exist when the watch began.
    SettingsPreferenceStore(home.file()).setBool(kKey, true);
    QVERIFY(seen());
    // Written in place.
    {
        QFile file(home.file());
        QVERIFY(file.open(QIODevice::Append));
        file.write("panelShape=wide\n");
    }
    QVERIFY(seen());
    // Replaced by a new file, as editors and the store itself do; twice, since a watch on the old
    // file would hear the first replacement only.
    for (const char* glyph : {"light", "dark"}) {
        QSaveFile file(home.file());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[General]\npanelGlyph=") + glyph + '\n');
        QVERIFY(file.commit());
        QVERIFY(seen());
    }
    QVERIFY(QFile::remove(home.file()));
    QVERIFY(seen());
}

void TestSettingsPreferenceStore::watchFollowsItsFoldersComingBack_data()
{
    QTest::addColumn<QString>("removed"); // below the home, the folder taken away each round
    QTest::addColumn<bool>("moved"); // else deleted

    QTest::newRow("the configuration folder deleted") << u"config"_s << false;
    QTest::newRow("the settings folder deleted") << u"config/solvane"_s << false;
    // Renamed, a backup made: the watches on the folders moved would hear nothing more.
    QTest::newRow("the configuration folder moved away") << u"config"_s << true;
}

// `rm -rf "$XDG_CONFIG_HOME"; mkdir -p "$XDG_CONFIG_HOME/solvane"; printf ... >solvane.conf`, round
// after round, by another thread while the watch runs on this one's event loop: each round's edit
// is heard, however the making of the folders falls between the watch's looks at them. Each round
// the folders are made once the watch has heard of their removal, as a shell's pause would give.
void TestSettingsPreferenceStore::watchFollowsItsFoldersComingBack()
{
    QFETCH(QString, removed);
    QFETCH(bool, moved);

    constexpr int kRounds = 200;
    const Home home;
    const QString config = home.path() + u"/config"_s;
    const QString file = config + u"/solvane/solvane.conf"_s;
    const QByteArray removedPath = QFile::encodeName(home.path() + u'/' + removed);
    // A window of its own for each round.
    const auto windowOf
        = [](int round) { return QTime(round / 60 % 24, round % 60).toString(u"HH:mm"_s) + u"-23:59"_s; };
    putFile(file, "[General]\n");
    solvane::platform::SettingsFileWatcher watcher(file);

    // What the last change heard left in the file.
    QString heard;
    std::atomic<bool> awaitingRemoval = false;
    std::binary_semaphore removalHeard(0);
    std::binary_semaphore roundHeard(0);
    std::atomic<bool> stop = false;
    connect(&watcher, &solvane::platform::SettingsFileWatcher::changed, this, [&] {
        // The bytes themselves: QSettings may answer from what it read of the path before.
        QFile read(file);
        const QByteArray bytes = read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
        const qsizetype at = bytes.indexOf("dayWindow=");
        heard = at < 0 ? QString() : QString::fromUtf8(bytes.mid(at + 10).split('\n').constFirst());
        if (!QFileInfo::exists(QFile::decodeName(removedPath)) && awaitingRemoval.exchange(false)) {
            removalHeard.release();
        }
    });
    std::thread editor([&] {
        using namespace std::chrono_literals;
        for (int round = 0; round < kRounds && !stop; ++round) {
            awaitingRemoval = true;
            const QByteArray away = QFile::encodeName(home.path() + u"/away-"_s + QString::number(round));
            if (!(moved ? ::rename(removedPath.constData(), away.constData()) == 0
                        : QDir(QFile::decodeName(removedPath)).removeRecursively())
                || !removalHeard.try_acquire_for(std::chrono::milliseconds(solvane::test::kPromptly))) {
                return;
            }
            ::mkdir(QFile::encodeName(config).constData(), 0700);
            ::mkdir(QFile::encodeName(config + u"/solvane"_s).constData(), 0700);
            const QByteArray bytes = "[General]\ndayWindow=" + windowOf(round).toUtf8() + '\n';
            const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0 || ::write(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())) != bytes.size()) {
                return;
            }
            ::close(fd);
            if (!roundHeard.try_acquire_for(std::chrono::milliseconds(solvane::test::kPromptly))) {
                return;
            }
        }
    });
    int lost = -1;
    for (int round = 0; round < kRounds && lost < 0; ++round) {
        // Bounded by the file system's notice, not by a pause.
        const QDeadlineTimer deadline(5'000);
        while (heard != windowOf(round) && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        if (heard != windowOf(round)) {
            lost = round;
        }
        roundHeard.release();
    }
    stop = true;
    removalHeard.release();
    roundHeard.release();
    editor.join();
    QVERIFY2(lost < 0, qPrintable(u"round %1's edit was not heard"_s.arg(lost)));
}

void TestSettingsPreferenceStore::keepsWhatItDoesNotKnow()
{
    const Home home;
    {
        QSettings settings(home.file(), QSettings::IniFormat);
        settings.setValue(u"panel/colourOverride"_s, u"#336699"_s);
        settings.setValue(u"panel/margins"_s, QStringList{u"2"_s, u"4"_s});
        settings.setValue(u"panel/geometry"_s, QRect(1, 2, 300, 282));
        settings.setValue(u"text/semicolon"_s, u"a;b"_s);
        settings.setValue(u"text/spaces"_s, u"  leading and trailing  "_s);
        settings.setValue(u"text/unicode"_s, u"été ☀"_s);
        settings.setValue(u"text/lines"_s, u"one\ntwo"_s);
        settings.setValue(u"deep/nested/group/key"_s, 42);
        settings.setValue(u"launchCount"_s, 7);
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }
    const QByteArray original = fileBytes(home.file());

    SettingsPreferenceStore store(home.file());
    store.setBool(kKey, false);
    QCOMPARE(store.lastWriteError(), QString());
    QCOMPARE(besideFile(home.file()), QStringList());
    QCOMPARE(valuesOf(fileBytes(home.file()), kKey), valuesOf(original));
    QCOMPARE(text(SettingsPreferenceStore(home.file()).boolValue(kKey)), u"false"_s);
}

void TestSettingsPreferenceStore::copiesAreNeverReplaced()
{
    const Home home;
    const QString unreadable = home.file() + u".unreadable"_s;
    const QByteArray first = "[General\nshowMenuBarPercentage=false\n";
    const QByteArray second = "showMenuBarPercentage\n";
    putFile(unreadable, "the user's own notes");
    putFile(home.file(), first);

    SettingsPreferenceStore store(home.file());
    store.setBool(kKey, true);
    QCOMPARE(store.lastWriteError(), QString());
    QCOMPARE(fileBytes(unreadable), QByteArray("the user's own notes"));
    QCOMPARE(fileBytes(unreadable + u".2"_s), first);

    // The same broken file again: a copy of it is there already.
    putFile(home.file(), first);
    store.setBool(kKey, true);
    QCOMPARE(besideFile(home.file()), (QStringList{u"solvane.conf.unreadable"_s, u"solvane.conf.unreadable.2"_s}));

    // A new one goes to the next free name; a dangling link is no free name.
    QVERIFY(QFile::link(u"elsewhere"_s, unreadable + u".3"_s));
    putFile(home.file(), second);
    store.setBool(kKey, true);
    QCOMPARE(store.lastWriteError(), QString());
    QCOMPARE(QFileInfo(unreadable + u".3"_s).symLinkTarget(), home.path() + u"/solvane/elsewhere"_s);
    QCOMPARE(fileBytes(unreadable + u".4"_s), second);
    QCOMPARE(fileBytes(unreadable + u".2"_s), first);
}

void TestSettingsPreferenceStore::readBackByAFreshProcess_data()
{
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QByteArray>("onDisk");

    QTest::newRow("nothing written") << QStringList() << u"nothing"_s << QByteArray();
    QTest::newRow("false") << QStringList{u"false"_s} << u"false"_s
                           << QByteArray("[General]\nshowMenuBarPercentage=false\n");
    QTest::newRow("true") << QStringList{u"true"_s} << u"true"_s
                          << QByteArray("[General]\nshowMenuBarPercentage=true\n");
    QTest::newRow("false, then true by another process")
        << QStringList{u"false"_s, u"true"_s} << u"true"_s << QByteArray("[General]\nshowMenuBarPercentage=true\n");
}

void TestSettingsPreferenceStore::readBackByAFreshProcess()
{
    QFETCH(QStringList, writes);
    QFETCH(QString, read);
    const Home home;
    const auto probe = [&](const QStringList& value) {
        QProcess process;
        process.start(
            QString::fromLocal8Bit(SETTINGS_PROBE), QStringList{home.file(), QString::fromLatin1(kKey)} + value);
        if (!process.waitForFinished(30'000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            return u"probe failed: "_s + QString::fromLocal8Bit(process.readAllStandardError());
        }
        QByteArray errors = process.readAllStandardError();
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed()
            + (errors.isEmpty() ? u""_s : u" / "_s + QString::fromLocal8Bit(errors));
    };
    for (const QString& value : writes) {
        QCOMPARE(probe({value}), value);
    }
    QCOMPARE(probe({}), read);
    QTEST(fileBytes(home.file()), "onDisk");
}

void TestSettingsPreferenceStore::locations_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<bool>("written");
    // What a fresh store reads after the write.
    QTest::addColumn<QString>("readBack");
    QTest::addColumn<bool>("rootBypasses");

    QTest::newRow("no folder yet") << Setup([](const Home& home) { return home.file(); }) << true << u"false"_s
                                   << false;
    QTest::newRow("a link to a file elsewhere") << Setup([](const Home& home) {
        putFile(home.path() + u"/dotfiles/solvane.conf"_s, "[General]\nshowMenuBarPercentage=true\n");
        QDir().mkpath(home.path() + u"/solvane"_s);
        QFile::link(u"../dotfiles/solvane.conf"_s, home.file());
        return home.file();
    }) << true << u"false"_s << false;
    QTest::newRow("a stale lock of a process gone") << Setup([](const Home& home) {
        // As QLockFile writes it: process id, application, host. No process has this id.
        putFile(home.file() + u".lock"_s, "999999999\nsolvane\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        return home.file();
    }) << true << u"false"_s << false;

    QTest::newRow("folder is a file") << Setup([](const Home& home) {
        putFile(home.path() + u"/solvane"_s, "not a folder");
        return home.file();
    }) << false << u"nothing"_s << false;
    QTest::newRow("a parent folder is a file") << Setup([](const Home& home) {
        putFile(home.path() + u"/config"_s, "not a folder");
        return home.path() + u"/config/solvane/solvane.conf"_s;
    }) << false << u"nothing"_s << false;
    QTest::newRow("file is a folder") << Setup([](const Home& home) {
        QDir().mkpath(home.file());
        return home.file();
    }) << false << u"nothing"_s << false;
    QTest::newRow("file is a named pipe") << Setup([](const Home& home) {
        QDir().mkpath(home.path() + u"/solvane"_s);
        ::mkfifo(QFile::encodeName(home.file()).constData(), S_IRUSR | S_IWUSR);
        return home.file();
    }) << false << u"nothing"_s << false;
    QTest::newRow("file name too long") << Setup([](const Home& home) {
        QDir().mkpath(home.path() + u"/solvane"_s);
        return home.path() + u"/solvane/"_s + QString(300, u'x') + u".conf"_s;
    }) << false << u"nothing"_s << false;
    // QSettings would wait for ever on a lock it can neither take nor remove.
    QTest::newRow("lock is a folder") << Setup([](const Home& home) {
        putFile(home.file(), "[General]\nshowMenuBarPercentage=true\n");
        QDir().mkpath(home.file() + u".lock"_s);
        return home.file();
    }) << false << u"true"_s << false;
    QTest::newRow("a fresh lock it cannot read") << Setup([](const Home& home) {
        putFile(home.file(), "[General]\nshowMenuBarPercentage=true\n");
        putFile(home.file() + u".lock"_s, "\x01\x02 garbage");
        return home.file();
    }) << false << u"true"_s << false;
    QTest::newRow("read-only folder") << Setup([](const Home& home) {
        putFile(home.file(), "[General]\nshowMenuBarPercentage=true\n");
        ::chmod(QFile::encodeName(home.path() + u"/solvane"_s).constData(), S_IRUSR | S_IXUSR);
        return home.file();
    }) << false << u"true"_s << true;
    QTest::newRow("unreadable file") << Setup([](const Home& home) {
        putFile(home.file(), "[General]\nshowMenuBarPercentage=true\n");
        ::chmod(QFile::encodeName(home.file()).constData(), S_IWUSR);
        return home.file();
    }) << false << u"nothing"_s << true;
}

void TestSettingsPreferenceStore::locations()
{
    QFETCH(Setup, setup);
    QFETCH(bool, written);
    QFETCH(bool, rootBypasses);
    if (rootBypasses && isRoot()) {
        QSKIP("file permissions do not bind root");
    }
    const Home home;
    const QString file = setup(home);
    const bool wasLink = QFileInfo(file).isSymLink();
    const QStringList before = treeOf(home.path());

    SettingsPreferenceStore store(file, neverRetry);
    if (!written) {
        QTest::ignoreMessage(QtWarningMsg, kNotSaved);
    }
    store.setBool(kKey, false);
    QCOMPARE(store.lastWriteError().isEmpty(), written);
    QCOMPARE(text(store.boolValue(kKey)), u"false"_s); // kept for this run either way
    QTEST(text(SettingsPreferenceStore(file).boolValue(kKey)), "readBack");
    if (written) {
        QVERIFY(!QFileInfo::exists(file + u".lock"_s));
        QCOMPARE(QFileInfo(file).isSymLink(), wasLink);
    } else {
        QCOMPARE(treeOf(home.path()), before);
    }
}

void TestSettingsPreferenceStore::unsavedValuesGoWithTheNextWrite()
{
    const Home home;
    const QString lock = home.file() + u".lock"_s;
    QDir().mkpath(lock);
    SettingsPreferenceStore store(home.file());
    QTest::ignoreMessage(QtWarningMsg, kNotSaved);
    store.setBool(kKey, false);
    QVERIFY(!store.lastWriteError().isEmpty());

    QVERIFY(QDir().rmdir(lock));
    store.setBool("panel/useAccentColour", true);
    QCOMPARE(store.lastWriteError(), QString());
    const SettingsPreferenceStore fresh(home.file());
    QCOMPARE(text(fresh.boolValue(kKey)), u"false"_s);
    QCOMPARE(text(fresh.boolValue("panel/useAccentColour")), u"true"_s);
}

void TestSettingsPreferenceStore::overLargeFileIsSetAside_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("setAside");

    const qint64 cap = SettingsPreferenceStore::kMaxFileSize;
    QTest::newRow("as large as may be: read") << u"plain"_s << cap << false;
    QTest::newRow("a byte over") << u"plain"_s << cap + 1 << true;
    QTest::newRow("100 MB, sparse") << u"sparse"_s << (qint64{100} << 20) << true;
    QTest::newRow("a link to one: what it points to is set aside") << u"link"_s << cap + 1 << true;
}

void TestSettingsPreferenceStore::overLargeFileIsSetAside()
{
    QFETCH(QString, layout);
    QFETCH(qint64, size);
    QFETCH(bool, setAside);

    const Home home;
    const QString target = layout == u"link"_s ? home.path() + u"/dotfiles/solvane.conf"_s : home.file();
    // A valid file, its value false, made up to its size with comment lines (or a hole).
    QByteArray head = "[General]\nshowMenuBarPercentage=false\n";
    if (layout == u"sparse"_s) {
        putFile(target, head);
        QVERIFY(QFile::resize(target, size));
    } else {
        while (head.size() < size) {
            head += "; " + QByteArray(std::min<qint64>(size - head.size(), 80) - 3, 'x') + '\n';
        }
        head.resize(size, '\n');
        putFile(target, head);
    }
    if (layout == u"link"_s) {
        QDir().mkpath(home.path() + u"/solvane"_s);
        QVERIFY(QFile::link(u"../dotfiles/solvane.conf"_s, home.file()));
    }
    QCOMPARE(QFileInfo(target).size(), size);
    const ino_t original = inodeOf(target);
    if (setAside) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"too large.*solvane\\.conf\\.too-large"_s));
    }

    SettingsPreferenceStore store(home.file());
    QCOMPARE(text(store.boolValue(kKey)), setAside ? u"nothing"_s : u"false"_s);
    if (setAside) {
        // Kept whole: the very same file under a new name.
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(inodeOf(target + u".too-large"_s), original);
    }

    store.setBool(kKey, true);
    QCOMPARE(store.lastWriteError(), QString());
    QCOMPARE(text(SettingsPreferenceStore(home.file()).boolValue(kKey)), u"true"_s);
    QVERIFY(QFileInfo(home.file()).size() < 100);
    QCOMPARE(QFileInfo(home.file()).isSymLink(), layout == u"link"_s);
    // Set aside, never copied.
    QCOMPARE(
        besideFile(target), setAside ? QStringList{u"solvane.conf.too-large"_s} : QStringList{u"solvane.conf.orig"_s});
}

void TestSettingsPreferenceStore::overLargeFilesKeepTheNewest()
{
    // A program that keeps writing large files there: one is kept, the last, and the folder does
    // not fill up with them.
    const Home home;
    const QByteArray large(SettingsPreferenceStore::kMaxFileSize + 1, '\n');
    for (int round = 1; round <= 5; ++round) {
        putFile(home.file(), large);
        const ino_t newest = inodeOf(home.file());
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(round == 1
                    ? u"kept as \\S*solvane\\.conf\\.too-large; the defaults"_s
                    : u"kept as \\S*solvane\\.conf\\.too-large, in place of the one set aside before"_s));
        QCOMPARE(text(SettingsPreferenceStore(home.file()).boolValue(kKey)), u"nothing"_s);
        QCOMPARE(besideFile(home.file()), QStringList{u"solvane.conf.too-large"_s});
        QCOMPARE(inodeOf(home.file() + u".too-large"_s), newest);
    }

    // Something else in its place is not replaced: the file stays where it is, and is not read.
    QVERIFY(QFile::remove(home.file() + u".too-large"_s));
    QVERIFY(QDir().mkdir(home.file() + u".too-large"_s));
    putFile(home.file(), large);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"is in the way of setting it aside"_s));
    QCOMPARE(text(SettingsPreferenceStore(home.file()).boolValue(kKey)), u"nothing"_s);
    QCOMPARE(QFileInfo(home.file()).size(), large.size());
}

void TestSettingsPreferenceStore::warningsShowPathsEscaped()
{
    // A folder whose name holds a colour sequence: the warning names it as the terminal shows it
    // harmlessly, never with the ESC itself.
    const Home home;
    const QString file = home.path() + u"/a\x1b[31mb/solvane.conf"_s;
    putFile(file, QByteArray(SettingsPreferenceStore::kMaxFileSize + 1, '\n'));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^[^\x1b]*/a\\\\x1b\\[31mb/solvane\\.conf is too large"_s));
    QCOMPARE(text(SettingsPreferenceStore(file).boolValue(kKey)), u"nothing"_s);
}

void TestSettingsPreferenceStore::badProgressSettingsWarn_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("shown");
    QTest::addColumn<QString>("reason");

    // As the file holds them, through QSettings' reading: each bad value warns, with a reason and
    // the value as read, escaped.
    const QString window = u"expected HH:MM-HH:MM, such as 09:00-17:30"_s;
    QTest::newRow("two windows, a list to QSettings")
        << QByteArray("dayWindow=09:00-17:30, 10:00-11:00") << u"dayWindow"_s << QByteArray("09:00-17:30,10:00-11:00")
        << window;
    QTest::newRow("a NUL after a window")
        << QByteArray("dayWindow=09:00-17:30\0", 22) << u"dayWindow"_s << QByteArray("09:00-17:30\\x00") << window;
    QTest::newRow("a NUL inside") << QByteArray("dayWindow=09:00\0-17:30", 22) << u"dayWindow"_s
                                  << QByteArray("09:00\\x00-17:30") << window;
    QTest::newRow("a C1 CSI") << QByteArray("dayWindow=\xc2\x9b"
                                            "31m")
                              << u"dayWindow"_s << QByteArray("\\xc2\\x9b31m") << window;
    QTest::newRow("ESC in the days") << QByteArray("dayWindow=09:00-17:30\ndayWindowDays=Mon\x1b[31mRED")
                                     << u"dayWindowDays"_s << QByteArray("Mon\\x1b[31mRED")
                                     << u"expected days such as Mon-Fri or Sat,Sun"_s;
}

void TestSettingsPreferenceStore::badProgressSettingsWarn()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, key);
    QFETCH(QByteArray, shown);
    QFETCH(QString, reason);
    const Home home;
    putFile(home.file(), "[General]\nspan=window\n" + line + '\n');
    const SettingsPreferenceStore store(home.file());
    const auto read = solvane::core::readProgressSettings(store);
    QCOMPARE(read.warnings.size(), std::size_t{1});
    const auto& warning = read.warnings.front();
    QCOMPARE(QString::fromStdString(warning.key), key);
    QCOMPARE(QByteArray::fromStdString(solvane::core::shown(warning.value)), shown);
    QCOMPARE(QString::fromStdString(warning.reason), reason);
    if (key == u"dayWindow"_s) {
        QVERIFY(!read.settings.workDay);
    }
}

void TestSettingsPreferenceStore::concurrentWritersAllLand()
{
    // Two processes at once, as two toggles in two running applications: each writes keys of its
    // own, one write a key, one process `true` and the other `false`. Every key written is in the
    // file afterwards with its value, and nothing is left beside it. Waits on the processes, with
    // a deadline.
    const Home home;
    constexpr int kWrites = 40;
    std::array<QProcess, 2> writers;
    for (std::size_t i = 0; i < writers.size(); ++i) {
        writers[i].start(QString::fromLocal8Bit(SETTINGS_PROBE),
            {home.file(), u"writer%1-"_s.arg(i), i == 0 ? u"true"_s : u"false"_s, QString::number(kWrites)});
    }
    for (QProcess& writer : writers) {
        QVERIFY(writer.waitForFinished(60'000));
        QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer.exitCode(), 0);
        QCOMPARE(QString::fromLocal8Bit(writer.readAllStandardError()), QString());
    }
    const SettingsPreferenceStore fresh(home.file());
    QStringList lost;
    for (int i = 0; i < kWrites; ++i) {
        for (const auto& [key, value] :
            {std::pair{u"writer0-%1"_s.arg(i), u"true"_s}, std::pair{u"writer1-%1"_s.arg(i), u"false"_s}}) {
            if (text(fresh.boolValue(key.toStdString())) != value) {
                lost << key;
            }
        }
    }
    QCOMPARE(lost, QStringList());
    QCOMPARE(besideFile(home.file()), QStringList());
}

void TestSettingsPreferenceStore::waitsForAnotherWriter_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<int>("releasedAfter"); // retries; 0: never
    QTest::addColumn<int>("retries"); // how often the retry is asked
    QTest::addColumn<bool>("written");

    QTest::newRow("free") << u"free"_s << 0 << 0 << true;
    QTest::newRow("freed during the first wait") << u"held"_s << 1 << 1 << true;
    QTest::newRow("freed during the fifth wait") << u"held"_s << 5 << 5 << true;
    QTest::newRow("held throughout: reported") << u"held"_s << 0 << 3 << false;
    QTest::newRow("a folder in its place: not waited for") << u"folder"_s << 0 << 0 << false;
}

void TestSettingsPreferenceStore::waitsForAnotherWriter()
{
    QFETCH(QString, lock);
    QFETCH(int, releasedAfter);
    QFETCH(int, retries);
    QFETCH(bool, written);

    const Home home;
    QDir().mkpath(QFileInfo(home.file()).absolutePath());
    QLockFile other(home.file() + u".lock"_s);
    if (lock == u"held"_s) {
        QVERIFY(other.tryLock(0));
    } else if (lock == u"folder"_s) {
        QDir().mkpath(home.file() + u".lock"_s);
    }
    int asked = 0;
    const auto retry = [&](const QString& lockPath, int failedTries) {
        ++asked;
        [&] { QCOMPARE(lockPath, home.file() + u".lock"_s); }();
        [&] { QCOMPARE(failedTries, asked); }();
        if (asked == releasedAfter) {
            other.unlock();
        }
        // The store's own give-up comes after a few tries here.
        return releasedAfter > 0 || asked < retries;
    };
    if (!written) {
        QTest::ignoreMessage(QtWarningMsg, kNotSaved);
    }

    SettingsPreferenceStore store(home.file(), retry);
    store.setBool(kKey, false);
    QCOMPARE(asked, retries);
    QCOMPARE(store.lastWriteError().isEmpty(), written);
    QCOMPARE(text(SettingsPreferenceStore(home.file()).boolValue(kKey)), written ? u"false"_s : u"nothing"_s);
    QCOMPARE(text(store.boolValue(kKey)), u"false"_s);
}

void TestSettingsPreferenceStore::defaultFilePath_data()
{
    QTest::addColumn<QString>("configHome"); // a null string: unset
    QTest::addColumn<QString>("path");

    QTest::newRow("XDG_CONFIG_HOME") << u"/srv/cfg"_s << u"/srv/cfg/solvane/solvane.conf"_s;
    QTest::newRow("with a trailing slash") << u"/srv/cfg/"_s << u"/srv/cfg/solvane/solvane.conf"_s;
    QTest::newRow("unset") << QString() << u"/home/ada/.config/solvane/solvane.conf"_s;
    QTest::newRow("empty") << u""_s << u"/home/ada/.config/solvane/solvane.conf"_s;
    QTest::newRow("relative, so ignored") << u"cfg"_s << u"/home/ada/.config/solvane/solvane.conf"_s;
}

void TestSettingsPreferenceStore::defaultFilePath()
{
    QFETCH(QString, configHome);
    QProcessEnvironment environment;
    environment.insert(u"HOME"_s, u"/home/ada"_s);
    if (!configHome.isNull()) {
        environment.insert(u"XDG_CONFIG_HOME"_s, configHome);
    }
    QTEST(SettingsPreferenceStore::defaultFilePath(environment), "path");
}

void TestSettingsPreferenceStore::textsRoundTrip_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("removes");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("a plain text") << QByteArray() << u"dayStart"_s << u"04:00"_s << false << u"04:00"_s;
    // QSettings reads an unquoted value with commas as a list: what the user typed by hand.
    QTest::newRow("commas written by hand read as written")
        << QByteArray("[General]\ndayWindowDays=Mon,Wed,Fri\n") << u"dayWindowDays"_s << QString() << false
        << u"Mon,Wed,Fri"_s;
    QTest::newRow("commas written by us read as written")
        << QByteArray() << u"alsoShow"_s << u"week,month,year"_s << false << u"week,month,year"_s;
    QTest::newRow("removed") << QByteArray("[General]\nspan=year\nshowMenuBarPercentage=false\n") << u"span"_s
                             << QString() << true << QString();
    QTest::newRow("non-ASCII") << QByteArray() << u"span"_s << u"\u00e9t\u00e9"_s << false << u"\u00e9t\u00e9"_s;
}

void TestSettingsPreferenceStore::textsRoundTrip()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, key);
    QFETCH(QString, written);
    QFETCH(bool, removes);
    const Home home;
    if (!before.isEmpty()) {
        putFile(home.file(), before);
    }
    const std::string name = key.toStdString();
    {
        SettingsPreferenceStore store(home.file());
        if (removes) {
            store.setText(name, std::nullopt);
        } else if (!written.isEmpty()) {
            store.setText(name, written.toStdString());
        }
        QCOMPARE(store.lastWriteError(), QString());
    }
    // Read back by a store that has written nothing, as the next run reads it.
    const SettingsPreferenceStore fresh(home.file());
    const auto value = fresh.text(name);
    QFETCH(QString, readBack);
    QCOMPARE(value ? QString::fromStdString(*value) : QString(), readBack);
    QCOMPARE(value.has_value(), !readBack.isEmpty());
    if (removes) {
        // Only that key went: the others stay.
        QCOMPARE(fresh.boolValue(kKey), std::optional<bool>(false));
    }
}

QTEST_GUILESS_MAIN(TestSettingsPreferenceStore)
#include "tst_settingspreferencestore.moc"
