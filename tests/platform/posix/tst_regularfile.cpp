// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// Reading a file as the application does: only a regular file, never blocking on what stands in
// its place, and never more than the cap.

#include "platform/posix/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using solvane::platform::readRegularFile;
using solvane::platform::readRegularFileBytes;

namespace {

/// What stands at the path that is read.
enum class Fixture {
    file, // `contents` in a regular file
    linkToFile, // a symbolic link to such a file
    sparseFile, // a file of `contents.size()` GiB of holes, which takes no room
    fifo, // a FIFO nobody writes to
    linkToZero, // a symbolic link to /dev/zero
    devNull, // /dev/null itself
    folder, // a directory
    socket, // a bound Unix socket
    missing, // nothing
    danglingLink, // a symbolic link to nothing
    procStatus, // /proc/self/status, whose size stat(2) gives as 0
};

// Creates the file or empties an old one. A write that comes up short counts as a failure, and the
// file is closed on return, before anything reads it.
bool writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

} // namespace

// Lets a Fixture travel through the data table's QVariants. It has to stand at global scope, after
// the enumeration is complete.
Q_DECLARE_METATYPE(Fixture)

class TestRegularFile : public QObject {
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void cleanup();

private:
    // Builds the fixture and returns the path to read, or an empty string if it could not be
    // built.
    QString make(Fixture fixture, const QByteArray& contents);

    // One folder for the whole run. cleanup() empties it after each row, so the fixtures can share
    // the same two names.
    QTemporaryDir m_folder;
    // The bound socket of the current row, or -1. It is kept open while the path is read, and
    // cleanup() closes it.
    int m_socket = -1;
};

QString TestRegularFile::make(Fixture fixture, const QByteArray& contents)
{
    QString path = m_folder.filePath(QStringLiteral("read-me"));
    const QString target = m_folder.filePath(QStringLiteral("target"));
    const QByteArray native = QFile::encodeName(path);
    switch (fixture) {
    case Fixture::file:
        return writeFile(path, contents) ? path : QString();
    case Fixture::linkToFile:
        return writeFile(target, contents) && QFile::link(target, path) ? path : QString();
    case Fixture::sparseFile:
        // truncate needs a file to work on, so an empty one is written first. Eight bytes of
        // `contents` ask for 8 * 2^30 = 8589934592 bytes; the shift is done in off_t because that
        // product does not fit in 32 bits.
        return writeFile(path, {}) && ::truncate(native.constData(), contents.size() * (off_t{1} << 30)) == 0
            ? path
            : QString();
    case Fixture::fifo:
        return ::mkfifo(native.constData(), 0600) == 0 ? path : QString();
    case Fixture::linkToZero:
        return QFile::link(QStringLiteral("/dev/zero"), path) ? path : QString();
    case Fixture::devNull:
        // The device itself is returned, and nothing is made in the folder, so cleanup() has
        // nothing to undo for it.
        return QStringLiteral("/dev/null");
    case Fixture::folder:
        return QDir(m_folder.path()).mkdir(QStringLiteral("read-me")) ? path : QString();
    case Fixture::socket: {
        m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // A path exactly as long as sun_path is refused too, because a terminating zero must still
        // fit; the bytes after the copied name are zero from the initialiser. A socket already
        // opened by then is closed in cleanup().
        if (static_cast<std::size_t>(native.size()) >= sizeof address.sun_path) {
            return {};
        }
        std::copy(native.begin(), native.end(), std::begin(address.sun_path));
        // A reinterpret_cast for the sockets API
        const auto* generic = reinterpret_cast<const sockaddr*>(&address);
        // It is bind that puts the socket's entry at the path.
        return m_socket >= 0 && ::bind(m_socket, generic, sizeof address) == 0 ? path : QString();
    }
    case Fixture::missing:
        return path;
    // The target is not written, so the link leads nowhere.
    case Fixture::danglingLink:
        return QFile::link(target, path) ? path : QString();
    case Fixture::procStatus:
        return QStringLiteral("/proc/self/status");
    }
    return {};
}

// For a successful read `contents` is what must come back; for the /proc file it is only the
// beginning. For a refusal `error` holds a part of the message, and read() also derives the
// expected errno from it, so a new kind of refusal needs a branch there too.
void TestRegularFile::read_data()
{
    QTest::addColumn<Fixture>("fixture");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<qint64>("cap");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("error"); // a part of the reason given for a refusal

    const QByteArray sixteen("0123456789abcdef");
    QTest::newRow("a file") << Fixture::file << QByteArray("[KDE]\n") << qint64{16} << true << QString();
    QTest::newRow("an empty file") << Fixture::file << QByteArray("") << qint64{16} << true << QString();
    // The cap is inclusive: 16 bytes pass with a cap of 16, and the next row's 17 do not.
    QTest::newRow("a file as long as the cap") << Fixture::file << sixteen << qint64{16} << true << QString();
    QTest::newRow("a byte past the cap") << Fixture::file << sixteen + 'g' << qint64{16} << false
                                         << QStringLiteral("larger than 16 bytes");
    QTest::newRow("a cap of nothing") << Fixture::file << QByteArray("x") << qint64{0} << false
                                      << QStringLiteral("larger than 0 bytes");
    // The reason speaks of 0 bytes, so a negative cap is raised to nothing before it is used.
    QTest::newRow("a negative cap is nothing")
        << Fixture::file << QByteArray("x") << qint64{-1} << false << QStringLiteral("larger than 0 bytes");
    QTest::newRow("a link to a file") << Fixture::linkToFile << QByteArray("kept") << qint64{16} << true << QString();
    // A cap of 2^20 bytes against a size of 2^33. The size alone is enough to refuse it.
    QTest::newRow("8 GiB, refused before reading")
        << Fixture::sparseFile << QByteArray(8, '\0') << qint64{1 << 20} << false << QStringLiteral("larger than");
    // Opening a FIFO for reading normally waits for a writer. None ever comes here, so a blocking
    // open would hang the test.
    QTest::newRow("a FIFO with no writer")
        << Fixture::fifo << QByteArray() << qint64{1 << 20} << false << QStringLiteral("not a regular file");
    QTest::newRow("a link to /dev/zero") << Fixture::linkToZero << QByteArray() << qint64{1 << 20} << false
                                         << QStringLiteral("not a regular file");
    QTest::newRow("/dev/null") << Fixture::devNull << QByteArray() << qint64{1 << 20} << false
                               << QStringLiteral("not a regular file");
    QTest::newRow("a folder") << Fixture::folder << QByteArray() << qint64{1 << 20} << false
                              << QStringLiteral("not a regular file");
    // Unlike the folder or the device, a socket cannot be opened by its path at all. The system's
    // own ENXIO text is expected, not the one about regular files.
    QTest::newRow("a socket") << Fixture::socket << QByteArray() << qint64{1 << 20} << false
                              << QString::fromLocal8Bit(std::strerror(ENXIO));
    QTest::newRow("nothing") << Fixture::missing << QByteArray() << qint64{16} << false
                             << QString::fromLocal8Bit(std::strerror(ENOENT));
    QTest::newRow("a link to nothing") << Fixture::danglingLink << QByteArray() << qint64{16} << false
                                       << QString::fromLocal8Bit(std::strerror(ENOENT));
    // stat gives the size as 0 although there is text to read, so the reader has to go on until
    // the end of the file and not stop at the size it was told.
    QTest::newRow("a /proc file, read to its end")
        << Fixture::procStatus << QByteArray("Name:") << qint64{1 << 20} << true << QString();
    // The size of 0 passes any check against the cap made beforehand, so the excess can only be
    // found while reading.
    QTest::newRow("a /proc file past the cap")
        << Fixture::procStatus << QByteArray() << qint64{8} << false << QStringLiteral("larger than 8 bytes");
}

// Each fixture is read twice, by the Qt function and by the plain one, and both must agree on
// whether it can be read. The fixture stays in place between the two calls.
void TestRegularFile::read()
{
    QFETCH(Fixture, fixture);
    QFETCH(QByteArray, contents);
    QFETCH(qint64, cap);
    QFETCH(bool, read);
    QFETCH(QString, error);

    QVERIFY(m_folder.isValid());
    const QString path = make(fixture, contents);
    QVERIFY2(!path.isEmpty(), "the fixture could not be made");

    QString reason;
    const std::optional<QByteArray> bytes = readRegularFile(path, cap, &reason);
    QCOMPARE(bytes.has_value(), read);
    if (read) {
        QVERIFY(reason.isEmpty());
        // The text of this file changes with the process and the moment, so only its ends are
        // checked: the first label, and the newline that closes the last line.
        if (fixture == Fixture::procStatus) {
            QVERIFY2(bytes->startsWith(contents), bytes->constData());
            QVERIFY(bytes->endsWith('\n'));
        } else {
            QCOMPARE(*bytes, contents);
        }
    } else {
        QVERIFY2(reason.contains(error), qPrintable(reason));
    }
    // Without Qt: the same answer; and no reason is asked for, but errno tells it.
    errno = 0;
    // The cap is raised to 0 before the conversion, since -1 as a std::size_t would be the largest
    // cap there is.
    const std::optional<std::string> plain
        = readRegularFileBytes(QFile::encodeName(path).constData(), static_cast<std::size_t>(std::max<qint64>(cap, 0)));
    QCOMPARE(plain.has_value(), read);
    if (!read) {
        // Works out the errno from the message the row expects: over the cap is EFBIG, the wrong
        // kind of file EINVAL, nothing there ENOENT. Whatever is left counts as ENXIO, which is
        // the socket's row.
        const int expected = error.contains(QStringLiteral("larger")) ? EFBIG
            : error.contains(QStringLiteral("not a regular"))         ? EINVAL
            : error == QString::fromLocal8Bit(std::strerror(ENOENT))  ? ENOENT
                                                                      : ENXIO;
        QCOMPARE(errno, expected);
    }
}

// Runs after every row, also after a failed one, so that no row finds the leftovers of another.
void TestRegularFile::cleanup()
{
    if (m_socket >= 0) {
        ::close(m_socket);
        // Without this the next row's cleanup would close the same number again, which by then may
        // belong to another open file.
        m_socket = -1;
    }
    // This removes the folder along with what is in it, so it is made again at the same path for
    // the next row. m_folder still deletes it at the end.
    QDir(m_folder.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_folder.path()));
}

QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
