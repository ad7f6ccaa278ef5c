// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// Rewriting a file of the user's without losing it: the file a write replaces, the copy kept of
// what was there, what is set aside when it cannot be copied, and the replacement itself. Each
// case lays out a folder, acts once, and compares the whole folder afterwards.

#include "platform/posix/SafeFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using solvane::platform::KeptFile;
using Outcome = KeptFile::Outcome;

namespace {

/// A folder's contents, one entry a line: `name=bytes` for a file, `name->target` for a link,
/// `name/` for a folder, `name|` for a FIFO; `@` in a link's target stands for the test's folder.
using Layout = QStringList;

// Entries are made in the order listed, so a folder must come before what goes in it: "sub/"
// before "sub/g=x". A link may come before its target, or have none. A failed check ends only
// lay(); the test is marked failed, but its body goes on.
void lay(const QString& root, const Layout& layout)
{
    for (const QString& line : layout) {
        // The tests run from most to least specific marker: a last character of `/` or `|`, then
        // `->`, then `=`. A file's bytes must therefore not end in `/` or `|`, nor hold `->`, or
        // the line is taken for another kind.
        if (line.endsWith(u'/')) {
            QVERIFY(QDir().mkpath(root + u'/' + line));
        } else if (line.endsWith(u'|')) {
            QCOMPARE(::mkfifo(QFile::encodeName(root + u'/' + line.chopped(1)).constData(), 0600), 0);
        } else if (const qsizetype arrow = line.indexOf(u"->"); arrow > 0) {
            // For "f->@/g" the arrow is at 1, so the target is "@/g" and becomes an absolute path
            // in the folder. "f->g" has no `@` and stays a relative link.
            QString target = line.mid(arrow + 2);
            target.replace(u'@', root);
            QVERIFY(QFile::link(target, root + u'/' + line.left(arrow)));
        } else {
            // Only the first `=` divides name from bytes, so the bytes may hold others.
            const qsizetype equals = line.indexOf(u'=');
            QVERIFY(equals > 0);
            QFile file(root + u'/' + line.left(equals));
            // NewOnly refuses a name that exists, so a layout that lists a file twice fails here
            // instead of quietly keeping the last one.
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::NewOnly));
            // Zero is a good result: "f=" lays out an empty file.
            QVERIFY(file.write(line.mid(equals + 1).toUtf8()) >= 0);
        }
    }
}

/// What is in `root` now, as lay() writes it, sorted.
Layout found(const QString& root, const QString& under = {})
{
    Layout layout;
    const QDir folder(root + u'/' + under);
    // Without Hidden and System, dot files, FIFOs and dangling links would be left out of the
    // list, and a stray one would go unnoticed in the comparisons.
    for (const QString& entry :
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString name = under + entry;
        const QByteArray path = QFile::encodeName(root + u'/' + name);
        struct stat info { };
        // lstat() looks at the entry itself. With stat(), a link would be listed as whatever it
        // points to, and a dangling one would fail.
        if (::lstat(path.constData(), &info) != 0) {
            layout << name + u"?"_s;
        } else if (S_ISLNK(info.st_mode)) {
            std::array<char, 4096> target{};
            // readlink() adds no terminating null, so its length is passed on. If it fails, the
            // length is -1 and the text is measured up to the first null, which in the zeroed
            // buffer gives an empty target.
            const ssize_t length = ::readlink(path.constData(), target.data(), target.size());
            layout << name + u"->"_s + QString::fromLocal8Bit(target.data(), length).replace(root, u"@"_s);
        } else if (S_ISDIR(info.st_mode)) {
            // The slash goes into the prefix for the next level, so names stay relative to `root`:
            // "sub/" is followed by "sub/g=x", as lay() takes them.
            layout << name + u'/' << found(root, name + u'/');
        } else if (S_ISFIFO(info.st_mode)) {
            // This has to be settled before the branch that opens files: opening a FIFO to read
            // waits until something opens it to write.
            layout << name + u'|';
        } else {
            QFile file(QFile::decodeName(path));
            layout << name + u'=' + (file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : u"?"_s);
        }
    }
    // The order is by character code, so "c.2=new" comes before "c=old", `.` being lower than `=`.
    // Expected layouts written in another order are sorted by the tests before they are compared.
    layout.sort();
    return layout;
}

/// Every copy name of `base` taken by other bytes.
Layout allNamesTaken(const QString& base)
{
    Layout layout;
    // Names are numbered from 1 and kMaxCopies is itself included; stopping one short would leave
    // a free name and the "every name is taken" rows would not test what they say.
    for (int n = 1; n <= solvane::platform::kMaxCopies; ++n) {
        layout << QString::fromStdString(solvane::platform::copyName(base.toStdString(), n)) + u"=other"_s;
    }
    return layout;
}

mode_t modeOf(const QString& path)
{
    // The mask drops the file type and keeps the permission, set-id and sticky bits. A path that
    // cannot be looked up gives 0, which no expected mode equals.
    struct stat info { };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

} // namespace

// Lets an Outcome be a column of test data, stored by addColumn() and read by QFETCH. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(Outcome)

class TestSafeFile : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in `_data` first, then runs the slot of the same name without
    // the ending once for each row it added.
    void resolveLinks_data();
    void resolveLinks();
    void keepCopy_data();
    void keepCopy();
    void setAside_data();
    void setAside();
    void replaceFile_data();
    void replaceFile();
    void failuresLeaveTheFolderAsItWas();
    void newFileMode_data();
    void newFileMode();
};

void TestSafeFile::resolveLinks_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("target"); ///< `@` for the folder

    QTest::newRow("a file") << Layout{u"f=x"_s} << u"f"_s << u"@/f"_s;
    QTest::newRow("nothing there") << Layout{} << u"f"_s << u"@/f"_s;
    QTest::newRow("a folder") << Layout{u"f/"_s} << u"f"_s << u"@/f"_s;
    QTest::newRow("a relative link") << Layout{u"g=x"_s, u"f->g"_s} << u"f"_s << u"@/g"_s;
    QTest::newRow("an absolute link") << Layout{u"g=x"_s, u"f->@/g"_s} << u"f"_s << u"@/g"_s;
    // Taken from the test's folder instead of the link's own, "g" would give "@/g", where there is
    // nothing.
    QTest::newRow("a relative link in a folder, from that folder")
        << Layout{u"sub/"_s, u"sub/g=x"_s, u"sub/f->g"_s} << u"sub/f"_s << u"@/sub/g"_s;
    QTest::newRow("a chain of links") << Layout{u"h=x"_s, u"g->h"_s, u"f->g"_s} << u"f"_s << u"@/h"_s;
    QTest::newRow("a dangling link: where the file is to be") << Layout{u"f->new"_s} << u"f"_s << u"@/new"_s;
    // Normalizing "d/../g" would name the test's own folder; the kernel goes up from real/sub.
    QTest::newRow("'..' after a linked folder is not normalized away") << Layout{u"real/"_s, u"real/sub/"_s,
        u"real/g=x"_s, u"d->real/sub"_s, u"f->d/../g"_s} << u"f"_s << u"@/d/../g"_s;
    // Every hop goes to the other one; after an even number of them, back at the start.
    QTest::newRow("a loop stops after the kernel's limit") << Layout{u"f->g"_s, u"g->f"_s} << u"f"_s << u"@/f"_s;
    // The loop makes 41 links, l0 to l40, ending at the file l41. Following 40 of them from l0
    // arrives at l40, itself still a link, and that is the answer expected.
    Layout chain{u"l41=x"_s};
    for (int n = 0; n <= 40; ++n) {
        chain << u"l%1->l%2"_s.arg(n).arg(n + 1);
    }
    QTest::newRow("a chain longer than the kernel follows stops there") << chain << u"l0"_s << u"@/l40"_s;
}

void TestSafeFile::resolveLinks()
{
    QFETCH(Layout, layout);
    QFETCH(QString, path);
    QFETCH(QString, target);
    const QTemporaryDir root;
    QVERIFY(root.isValid());
    lay(root.path(), layout);
    // Compared again at the end, since resolving must only read: a dangling target, for one, must
    // not come into being.
    const Layout before = found(root.path());
    const std::string resolved = solvane::platform::resolveLinks((root.path() + u'/' + path).toStdString());
    QCOMPARE(QString::fromStdString(resolved), QString(target).replace(u'@', root.path()));
    QCOMPARE(found(root.path()), before);
}

void TestSafeFile::keepCopy_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("name"); ///< where it is kept
    QTest::addColumn<Layout>("after");

    // The bytes kept are "new" in every row, at the copy names of "c"; a copy written new is 0600.
    QTest::newRow("the first name is free") << Layout{} << Outcome::kept << u"c"_s << Layout{u"c=new"_s};
    QTest::newRow("the first name holds other bytes")
        << Layout{u"c=old"_s} << Outcome::kept << u"c.2"_s << Layout{u"c=old"_s, u"c.2=new"_s};
    QTest::newRow("the first name holds the same bytes: no second copy")
        << Layout{u"c=new"_s} << Outcome::kept << u"c"_s << Layout{u"c=new"_s};
    QTest::newRow("a later name holds the same bytes")
        << Layout{u"c=old"_s, u"c.2=new"_s} << Outcome::kept << u"c.2"_s << Layout{u"c=old"_s, u"c.2=new"_s};
    // "newer" starts with "new", so comparing only as many bytes as are to be kept would wrongly
    // take it for the same copy.
    QTest::newRow("a longer file that begins with them is another copy")
        << Layout{u"c=newer"_s} << Outcome::kept << u"c.2"_s << Layout{u"c=newer"_s, u"c.2=new"_s};
    QTest::newRow("a link to the same bytes is that copy")
        << Layout{u"x=new"_s, u"c->x"_s} << Outcome::kept << u"c"_s << Layout{u"c->x"_s, u"x=new"_s};
    QTest::newRow("a dangling link is no free name, and nothing is written through it")
        << Layout{u"c->nowhere"_s} << Outcome::kept << u"c.2"_s << Layout{u"c->nowhere"_s, u"c.2=new"_s};
    QTest::newRow("a folder is no free name")
        << Layout{u"c/"_s} << Outcome::kept << u"c.2"_s << Layout{u"c/"_s, u"c.2=new"_s};
    // All the names hold "other", so there is neither a free one nor one with the same bytes. The
    // name then reported is the base, and the folder is unchanged.
    const Layout taken = allNamesTaken(u"c"_s);
    QTest::newRow("every name is taken") << taken << Outcome::namesTaken << u"c"_s << taken;
}

void TestSafeFile::keepCopy()
{
    QFETCH(Layout, layout);
    QFETCH(Outcome, outcome);
    QFETCH(QString, name);
    QFETCH(Layout, after);
    after.sort();
    const QTemporaryDir root;
    QVERIFY(root.isValid());
    lay(root.path(), layout);
    // Has to be worked out before the call, while a missing name still shows that the copy will be
    // a new file. Where lay() made the file with the same bytes, its mode comes from the umask and
    // is not checked.
    const bool copies = outcome == Outcome::kept && !QFileInfo::exists(root.filePath(name));

    const KeptFile kept = solvane::platform::keepCopy(root.filePath(u"c"_s).toStdString(), "new");
    QCOMPARE(kept.outcome, outcome);
    // Running out of names is an outcome of its own, not a system error, so the error is 0 in that
    // row too.
    QCOMPARE(kept.error, 0);
    QCOMPARE(QString::fromStdString(kept.name), root.filePath(name));
    QCOMPARE(found(root.path()), after);
    if (copies) {
        // The user's file may be private; its copy is, whatever the umask.
        QCOMPARE(modeOf(root.filePath(name)), mode_t{0600});
    }
}

void TestSafeFile::setAside_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Layout>("after");

    // "f" is set aside at the copy names of "c" in every row.
    QTest::newRow("a file keeps its bytes") << Layout{u"f=x"_s} << Outcome::kept << 0 << u"c"_s << Layout{u"c=x"_s};
    QTest::newRow("a link stays a link, its target untouched")
        << Layout{u"x=y"_s, u"f->x"_s} << Outcome::kept << 0 << u"c"_s << Layout{u"c->x"_s, u"x=y"_s};
    QTest::newRow("a dangling link stays one")
        << Layout{u"f->nowhere"_s} << Outcome::kept << 0 << u"c"_s << Layout{u"c->nowhere"_s};
    QTest::newRow("a FIFO is renamed, not read") << Layout{u"f|"_s} << Outcome::kept << 0 << u"c"_s << Layout{u"c|"_s};
    QTest::newRow("a taken first name is not replaced")
        << Layout{u"f=x"_s, u"c=y"_s} << Outcome::kept << 0 << u"c.2"_s << Layout{u"c=y"_s, u"c.2=x"_s};
    QTest::newRow("a dangling link is no free name")
        << Layout{u"f=x"_s, u"c->nowhere"_s} << Outcome::kept << 0 << u"c.2"_s << Layout{u"c->nowhere"_s, u"c.2=x"_s};
    QTest::newRow("nothing to set aside") << Layout{} << Outcome::failed << ENOENT << u"c"_s << Layout{};
    // "f" has to be in the expected layout as well: with no name to move it to, it stays where it
    // was.
    const Layout taken = allNamesTaken(u"c"_s) << u"f=x"_s;
    QTest::newRow("every name is taken") << taken << Outcome::namesTaken << 0 << u"c"_s << taken;
}

void TestSafeFile::setAside()
{
    QFETCH(Layout, layout);
    QFETCH(Outcome, outcome);
    QFETCH(int, error);
    QFETCH(QString, name);
    QFETCH(Layout, after);
    after.sort();
    const QTemporaryDir root;
    QVERIFY(root.isValid());
    lay(root.path(), layout);

    const KeptFile kept
        = solvane::platform::setAside(root.filePath(u"f"_s).toStdString(), root.filePath(u"c"_s).toStdString());
    QCOMPARE(kept.outcome, outcome);
    QCOMPARE(kept.error, error);
    QCOMPARE(QString::fromStdString(kept.name), root.filePath(name));
    QCOMPARE(found(root.path()), after);
}

void TestSafeFile::replaceFile_data()
{
    QTest::addColumn<Layout>("layout");
    // An int, since the rows give plain octal literals; the test casts it to mode_t.
    QTest::addColumn<int>("mode");
    QTest::addColumn<Layout>("after");

    QTest::newRow("a new file, with the mode asked for") << Layout{} << 0640 << Layout{u"f=new"_s};
    // Writing "new" over the start of the old text without cutting it would leave the rest behind,
    // which the comparison of bytes would show.
    QTest::newRow("a file replaced whole, shorter")
        << Layout{u"f=the old text, longer"_s} << 0600 << Layout{u"f=new"_s};
    // Callers that write through a link resolve it first.
    QTest::newRow("a link is replaced itself, its target untouched")
        << Layout{u"x=old"_s, u"f->x"_s} << 0644 << Layout{u"f=new"_s, u"x=old"_s};
}

void TestSafeFile::replaceFile()
{
    QFETCH(Layout, layout);
    QFETCH(int, mode);
    QFETCH(Layout, after);
    after.sort();
    const QTemporaryDir root;
    QVERIFY(root.isValid());
    lay(root.path(), layout);

    const auto error
        = solvane::platform::replaceFile(root.filePath(u"f"_s).toStdString(), "new", static_cast<mode_t>(mode));
    QCOMPARE(error, std::nullopt);
    // No temporary file is left beside it.
    QCOMPARE(found(root.path()), after);
    // The mode must be exactly the one asked for, not reduced by the umask: under 077, a plain
    // create with 0640 would give 0600. For the link row this looks at the file now in the link's
    // place.
    QCOMPARE(modeOf(root.filePath(u"f"_s)), static_cast<mode_t>(mode));
}

void TestSafeFile::failuresLeaveTheFolderAsItWas()
{
    if (::geteuid() == 0) {
        QSKIP("file permissions do not bind root");
    }
    const QTemporaryDir root;
    QVERIFY(root.isValid());
    // "c" holds bytes other than "new", so keepCopy() has to go on to "c.2", and creating that is
    // what fails.
    lay(root.path(), Layout{u"f=old"_s, u"c=other"_s});
    const Layout before = found(root.path());
    // Read and search without write: the files can still be listed and read, but no name can be
    // added, renamed or removed.
    QCOMPARE(::chmod(QFile::encodeName(root.path()).constData(), 0500), 0);

    const std::string base = root.filePath(u"c"_s).toStdString();
    const KeptFile copy = solvane::platform::keepCopy(base, "new");
    const KeptFile aside = solvane::platform::setAside(root.filePath(u"f"_s).toStdString(), base);
    const int replaced = solvane::platform::replaceFileError(root.filePath(u"f"_s).toStdString(), "new", 0600);
    // Write permission comes back before the results are checked. A failed check returns at once,
    // and the temporary folder could then not be emptied and removed.
    QCOMPARE(::chmod(QFile::encodeName(root.path()).constData(), 0700), 0);

    QCOMPARE(copy.outcome, Outcome::failed);
    QCOMPARE(copy.error, EACCES);
    QCOMPARE(QString::fromStdString(copy.name), root.filePath(u"c.2"_s));
    QCOMPARE(aside.outcome, Outcome::failed);
    QCOMPARE(aside.error, EACCES);
    QCOMPARE(replaced, EACCES);
    QCOMPARE(found(root.path()), before);
}

void TestSafeFile::newFileMode_data()
{
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("mode");

    // The expected modes are 0666 without the bits of the umask: 022 leaves 0644, and 0277 takes
    // the owner's write bit as well, leaving 0400.
    QTest::newRow("umask 022") << 022 << 0644;
    QTest::newRow("umask 077") << 077 << 0600;
    QTest::newRow("umask 0") << 0 << 0666;
    QTest::newRow("umask 0277") << 0277 << 0400;
}

void TestSafeFile::newFileMode()
{
    QFETCH(int, umask);
    QFETCH(int, mode);
    // The umask belongs to the whole process, so the old one is put back before the check, which
    // may return early. The `::` is needed because the fetched variable hides the function's name.
    const mode_t previous = ::umask(static_cast<mode_t>(umask));
    const mode_t given = solvane::platform::newFileMode();
    ::umask(previous);
    QCOMPARE(given, static_cast<mode_t>(mode));
}

// Runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
