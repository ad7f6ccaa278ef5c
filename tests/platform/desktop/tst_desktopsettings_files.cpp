// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// KDE's settings file as the source of reduced motion and of KDE's colours, read at start and
// followed while it is edited or replaced; GNOME's colour scheme through gsettings; and the
// settings without any bus.

#include "platform/desktop/DesktopSettings.h"
#include "platform/desktop/KdeGlobals.h"
#include "support/Timeouts.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using solvane::platform::ColorScheme;
using solvane::platform::DesktopSettings;
using solvane::platform::kdeglobals::breezeColors;
using solvane::platform::kdeglobals::Rgb;
using solvane::platform::kdeglobals::SchemeColors;

// Lets SchemeColors be a column of the kdeColors() table, whose cells Qt Test keeps by meta-type.
// The macro has to stand outside any namespace and before the type is first used that way.
Q_DECLARE_METATYPE(SchemeColors)

namespace {
using solvane::test::kPromptly;

/// A connection by a name nobody opened: never connected.
QDBusConnection noBus()
{
    // This constructor only looks the name up and opens nothing, so the desktop session of whoever
    // runs the tests cannot colour the results.
    return QDBusConnection(QStringLiteral("solvane-test-no-bus"));
}

/// Writes `contents` into a new file and renames it over `path`, as editors and KConfig do.
bool replaceFile(const QString& path, const QByteArray& contents)
{
    // QSaveFile writes to a temporary file beside the target and commit() renames it, so a reader
    // sees the old contents or the new, never half of them. The path then leads to a new inode,
    // and a watch on the old one hears nothing more. If a step fails, the old file stays.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit();
}

/// Writes into the existing file, keeping its inode.
bool overwriteFile(const QString& path, const QByteArray& contents)
{
    // Truncate empties the file before the new bytes arrive, so a reader may briefly find it
    // empty. The bytes are flushed at the latest when `file` is destroyed on return.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}
} // namespace

// Tests that need a DesktopSettings build their own over a path in a fresh temporary folder, so no
// file or object passes from one test to the next. Each slot ending in `_data` fills the table
// from which the slot of the same name fetches one row per run.
class TestDesktopSettingsFiles : public QObject {
    Q_OBJECT

private slots:
    void animationFactor_data();
    void animationFactor();
    void kdeColorScheme_data();
    void kdeColorScheme();
    void notAFile_data();
    void notAFile();
    void followsTheFile();
    void followsTheFolderComingBack();
    void kdeColors_data();
    void kdeColors();
    void followsKdeColors();
    void gnomeColorScheme_data();
    void gnomeColorScheme();
    void followsGnomeColorScheme();
    void withoutBus();
    void defaultPath_data();
    void defaultPath();
};

void TestDesktopSettingsFiles::animationFactor_data()
{
    QTest::addColumn<QByteArray>("contents"); // null: no file at all
    QTest::addColumn<bool>("reduced");

    // Only a factor equal to zero counts as reduced motion: 0 and 0.0 do, while 0.5 means faster
    // animations, not none.
    QTest::newRow("0") << QByteArray("[KDE]\nAnimationDurationFactor=0\n") << true;
    QTest::newRow("0.0") << QByteArray("[KDE]\nAnimationDurationFactor=0.0\n") << true;
    QTest::newRow("1") << QByteArray("[KDE]\nAnimationDurationFactor=1\n") << false;
    QTest::newRow("0.5") << QByteArray("[KDE]\nAnimationDurationFactor=0.5\n") << false;
    QTest::newRow("among other groups and keys") << QByteArray(
        "[General]\nColorScheme=Breeze\n\n[KDE]\nSingleClick=false\nAnimationDurationFactor=0\n"
        "[Icons]\nTheme=breeze\n") << true;
    // Split at the newline, the entry still has blanks around key and value and a carriage return
    // at its end; all of them must go before "0" is compared or parsed.
    QTest::newRow("spaces and CRLF") << QByteArray("[KDE]\r\n  AnimationDurationFactor = 0 \r\n") << true;
    // `[$i]` is KConfig's mark for a locked entry and no part of the name, unlike `[Sub]` and
    // `[de]` in the rows below, which make another group and another key.
    QTest::newRow("locked key") << QByteArray("[KDE][$i]\nAnimationDurationFactor[$i]=0\n") << true;
    QTest::newRow("no file") << QByteArray() << false;
    // An empty array is not a null one: this row writes a file of no bytes, the row above writes
    // none.
    QTest::newRow("empty file") << QByteArray("") << false;
    // The key stands once before any group header and once under [General]; neither place is
    // [KDE].
    QTest::newRow("missing group") << QByteArray("AnimationDurationFactor=0\n[General]\nAnimationDurationFactor=0\n")
                                   << false;
    QTest::newRow("nested group is another group") << QByteArray("[KDE][Sub]\nAnimationDurationFactor=0\n") << false;
    QTest::newRow("missing key") << QByteArray("[KDE]\nSingleClick=false\n") << false;
    QTest::newRow("localised key is another key") << QByteArray("[KDE]\nAnimationDurationFactor[de]=0\n") << false;
    QTest::newRow("commented out") << QByteArray("[KDE]\n#AnimationDurationFactor=0\n") << false;
    QTest::newRow("not a number") << QByteArray("[KDE]\nAnimationDurationFactor=none\n") << false;
    // Catches a parser that stops at the first bad character: it would take the leading 0 and
    // report reduced motion.
    QTest::newRow("number and junk") << QByteArray("[KDE]\nAnimationDurationFactor=0x\n") << false;
    // An empty value must not pass for zero, which a failed conversion returns in Qt.
    QTest::newRow("no value") << QByteArray("[KDE]\nAnimationDurationFactor=\n") << false;
    // The length is given because the literal starts with a zero byte; read as a C string it would
    // be empty and repeat the row "empty file".
    QTest::newRow("binary garbage") << QByteArray("\x00\xff[KDE\n=\x01\x02", 10) << false;
    // Two [KDE] sections form one group, and the last entry in file order decides: 1 then 0
    // reduces motion, while 0 then 1 in the next row does not.
    QTest::newRow("later entry wins: on")
        << QByteArray("[KDE]\nAnimationDurationFactor=1\n[General]\n[KDE]\nAnimationDurationFactor=0\n") << true;
    QTest::newRow("later entry wins: off")
        << QByteArray("[KDE]\nAnimationDurationFactor=0\nAnimationDurationFactor=1\n") << false;
}

void TestDesktopSettingsFiles::animationFactor()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, reduced);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kdeglobals"));
    // Only a null array means no file; testing isEmpty() here would leave the row "empty file"
    // without its file.
    if (!contents.isNull()) {
        QVERIFY(replaceFile(path, contents));
    }

    const DesktopSettings settings(noBus(), path);
    // Compared straight after construction, with no event loop run in between, so the constructor
    // itself has to read the file.
    QCOMPARE(settings.reduceMotion(), reduced);
    // The file alone never speaks for the colour scheme.
    QCOMPARE(settings.colorScheme(), ColorScheme::unknown);
}

void TestDesktopSettingsFiles::kdeColorScheme_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<ColorScheme>("scheme");
    // The brightness of the window's background decides: 32,35,38 is close to black, 239,240,241
    // in the next row close to white.
    QTest::newRow("Breeze Dark's window colour")
        << QByteArray("[Colors:Window]\nBackgroundNormal=32,35,38\n") << ColorScheme::preferDark;
    QTest::newRow("Breeze's window colour")
        << QByteArray("[Colors:Window]\nBackgroundNormal=239,240,241\n") << ColorScheme::preferLight;
    // Name and colour disagree on purpose, so that the result shows which of them wins.
    QTest::newRow("the colour beats the name")
        << QByteArray("[General]\nColorScheme=BreezeDark\n[Colors:Window]\nBackgroundNormal=239,240,241\n")
        << ColorScheme::preferLight;
    QTest::newRow("a dark scheme's name")
        << QByteArray("[General]\nColorScheme=BreezeDark\n") << ColorScheme::preferDark;
    QTest::newRow("a light scheme's name")
        << QByteArray("[General]\nColorScheme=BreezeLight\n") << ColorScheme::preferLight;
    // 300 is above the channel limit of 255, so the whole colour is dropped and the dark scheme's
    // name is all that remains to go by.
    QTest::newRow("a colour out of range: the name decides")
        << QByteArray("[General]\nColorScheme=BreezeDark\n[Colors:Window]\nBackgroundNormal=300,0,0\n")
        << ColorScheme::preferDark;
    // With no scheme name to fall back on, a dropped colour leaves the answer unknown.
    QTest::newRow("a colour of two channels")
        << QByteArray("[Colors:Window]\nBackgroundNormal=32,35\n") << ColorScheme::unknown;
    // The same key and value as in the first row, under a group that says nothing about the
    // window.
    QTest::newRow("the window colour of another group")
        << QByteArray("[Colors:View]\nBackgroundNormal=32,35,38\n") << ColorScheme::unknown;
    QTest::newRow("nothing about colours") << QByteArray("[KDE]\nAnimationDurationFactor=0\n") << ColorScheme::unknown;
    QTest::newRow("no file") << QByteArray() << ColorScheme::unknown;
}

void TestDesktopSettingsFiles::kdeColorScheme()
{
    QFETCH(QByteArray, contents);
    QFETCH(ColorScheme, scheme);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kdeglobals"));
    if (!contents.isNull()) {
        QVERIFY(replaceFile(path, contents));
    }
    const DesktopSettings settings(noBus(), path);
    // What the file says is given here, apart from colorScheme(), which animationFactor() expects
    // to stay unknown with the file alone.
    QCOMPARE(settings.kdeColorScheme(), scheme);
}

void TestDesktopSettingsFiles::notAFile_data()
{
    // Picks the branch of notAFile() that makes the object. Its last branch takes whatever is not
    // named before it, so a new kind needs a branch of its own or it becomes a folder.
    QTest::addColumn<QString>("kind");

    // Each of these once blocked the start for good or filled the memory: the defaults instead.
    QTest::newRow("a FIFO") << QStringLiteral("fifo");
    QTest::newRow("a link to /dev/zero") << QStringLiteral("zero");
    QTest::newRow("a file of 4 GiB") << QStringLiteral("huge");
    QTest::newRow("a folder") << QStringLiteral("folder");
}

void TestDesktopSettingsFiles::notAFile()
{
    QFETCH(QString, kind);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kdeglobals"));
    const QByteArray native = QFile::encodeName(path);
    if (kind == u"fifo") {
        // Opening a FIFO for reading normally blocks until someone opens it for writing. Nobody
        // does here, so a plain open in the constructor would hang the test.
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    } else if (kind == u"zero") {
        // The device never reports an end, so reading until the end would go on until memory ran
        // out. The path is a link, so what counts is the kind of its target.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind == u"huge") {
        // Holes, taking no room; a reduction at the start so that reading it would count.
        QVERIFY(replaceFile(path, "[KDE]\nAnimationDurationFactor=0\n"));
        // 4 shifted left by 30 is 4,294,967,296 bytes. The operand is an off_t because the result
        // does not fit a 32-bit int.
        QCOMPARE(::truncate(native.constData(), off_t{4} << 30), 0);
    } else {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("kdeglobals")));
    }
    const DesktopSettings settings(noBus(), path);
    // For the huge file this shows that it was refused as a whole: its first lines ask for reduced
    // motion, so reading just the beginning would give true.
    QVERIFY(!settings.reduceMotion());
    QCOMPARE(settings.kdeColorScheme(), ColorScheme::unknown);
}

void TestDesktopSettingsFiles::followsTheFile()
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kdeglobals"));
    DesktopSettings settings(noBus(), path);
    // Attached before the first change, since the counts below run on through the whole test.
    QSignalSpy changed(&settings, &DesktopSettings::reduceMotionChanged);
    QVERIFY(!settings.reduceMotion());

    // `off` and `on` speak of the animations, so `off` is the one that makes reduceMotion() true.
    const QByteArray off("[KDE]\nAnimationDurationFactor=0\n");
    const QByteArray on("[KDE]\nAnimationDurationFactor=1\n");

    // Created where there was none: only the folder can tell.
    QVERIFY(replaceFile(path, off));
    // The macro runs the event loop while it waits, and the loop is what delivers notices about
    // the file. A plain check here would come too early.
    QTRY_VERIFY_WITH_TIMEOUT(settings.reduceMotion(), kPromptly);
    // One signal for each change of the value, however many notices the folder and the file give
    // for a single write.
    QCOMPARE(changed.count(), 1);

    // Edited in place.
    QVERIFY(overwriteFile(path, on));
    QTRY_VERIFY_WITH_TIMEOUT(!settings.reduceMotion(), kPromptly);
    QCOMPARE(changed.count(), 2);

    // Replaced, then the new file edited in place: both are noticed, whichever inode is current.
    QVERIFY(replaceFile(path, off));
    QTRY_VERIFY_WITH_TIMEOUT(settings.reduceMotion(), kPromptly);
    // Works only if the settings moved their watch to the inode that the rename brought in; with a
    // watch left on the old one this edit would go unheard.
    QVERIFY(overwriteFile(path, on));
    QTRY_VERIFY_WITH_TIMEOUT(!settings.reduceMotion(), kPromptly);
    // Two more than before: one for the replacement and one for the edit in place.
    QCOMPARE(changed.count(), 4);

    // Other files in the folder and edits that keep the value change nothing.
    QVERIFY(replaceFile(dir.filePath(QStringLiteral("kwinrc")), off));
    QVERIFY(overwriteFile(path, on + "[General]\nName=x\n"));
    // The real change serves as the end mark: nothing is waited for after the two writes above,
    // and a total of 5 shows that they added no signal of their own.
    QVERIFY(replaceFile(path, off));
    QTRY_VERIFY_WITH_TIMEOUT(settings.reduceMotion(), kPromptly);
    QCOMPARE(changed.count(), 5);

    // Deleted: back to the default.
    QVERIFY(QFile::remove(path));
    QTRY_VERIFY_WITH_TIMEOUT(!settings.reduceMotion(), kPromptly);
    QCOMPARE(changed.count(), 6);
}

// The configuration folder deleted, then made again with the file in it, again and again: each new
// file is followed.
void TestDesktopSettingsFiles::followsTheFolderComingBack()
{
    const QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("config"));
    const QString path = folder + QStringLiteral("/kdeglobals");
    // The folder exists at the start but the file does not, so the first round begins with the
    // folder alone to watch.
    QVERIFY(QDir().mkpath(folder));
    DesktopSettings settings(noBus(), path);
    // The first round uses the watch set at construction. The later ones need a watch set anew, as
    // the one on a deleted folder dies with it.
    for (int round = 0; round < 3; ++round) {
        QVERIFY(replaceFile(path, "[KDE]\nAnimationDurationFactor=0\n"));
        // The round number is printed on failure, which tells a first watch that never worked from
        // one that was not renewed.
        QTRY_VERIFY2_WITH_TIMEOUT(settings.reduceMotion(), qPrintable(QString::number(round)), kPromptly);
        QVERIFY(QDir(folder).removeRecursively());
        QTRY_VERIFY2_WITH_TIMEOUT(!settings.reduceMotion(), qPrintable(QString::number(round)), kPromptly);
        // Nothing is waited for between this and the next round's write, so the file may already
        // be there when the return of the folder is noticed.
        QVERIFY(QDir().mkpath(folder));
    }
}

void TestDesktopSettingsFiles::kdeColors_data()
{
    QTest::addColumn<QByteArray>("contents"); // null: no file
    QTest::addColumn<SchemeColors>("expected");

    // The expected sets start from a full Breeze set, light for false and dark for true, and
    // change just the fields that the row's file names.
    SchemeColors ownWindow = breezeColors(false);
    ownWindow.window = Rgb{250, 240, 230};
    ownWindow.windowText = Rgb{10, 20, 30};
    SchemeColors darkWindow = breezeColors(true);
    // No scheme name is given in that row: the dark window colour alone has to switch the
    // remaining colours to Breeze Dark's.
    darkWindow.window = Rgb{20, 20, 20};

    QTest::newRow("no file: Breeze") << QByteArray() << breezeColors(false);
    QTest::newRow("empty file: Breeze") << QByteArray("") << breezeColors(false);
    QTest::newRow("only the scheme's name, dark: Breeze Dark")
        << QByteArray("[General]\nColorScheme=BreezeDark\n") << breezeColors(true);
    QTest::newRow("the window's colours, the rest Breeze's")
        << QByteArray("[Colors:Window]\nBackgroundNormal=250,240,230\nForegroundNormal=10,20,30\n") << ownWindow;
    QTest::newRow("a dark window, the rest Breeze Dark's")
        << QByteArray("[Colors:Window]\nBackgroundNormal=20,20,20\n") << darkWindow;
    // Two faults in two groups: a channel of 300, and a colour of two channels. Each field falls
    // back by itself, and with no window background given the fallback is the light set.
    QTest::newRow("colours out of range or short are left out")
        << QByteArray("[Colors:Window]\nForegroundNormal=300,20,30\n[Colors:View]\nBackgroundNormal=1,2\n")
        << breezeColors(false);
}

void TestDesktopSettingsFiles::kdeColors()
{
    QFETCH(QByteArray, contents);
    QFETCH(SchemeColors, expected);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kdeglobals"));
    if (!contents.isNull()) {
        QVERIFY(replaceFile(path, contents));
    }
    // The last argument is the path of gsettings; without one no program is run, and the file is
    // the only source.
    const DesktopSettings settings(noBus(), path, QString());
    QVERIFY(settings.kdeColors() == expected);
}

// A colour-scheme switch rewrites the file, as lookandfeeltool does: the colours follow, once.
void TestDesktopSettingsFiles::followsKdeColors()
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kdeglobals"));
    DesktopSettings settings(noBus(), path, QString());
    QSignalSpy changed(&settings, &DesktopSettings::kdeColorsChanged);
    // All the groups arrive in one rename, so the new colours can be taken over in a single step
    // and announced once.
    QVERIFY(replaceFile(path,
        "[Colors:View]\nBackgroundNormal=27,30,32\n[Colors:Window]\nBackgroundNormal=42,46,50\n"
        "ForegroundNormal=252,252,252\n[General]\nColorScheme=BreezeDark\n"));
    // The parentheses around the Rgb value are needed: the preprocessor does not respect braces
    // and would split the macro's arguments at the commas.
    QTRY_VERIFY_WITH_TIMEOUT(settings.kdeColors().window == (Rgb{42, 46, 50}), kPromptly);
    QCOMPARE(settings.kdeColors().windowText, (Rgb{252, 252, 252}));
    QCOMPARE(changed.count(), 1);

    // This file has a name but no colours. The dark values read before must be dropped, not
    // merged, or the comparison with plain light Breeze never holds.
    QVERIFY(replaceFile(path, "[General]\nColorScheme=BreezeLight\n"));
    QTRY_VERIFY_WITH_TIMEOUT(settings.kdeColors() == breezeColors(false), kPromptly);
    QCOMPARE(changed.count(), 2);
}

void TestDesktopSettingsFiles::gnomeColorScheme_data()
{
    // What gsettings prints is GVariant text, in which a string stands in quotes; that is why the
    // row without quotes is not accepted.
    QTest::addColumn<QByteArray>("printed");
    QTest::addColumn<ColorScheme>("expected");

    QTest::newRow("prefer-dark") << QByteArray("'prefer-dark'") << ColorScheme::preferDark;
    QTest::newRow("prefer-light") << QByteArray("'prefer-light'") << ColorScheme::preferLight;
    // GNOME's `default` states no preference, so it counts as unknown and not as light.
    QTest::newRow("default") << QByteArray("'default'") << ColorScheme::unknown;
    QTest::newRow("unquoted") << QByteArray("prefer-dark") << ColorScheme::unknown;
    QTest::newRow("a later value") << QByteArray("'prefer-contrast'") << ColorScheme::unknown;
}

void TestDesktopSettingsFiles::gnomeColorScheme()
{
    QFETCH(QByteArray, printed);
    QFETCH(ColorScheme, expected);
    // The parser is called directly, so this table needs neither gsettings nor an event loop.
    QCOMPARE(solvane::platform::GnomeColorScheme::schemeOf(printed), expected);
}

// GNOME without a portal: the setting as gsettings has it at the start, and each change after,
// here in GLib's keyfile back end under a private configuration folder.
void TestDesktopSettingsFiles::followsGnomeColorScheme()
{
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    QVERIFY2(!gsettings.isEmpty(), "gsettings (libglib2.0-bin) is not installed");
    const QTemporaryDir dir;
    // For gsettings here and for the ones the settings run, which inherit them.
    const QByteArray savedBackend = qgetenv("GSETTINGS_BACKEND");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    // A failed QVERIFY returns from the function at once, so the variables are put back by a guard
    // and not by lines at the end.
    const auto restore = qScopeGuard([&] {
        qputenv("GSETTINGS_BACKEND", savedBackend);
        qputenv("XDG_CONFIG_HOME", savedConfig);
    });
    qputenv("GSETTINGS_BACKEND", "keyfile");
    // Keeps the writes of `set` in the temporary folder, away from the settings of whoever runs
    // the test.
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    const auto set = [&](const char* value) {
        QProcess process;
        process.start(gsettings,
            {QStringLiteral("set"), QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"),
                QString::fromLatin1(value)});
        // True only if the program ended in time with exit code 0. Having waited for it, the
        // caller knows that the value is stored.
        return process.waitForFinished(kPromptly) && process.exitCode() == 0;
    };
    // Stored before the settings exist, so that their first answer has to differ from the default.
    QVERIFY(set("prefer-dark"));

    {
        // Made in a block of its own, so that it is gone before the object without a program is
        // built.
        DesktopSettings settings(noBus(), dir.filePath(QStringLiteral("kdeglobals")), gsettings);
        QSignalSpy changed(&settings, &DesktopSettings::gnomeColorSchemeChanged);
        QTRY_COMPARE_WITH_TIMEOUT(settings.gnomeColorScheme(), ColorScheme::preferDark, kPromptly);
        QVERIFY(set("default"));
        QTRY_COMPARE_WITH_TIMEOUT(settings.gnomeColorScheme(), ColorScheme::unknown, kPromptly);
        QVERIFY(set("prefer-dark"));
        QTRY_COMPARE_WITH_TIMEOUT(settings.gnomeColorScheme(), ColorScheme::preferDark, kPromptly);
        // Unknown to dark from the first answer, dark to unknown, then unknown to dark. The first
        // one is counted because the answer comes after construction, when the spy is attached.
        QCOMPARE(changed.count(), 3);
    }
    {
        // No program: nothing is run, nothing known.
        const DesktopSettings settings(noBus(), dir.filePath(QStringLiteral("kdeglobals")), QString());
        // The stored value is still prefer-dark here, so unknown shows that nobody asked for it.
        QCOMPARE(settings.gnomeColorScheme(), ColorScheme::unknown);
    }
}

void TestDesktopSettingsFiles::withoutBus()
{
    const QTemporaryDir dir;
    // Nothing to ask: the defaults, at once.
    const DesktopSettings settings(noBus(), dir.filePath(QStringLiteral("kdeglobals")));
    // No event loop has run, so these are the values an object has from its construction on.
    QCOMPARE(settings.colorScheme(), ColorScheme::unknown);
    QVERIFY(!settings.reduceMotion());
}

void TestDesktopSettingsFiles::defaultPath_data()
{
    QTest::addColumn<QByteArray>("configHome"); // null: unset
    QTest::addColumn<QString>("expected");

    // The folder that the XDG rules name when XDG_CONFIG_HOME gives none that can be used.
    const QString home = QDir::homePath() + QStringLiteral("/.config/kdeglobals");
    QTest::newRow("set") << QByteArray("/etc/xdg-test") << QStringLiteral("/etc/xdg-test/kdeglobals");
    QTest::newRow("unset") << QByteArray() << home;
    QTest::newRow("empty") << QByteArray("") << home;
    QTest::newRow("relative is ignored") << QByteArray("config") << home;
}

void TestDesktopSettingsFiles::defaultPath()
{
    QFETCH(QByteArray, configHome);
    QFETCH(QString, expected);
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // Kept beside the value, because an empty value alone does not tell a variable set to nothing
    // from one that is not set.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    if (configHome.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", configHome);
    }
    // Asked while the changed environment is in place, but compared only after it is restored: a
    // failed QCOMPARE returns at once and would leave the change to later tests.
    const QString path = solvane::platform::kdeglobals::defaultPath();
    if (wasSet) {
        qputenv("XDG_CONFIG_HOME", saved);
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
    QCOMPARE(path, expected);
}

// Creates a core application, which gives the tests the event loop they need for file notices and
// child processes without needing a display.
QTEST_GUILESS_MAIN(TestDesktopSettingsFiles)
#include "tst_desktopsettings_files.moc"
