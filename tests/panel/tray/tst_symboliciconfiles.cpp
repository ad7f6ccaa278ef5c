// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The symbolic icon's files: a private folder, a new name for every image, only the current file
// kept, nothing left behind, and a clear error when the folder cannot be used: also when another
// user has a hand in it, as in a shared temporary folder without a runtime folder.

#include "panel/tray/SymbolicIconFiles.h"
#include "support/AnotherUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using solvane::panel::SymbolicIconFiles;
using solvane::test::canActAsAnotherUser;
using solvane::test::shellAsNobody;

namespace {

bool makeFolder(const QString& path, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    return ::mkdir(name.constData(), mode) == 0 && ::chmod(name.constData(), mode) == 0;
}

mode_t modeOf(const QString& path)
{
    struct stat status { };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

/// Sets an environment variable for the life of this object, or unsets it for an empty value.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : m_name(name), m_saved(qgetenv(name)), m_was(qEnvironmentVariableIsSet(name))
    {
        if (value.isEmpty()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ScopedVariable(ScopedVariable&&) = delete;
    ScopedVariable& operator=(ScopedVariable&&) = delete;
    ~ScopedVariable()
    {
        if (m_was) {
            qputenv(m_name, m_saved);
        } else {
            qunsetenv(m_name);
        }
    }

private:
    const char* m_name;
    QByteArray m_saved;
    bool m_was;
};

/// How a test of the folders finds them: the fallback `solvane-<uid>` in a shared sticky folder,
/// with `icons` in it.
enum class Setup {
    fresh,
    strictUmask, ///< nothing there yet, umask 0277
    parentOpen, ///< the fallback made before with mode 0755, as mkpath left it
    folderOpen, ///< `icons` made before with mode 0777
    parentLink, ///< the fallback a link to a private folder of ours
    folderLink, ///< `icons` a link to a private folder of ours
    parentTheirs, ///< the fallback made by another user, mode 0755
    parentTheirsOpen, ///< the fallback made by another user, mode 0777
    folderTheirs, ///< `icons` made by another user in our fallback while it was open
};

} // namespace

class TestSymbolicIconFiles : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newNameForEveryImage();
    void folders_data();
    void folders();
    void anotherUserCannotSwapTheIcon();
    void removedWithTheObject();
    void leftoversOfEndedProcesses_data();
    void leftoversOfEndedProcesses();
    void unwritableFolderKeepsTheIcon();
    void defaultFolder_data();
    void defaultFolder();

private:
    std::unique_ptr<QTemporaryDir> m_root;
    /// Open to all and sticky, as /tmp.
    QString m_shared;
    /// `solvane-<uid>` in it.
    QString m_fallback;
};

void TestSymbolicIconFiles::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    // Another user must reach the shared folder inside.
    QVERIFY(::chmod(QFile::encodeName(m_root->path()).constData(), 0755) == 0);
    m_shared = m_root->filePath(QStringLiteral("tmp"));
    QVERIFY(makeFolder(m_shared, 01777));
    m_fallback = m_shared + QStringLiteral("/solvane-") + QString::number(::geteuid());
}

void TestSymbolicIconFiles::cleanup()
{
    m_root.reset();
}

void TestSymbolicIconFiles::newNameForEveryImage()
{
    QTemporaryDir root;
    SymbolicIconFiles files(root.filePath("icons"));
    QStringList names;
    // A repeat of an earlier image gets a new name too: a host may still hold the old one.
    for (const auto* svg : {"<svg id='a'/>", "<svg id='b'/>", "<svg id='a'/>"}) {
        QCOMPARE(files.write(svg), std::nullopt);
        QVERIFY(!names.contains(files.iconName()));
        names.append(files.iconName());
        QCOMPARE(QDir(files.folder()).entryList(QDir::Files), QStringList{files.iconName() + ".svg"});
        QFile file(files.currentPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray(svg));
    }
}

void TestSymbolicIconFiles::folders_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("problem"); // empty: the icon is written, both folders 0700
    QTest::addColumn<bool>("asAnotherUser");

    QTest::newRow("nothing there yet") << Setup::fresh << QString() << false;
    QTest::newRow("nothing there yet, umask 0277") << Setup::strictUmask << QString() << false;
    // Refused, not repaired: someone else may have put something in while it was open.
    QTest::newRow("the fallback 0755") << Setup::parentOpen << QStringLiteral("has mode 0755, not 0700") << false;
    QTest::newRow("icons 0777") << Setup::folderOpen << QStringLiteral("has mode 0777, not 0700") << false;
    QTest::newRow("the fallback a link") << Setup::parentLink << QStringLiteral("is a symbolic link") << false;
    QTest::newRow("icons a link") << Setup::folderLink << QStringLiteral("is a symbolic link") << false;
    QTest::newRow("the fallback another user's")
        << Setup::parentTheirs << QStringLiteral("belongs to user 65534") << true;
    QTest::newRow("the fallback another user's, open to all")
        << Setup::parentTheirsOpen << QStringLiteral("belongs to user 65534") << true;
    QTest::newRow("icons another user's") << Setup::folderTheirs << QStringLiteral("belongs to user 65534") << true;
}

void TestSymbolicIconFiles::folders()
{
    QFETCH(Setup, setup);
    QFETCH(QString, problem);
    QFETCH(bool, asAnotherUser);
    if (asAnotherUser && !canActAsAnotherUser()) {
        QSKIP("only root can act as another user");
    }
    const QString folder = m_fallback + QStringLiteral("/icons");
    const QString elsewhere = m_root->filePath(QStringLiteral("elsewhere"));
    QVERIFY(makeFolder(elsewhere, 0700));
    mode_t umask = 022;
    switch (setup) {
    case Setup::fresh:
        break;
    case Setup::strictUmask:
        umask = 0277;
        break;
    case Setup::parentOpen:
        QVERIFY(makeFolder(m_fallback, 0755));
        break;
    case Setup::folderOpen:
        QVERIFY(makeFolder(m_fallback, 0700));
        QVERIFY(makeFolder(folder, 0777));
        break;
    case Setup::parentLink:
        QVERIFY(QFile::link(elsewhere, m_fallback));
        break;
    case Setup::folderLink:
        QVERIFY(makeFolder(m_fallback, 0700));
        QVERIFY(QFile::link(elsewhere, folder));
        break;
    case Setup::parentTheirs:
        QCOMPARE(shellAsNobody(QStringLiteral("mkdir -m 0755 \"$1\""), {m_fallback}), 0);
        break;
    case Setup::parentTheirsOpen:
        QCOMPARE(shellAsNobody(QStringLiteral("mkdir -m 0777 \"$1\""), {m_fallback}), 0);
        break;
    case Setup::folderTheirs:
        QVERIFY(makeFolder(m_fallback, 0777));
        QCOMPARE(shellAsNobody(QStringLiteral("mkdir -m 0700 \"$1\""), {folder}), 0);
        QVERIFY(::chmod(QFile::encodeName(m_fallback).constData(), 0700) == 0);
        break;
    }

    SymbolicIconFiles files(folder);
    const mode_t previous = ::umask(umask);
    const auto error = files.write("<svg/>");
    ::umask(previous);
    if (problem.isEmpty()) {
        QCOMPARE(error, std::nullopt);
        QCOMPARE(modeOf(m_fallback), mode_t{0700});
        QCOMPARE(modeOf(folder), mode_t{0700});
        QVERIFY(QFile::exists(files.currentPath()));
        return;
    }
    QVERIFY(error.has_value());
    QVERIFY2(error->contains(problem), qPrintable(*error));
    QCOMPARE(files.iconName(), QString());
    // Nothing of ours went into a folder that is not ours alone.
    QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    if (QFileInfo(folder).isDir()) {
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
}

// Without a runtime folder the icon goes to the shared temporary folder. Another user who made
// our fallback's name first owns it, and could swap `icons` for a folder of theirs after we
// checked it: the panel would then draw their image. Their folder is refused; the item keeps its
// pixmaps.
void TestSymbolicIconFiles::anotherUserCannotSwapTheIcon()
{
    if (!canActAsAnotherUser()) {
        QSKIP("only root can act as another user");
    }
    QCOMPARE(shellAsNobody(QStringLiteral("mkdir -m 0755 \"$1\""), {m_fallback}), 0);
    const ScopedVariable runtime("XDG_RUNTIME_DIR", {});
    const ScopedVariable temporary("TMPDIR", QFile::encodeName(m_shared));
    SymbolicIconFiles files(SymbolicIconFiles::defaultFolder());
    QCOMPARE(files.folder(), m_fallback + QStringLiteral("/icons"));

    const auto error = files.write("<svg id='ours'/>");
    if (!error) {
        // What the other user can do then: their folder, with their image under our icon's name.
        const QString swap = QStringLiteral(
            "mv \"$1/icons\" \"$1/old\" && mkdir \"$1/icons\" && echo \"<svg id='theirs'/>\" > \"$1/icons/$2.svg\"");
        QCOMPARE(shellAsNobody(swap, {m_fallback, files.iconName()}), 0);
        QFile current(files.currentPath());
        QVERIFY(current.open(QIODevice::ReadOnly));
        QFAIL(qPrintable(QStringLiteral("the icon in another user's folder became: ") + current.readAll()));
    }
    QVERIFY2(error->contains(QStringLiteral("belongs to user 65534")), qPrintable(*error));
    QCOMPARE(files.iconName(), QString());
    QCOMPARE(QDir(m_fallback).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestSymbolicIconFiles::leftoversOfEndedProcesses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("removed");

    // No pid above the kernel's greatest names a process.
    const QString ended = QStringLiteral("2147483646");
    const QString running = QString::number(::getppid());
    QTest::newRow("an ended process's icon") << "solvane-" + ended + "-3-0123456789ab.svg"
                                             << "file" << true;
    QTest::newRow("an ended process's icon cut off") << ".solvane-" + ended + "-3.tmp"
                                                     << "file" << true;
    QTest::newRow("a running process's icon") << "solvane-" + running + "-3-0123456789ab.svg"
                                              << "file" << false;
    QTest::newRow("another name") << "solvane-" + ended + ".svg"
                                  << "file" << false;
    QTest::newRow("a link by our name") << "solvane-" + ended + "-3-0123456789ab.svg"
                                        << "link" << false;
    QTest::newRow("a folder by our name") << "solvane-" + ended + "-3-0123456789ab.svg"
                                          << "folder" << false;
}

// The first icon of a run removes what runs that ended left behind, and only that: regular files
// by our names of processes that no longer run.
void TestSymbolicIconFiles::leftoversOfEndedProcesses()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    QTemporaryDir root;
    const QString folder = root.filePath("icons");
    QVERIFY(makeFolder(root.filePath("icons"), 0700));
    const QString path = folder + '/' + name;
    const QString target = root.filePath("target.svg");
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    if (kind == "file") {
        QVERIFY(QFile::copy(target, path));
    } else if (kind == "link") {
        QVERIFY(QFile::link(target, path));
    } else {
        QVERIFY(makeFolder(path, 0700));
    }

    SymbolicIconFiles files(folder);
    QCOMPARE(files.write("<svg/>"), std::nullopt);
    QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !removed);
    QVERIFY(QFileInfo::exists(target));
    QVERIFY(QFileInfo::exists(files.currentPath()));
    // Nothing of the writing stays beside the icon.
    const QStringList hidden = QDir(folder).entryList(QStringList{".solvane-*"}, QDir::Files | QDir::Hidden);
    QCOMPARE(hidden, name.startsWith('.') && !removed ? QStringList{name} : QStringList{});
}

void TestSymbolicIconFiles::removedWithTheObject()
{
    QTemporaryDir root;
    QString path;
    {
        SymbolicIconFiles files(root.filePath("icons"));
        QCOMPARE(files.write("<svg/>"), std::nullopt);
        path = files.currentPath();
        QVERIFY(QFile::exists(path));
    }
    QVERIFY(!QFile::exists(path));
}

void TestSymbolicIconFiles::unwritableFolderKeepsTheIcon()
{
    QTemporaryDir root;
    // A file where the folder should be.
    QFile blocker(root.filePath("icons"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    SymbolicIconFiles files(root.filePath("icons/sub"));
    const auto error = files.write("<svg/>");
    QVERIFY(error.has_value());
    QVERIFY2(error->contains(root.filePath("icons") + " is not a folder"), qPrintable(*error));
    QCOMPARE(files.iconName(), QString());

    SymbolicIconFiles good(root.filePath("good"));
    QCOMPARE(good.write("<svg id='1'/>"), std::nullopt);
    const QString current = good.iconName();
    // Not writable, and so no longer private by the rule: refused even where permissions are not
    // enforced, as for root.
    QVERIFY(QFile::setPermissions(root.filePath("good"), QFile::ReadOwner | QFile::ExeOwner));
    QVERIFY(good.write("<svg id='2'/>").has_value());
    QCOMPARE(good.iconName(), current); // the last good icon stays current
    QVERIFY(QFile::exists(good.currentPath()));
    QVERIFY(QFile::setPermissions(root.filePath("good"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestSymbolicIconFiles::defaultFolder_data()
{
    QTest::addColumn<QString>("runtime"); // "private", "open", "relative", or empty: unset
    QTest::addColumn<QString>("expected"); // "runtime" or "fallback"

    QTest::newRow("private runtime folder") << "private"
                                            << "runtime";
    // As the single instance does: a runtime folder that others may enter is not used.
    QTest::newRow("runtime folder 0755") << "open"
                                         << "fallback";
    QTest::newRow("unset") << ""
                           << "fallback";
    // The XDG rules say a relative path is to be ignored.
    QTest::newRow("relative") << "relative"
                              << "fallback";
}

void TestSymbolicIconFiles::defaultFolder()
{
    QFETCH(QString, runtime);
    QFETCH(QString, expected);
    const QString runtimeFolder = m_root->filePath(QStringLiteral("runtime"));
    QVERIFY(makeFolder(runtimeFolder, runtime == QStringLiteral("open") ? 0755 : 0700));
    QByteArray variable;
    if (runtime == QStringLiteral("relative")) {
        variable = "run/user";
    } else if (!runtime.isEmpty()) {
        variable = QFile::encodeName(runtimeFolder);
    }
    const ScopedVariable runtimeVariable("XDG_RUNTIME_DIR", variable);
    const ScopedVariable temporary("TMPDIR", QFile::encodeName(m_shared));
    const QString folder = SymbolicIconFiles::defaultFolder();
    QCOMPARE(folder,
        expected == QStringLiteral("runtime") ? runtimeFolder + QStringLiteral("/solvane/icons")
                                              : m_fallback + QStringLiteral("/icons"));
}

QTEST_GUILESS_MAIN(TestSymbolicIconFiles)
#include "tst_symboliciconfiles.moc"
