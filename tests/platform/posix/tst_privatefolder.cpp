// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The private-folder rule for the runtime folder and its fallback in the temporary folder: what is
// created, what is taken as it is, and what is refused: links, files, open modes, folders of
// another user (made by that user), and folders in places where another user could swap them.

#include "platform/posix/PrivateFolder.h"
#include "support/AnotherUser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace privatefolder = solvane::platform::privatefolder;
using solvane::test::canActAsAnotherUser;
using solvane::test::shellAsNobody;

namespace {

// What stands at the path, or around it, before the code under test runs. arrange() builds each
// one; the kinds made by another user can only be built as root.
enum class Setup {
    nothing,
    nothingUnderStrictUmask, ///< umask 0277, which leaves mkdir's 0700 at 0500
    nothingUnderOpenUmask, ///< umask 0
    ours0700,
    ours0755,
    ours0777,
    linkToOurs0700,
    danglingLink,
    file,
    fifo,
    theirs0700, ///< made by another user
    theirs0777,
    inOpenFolder, ///< in a folder of ours with mode 0777
    inTheirStickyFolder, ///< in a 01777 folder another user made
    inOurOpenStickyFolder, ///< in a 01777 folder of ours, as a /tmp of ours in a container
    inOurFolder0755,
    parentMissing,
};

// The chmod is needed because mkdir's mode is cut by the umask: 0777 under 022 would come out as
// 0755. It also sets the sticky bit for 01777. Returns false if anything is at the path already,
// as mkdir then fails.
bool makeFolder(const QString& path, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    return ::mkdir(name.constData(), mode) == 0 && ::chmod(name.constData(), mode) == 0;
}

// The path as the bytes the system calls take, which is what the functions under test expect.
[[nodiscard]] std::string native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// The whole st_mode, file type included, so comparing it before and after a call also shows a link
// or file turned into a folder. lstat looks at a link itself. 0 means that nothing is there.
[[nodiscard]] mode_t modeOf(const QString& path)
{
    struct stat status { };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

} // namespace

// Each row gets a tree of its own: init() makes it, arrange() puts one situation in it, the call
// under test judges that, and cleanup() takes the tree away. The path, the mode and the reason
// given are then compared, so a refusal for the wrong reason fails as well.
class TestPrivateFolder : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void make_data();
    void make();
    void problemOf_data();
    void problemOf();
    void runtimeFolder_data();
    void runtimeFolder();

private:
    /// Arranges `setup` and returns the folder to make.
    [[nodiscard]] QString arrange(Setup setup);

    // Held by pointer so that init() can make a new one for each row and cleanup() can delete it,
    // contents and all, between rows.
    std::unique_ptr<QTemporaryDir> m_root;
    /// Sticky and open to all, as /tmp.
    QString m_shared;
};

void TestPrivateFolder::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    // Another user must reach the shared folder inside.
    QVERIFY(::chmod(QFile::encodeName(m_root->path()).constData(), 0755) == 0);
    m_shared = m_root->filePath(QStringLiteral("tmp"));
    QVERIFY(makeFolder(m_shared, 01777));
}

void TestPrivateFolder::cleanup()
{
    // Another user's files in the shared folder are root's to remove.
    m_root.reset();
}

// An empty result means that the situation could not be built, and callers check for it first;
// otherwise a failed setup could look like a refusal by the code under test.
QString TestPrivateFolder::arrange(Setup setup)
{
    // The name runtimeFolder() uses for its fallback: "solvane-" and the effective user id, in the
    // shared folder.
    QString target = m_shared + QStringLiteral("/solvane-") + QString::number(::geteuid());
    const QString elsewhere = m_root->filePath(QStringLiteral("elsewhere"));
    // Runs the script as the other user, with the path as its $1. Without the right to do so it
    // reports failure, which arrange() turns into an empty path.
    const auto asNobody = [](const QString& script, const QString& path) {
        if (!canActAsAnotherUser()) {
            return false;
        }
        return shellAsNobody(script, {path}) == 0;
    };
    switch (setup) {
    case Setup::nothing:
    case Setup::nothingUnderStrictUmask:
    case Setup::nothingUnderOpenUmask:
        return target;
    case Setup::ours0700:
        return makeFolder(target, 0700) ? target : QString();
    case Setup::ours0755:
        return makeFolder(target, 0755) ? target : QString();
    case Setup::ours0777:
        return makeFolder(target, 0777) ? target : QString();
    case Setup::linkToOurs0700:
        // The folder behind the link would pass by itself, so the link is the only thing left to
        // object to.
        return makeFolder(elsewhere, 0700) && QFile::link(elsewhere, target) ? target : QString();
    case Setup::danglingLink:
        // `elsewhere` is never made in this case, so the link points to nothing.
        return QFile::link(elsewhere, target) ? target : QString();
    case Setup::file:
        // Opening for writing creates an empty file, and the temporary QFile closes it at once.
        return QFile(target).open(QIODevice::WriteOnly) ? target : QString();
    case Setup::fifo:
        return ::mkfifo(QFile::encodeName(target).constData(), 0600) == 0 ? target : QString();
    case Setup::theirs0700:
        // mkdir -m sets the mode whatever umask the shell has. The other user can create the
        // folder here because m_shared is open to all.
        return asNobody(QStringLiteral("mkdir -m 0700 \"$1\""), target) ? target : QString();
    case Setup::theirs0777:
        return asNobody(QStringLiteral("mkdir -m 0777 \"$1\""), target) ? target : QString();
    // No sticky bit: whoever can write to this folder can rename or remove an entry in it, even
    // one that belongs to somebody else.
    case Setup::inOpenFolder: {
        const QString open = m_root->filePath(QStringLiteral("open"));
        return makeFolder(open, 0777) ? open + QStringLiteral("/solvane") : QString();
    }
    case Setup::inTheirStickyFolder: {
        const QString theirs = m_shared + QStringLiteral("/theirs");
        return asNobody(QStringLiteral("mkdir -m 1777 \"$1\""), theirs) ? theirs + QStringLiteral("/solvane")
                                                                        : QString();
    }
    case Setup::inOurOpenStickyFolder: {
        const QString sticky = m_root->filePath(QStringLiteral("sticky"));
        return makeFolder(sticky, 01777) ? sticky + QStringLiteral("/solvane") : QString();
    }
    case Setup::inOurFolder0755: {
        const QString ours = m_root->filePath(QStringLiteral("ours"));
        return makeFolder(ours, 0755) ? ours + QStringLiteral("/solvane") : QString();
    }
    case Setup::parentMissing:
        // Neither "missing" nor the folder in it is made, so this tells whether make() creates
        // parents. It must not.
        return m_root->filePath(QStringLiteral("missing/solvane"));
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn about a new Setup that has no case.
    return {};
}

void TestPrivateFolder::make_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("problem"); // empty: the folder is ours to use, with mode 0700
    // Marks the rows that need root. make() skips them for everyone else.
    QTest::addColumn<bool>("asAnotherUser");

    QTest::newRow("created") << Setup::nothing << QString() << false;
    // make() cannot leave the mode to mkdir: 0700 under umask 0277 is 0500, and 0700 is what the
    // test expects.
    QTest::newRow("created under umask 0277") << Setup::nothingUnderStrictUmask << QString() << false;
    QTest::newRow("created under umask 0") << Setup::nothingUnderOpenUmask << QString() << false;
    QTest::newRow("ours already, 0700") << Setup::ours0700 << QString() << false;
    // Never repaired: someone else may have put something in it while it was open.
    QTest::newRow("ours, 0755") << Setup::ours0755 << QStringLiteral("has mode 0755, not 0700") << false;
    QTest::newRow("ours, 0777") << Setup::ours0777 << QStringLiteral("has mode 0777, not 0700") << false;
    QTest::newRow("a link to a folder of ours, 0700")
        << Setup::linkToOurs0700 << QStringLiteral("is a symbolic link") << false;
    QTest::newRow("a link to nowhere") << Setup::danglingLink << QStringLiteral("is a symbolic link") << false;
    QTest::newRow("a file") << Setup::file << QStringLiteral("is not a folder") << false;
    QTest::newRow("a FIFO, not waited on") << Setup::fifo << QStringLiteral("is not a folder") << false;
    // 65534 is the user id that the folder's maker must be reported under.
    QTest::newRow("another user's, 0700") << Setup::theirs0700 << QStringLiteral("belongs to user 65534") << true;
    // The mode is wrong here too, but the owner is what the reason has to name.
    QTest::newRow("another user's, 0777") << Setup::theirs0777 << QStringLiteral("belongs to user 65534") << true;
    QTest::newRow("in a folder open to all")
        << Setup::inOpenFolder << QStringLiteral("where other users can replace it") << false;
    // Its owner may rename anything in a sticky folder.
    QTest::newRow("in another user's sticky folder")
        << Setup::inTheirStickyFolder << QStringLiteral("where other users can replace it") << true;
    QTest::newRow("in a sticky folder of ours") << Setup::inOurOpenStickyFolder << QString() << false;
    QTest::newRow("in a folder that only we change") << Setup::inOurFolder0755 << QString() << false;
    QTest::newRow("parent missing") << Setup::parentMissing << QStringLiteral("which does not exist") << false;
}

void TestPrivateFolder::make()
{
    QFETCH(Setup, setup);
    QFETCH(QString, problem);
    QFETCH(bool, asAnotherUser);
    // Asked before arrange(), which would return an empty path without root and make the row fail
    // where it should be skipped.
    if (asAnotherUser && !canActAsAnotherUser()) {
        QSKIP("only root can act as another user");
    }
    const QString folder = arrange(setup);
    QVERIFY(!folder.isEmpty());
    // 0 where nothing exists yet. For a refused path the same value is expected at the end, which
    // proves that nothing was created, as well as that nothing was changed.
    const mode_t before = modeOf(folder);

    // The variable hides the function of the same name in this scope, hence the :: on the calls.
    mode_t umask = 022;
    if (setup == Setup::nothingUnderStrictUmask) {
        umask = 0277;
    } else if (setup == Setup::nothingUnderOpenUmask) {
        umask = 0;
    }
    // The umask belongs to the whole process. It is put back right after the call and before any
    // check, since a failed check returns from the test at once.
    const mode_t previous = ::umask(umask);
    const auto found = privatefolder::make(native(folder), ::geteuid());
    ::umask(previous);

    if (problem.isEmpty()) {
        QVERIFY2(!found, found ? found->c_str() : "");
        QVERIFY(S_ISDIR(modeOf(folder)));
        // Masked with 07777 and not 0777, so a stray setuid, setgid or sticky bit is noticed too.
        QCOMPARE(modeOf(folder) & 07777, mode_t{0700});
        // Judged the same way once it is there.
        QCOMPARE(privatefolder::problemOf(native(folder), ::geteuid()), std::nullopt);
        return;
    }
    QVERIFY(found.has_value());
    QVERIFY2(QString::fromStdString(*found).contains(problem), found->c_str());
    // What was there is left as it was, and nothing is made where it would not be ours alone.
    QCOMPARE(modeOf(folder), before);
}

// problemOf() judges by the same rule as make() but only looks: a missing folder is a problem to
// it, not something to create.
void TestPrivateFolder::problemOf_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("problem");

    QTest::newRow("ours, 0700") << Setup::ours0700 << QString();
    QTest::newRow("missing: not created") << Setup::nothing << QStringLiteral("does not exist");
    QTest::newRow("ours, 0755") << Setup::ours0755 << QStringLiteral("has mode 0755, not 0700");
    QTest::newRow("a link to a folder of ours, 0700") << Setup::linkToOurs0700 << QStringLiteral("is a symbolic link");
}

void TestPrivateFolder::problemOf()
{
    QFETCH(Setup, setup);
    QFETCH(QString, problem);
    const QString folder = arrange(setup);
    QVERIFY(!folder.isEmpty());
    const mode_t before = modeOf(folder);
    const auto found = privatefolder::problemOf(native(folder), ::geteuid());
    // Every string contains the empty one, so this line says nothing in the row without a problem.
    // There the next line does the work, by asking that no problem was reported at all.
    QCOMPARE(QString::fromStdString(found.value_or(std::string())).contains(problem), true);
    QCOMPARE(found.has_value(), !problem.isEmpty());
    QCOMPARE(modeOf(folder), before);
}

// The columns hold words, not paths, because the temporary tree does not exist until init() has
// run for the row. runtimeFolder() turns them into paths.
void TestPrivateFolder::runtimeFolder_data()
{
    QTest::addColumn<QString>("runtime"); // "private", "open", "link", "relative", or empty: unset
    QTest::addColumn<QString>("temp"); // "shared", "/", or empty
    QTest::addColumn<QString>("expected"); // "runtime", "fallback", "fallback at /", or empty

    QTest::newRow("private runtime folder") << "private"
                                            << "shared"
                                            << "runtime";
    QTest::newRow("runtime folder 0755") << "open"
                                         << "shared"
                                         << "fallback";
    QTest::newRow("runtime folder a link") << "link"
                                           << "shared"
                                           << "fallback";
    // The XDG rules say a relative path is to be ignored.
    QTest::newRow("runtime folder relative") << "relative"
                                             << "shared"
                                             << "fallback";
    QTest::newRow("no runtime folder") << ""
                                       << "shared"
                                       << "fallback";
    // The root already ends in a slash, so simply joining the parts would give "//solvane-" and
    // the id. A single slash is expected.
    QTest::newRow("temporary folder /") << ""
                                        << "/"
                                        << "fallback at /";
    QTest::newRow("nothing known") << ""
                                   << ""
                                   << "";
}

void TestPrivateFolder::runtimeFolder()
{
    QFETCH(QString, runtime);
    QFETCH(QString, temp);
    QFETCH(QString, expected);

    // Made in every row, since it serves three of them: as the good runtime folder, as the target
    // of the link, and as the folder the relative name would find.
    const QString privateRuntime = m_root->filePath(QStringLiteral("runtime"));
    QVERIFY(makeFolder(privateRuntime, 0700));
    QString runtimeDir;
    if (runtime == QStringLiteral("private")) {
        runtimeDir = privateRuntime;
    } else if (runtime == QStringLiteral("open")) {
        runtimeDir = m_root->filePath(QStringLiteral("open-runtime"));
        QVERIFY(makeFolder(runtimeDir, 0755));
    } else if (runtime == QStringLiteral("link")) {
        runtimeDir = m_root->filePath(QStringLiteral("runtime-link"));
        QVERIFY(QFile::link(privateRuntime, runtimeDir));
    } else if (runtime == QStringLiteral("relative")) {
        // A private folder of that name where the process stands.
        runtimeDir = QStringLiteral("runtime");
    }
    // "/" and the empty string are passed on as they stand.
    const QString tempDir = temp == QStringLiteral("shared") ? m_shared : temp;

    const QString here = QDir::currentPath();
    // From here the relative name "runtime" leads to a real 0700 folder of ours. It could only be
    // turned down for being relative.
    QVERIFY(QDir::setCurrent(m_root->path()));
    const auto folder = privatefolder::runtimeFolder(native(runtimeDir), native(tempDir), ::geteuid());
    // Put back before the checks, which may return early, and before cleanup() deletes the folder
    // the process would be standing in.
    QVERIFY(QDir::setCurrent(here));
    const QString uid = QString::number(::geteuid());
    if (expected.isEmpty()) {
        QCOMPARE(folder.path, std::string());
    } else if (expected == QStringLiteral("runtime")) {
        QCOMPARE(folder.path, native(privateRuntime));
        QCOMPARE(folder.fallback, false);
    } else if (expected == QStringLiteral("fallback")) {
        QCOMPARE(folder.path, native(m_shared + QStringLiteral("/solvane-") + uid));
        QCOMPARE(folder.fallback, true);
    } else {
        // Only the path and the flag are compared, as in the other rows. Nothing here looks at
        // whether the folder exists.
        QCOMPARE(folder.path, native(QStringLiteral("/solvane-") + uid));
        QCOMPARE(folder.fallback, true);
    }
}

QTEST_GUILESS_MAIN(TestPrivateFolder)
#include "tst_privatefolder.moc"
