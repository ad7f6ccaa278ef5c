// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// Our Unix stream sockets, each against a peer made with the plain system calls: every descriptor
// close-on-exec and non-blocking, the errors a connect meets (a full queue among them), writes
// much larger than the kernel's buffer sent whole and in order, and the end of a connection
// reported once, from the event loop, or not at all when the owner aborts it.

#include "platform/socket/LocalConnection.h"
#include "platform/socket/LocalListener.h"
#include "platform/socket/UnixSocket.h"
#include "support/FakeServices.h"
#include "support/Timeouts.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using solvane::platform::LocalConnection;
using solvane::platform::LocalListener;
using solvane::test::FakeScheduler;
namespace unixsocket = solvane::platform::unixsocket;

using namespace std::chrono_literals;

namespace {

using solvane::test::kPromptly;

/// A descriptor of the test's own, closed at the end.
struct Fd {
    int value = -1;
    Fd() = default;
    explicit Fd(int fd) : value(fd) { }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd()
    {
        if (value >= 0) {
            ::close(value);
        }
    }
};

sockaddr_un addressOf(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    return address;
}

/// A socket bound at `path`, listening with room for `backlog` waiting connections, or not
/// listening at all (a file that nobody answers at).
int rawListener(const QString& path, int backlog, bool listening = true)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = addressOf(path);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || (listening && ::listen(fd, backlog) != 0)) {
        return -1;
    }
    return fd;
}

int rawConnect(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    const sockaddr_un address = addressOf(path);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return -1;
    }
    return fd;
}

bool closeOnExec(int fd)
{
    return (::fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0;
}

bool nonBlocking(int fd)
{
    return (::fcntl(fd, F_GETFL) & O_NONBLOCK) != 0;
}

/// Reads the non-blocking `fd` until its peer closes, running the event loop meanwhile; false
/// when that took longer than kPromptly.
bool readToTheEnd(int fd, QByteArray& received)
{
    const QDeadlineTimer deadline(kPromptly);
    char chunk[64 * 1024];
    while (!deadline.hasExpired()) {
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got == 0) {
            return true;
        }
        if (got > 0) {
            received.append(chunk, static_cast<qsizetype>(got));
        } else if (errno != EAGAIN && errno != EINTR) {
            return false;
        } else {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
    }
    return false;
}

} // namespace

class TestLocalSocket : public QObject {
    Q_OBJECT

private slots:
    void init();
    void descriptorFlags_data();
    void descriptorFlags();
    void connectErrors_data();
    void connectErrors();
    void fullQueue();
    void listenerOwnsItsPath();
    void pausesWhileOutOfDescriptors();
    void largeWriteThenClose();
    void peerCloses();
    void endsFromTheEventLoop_data();
    void endsFromTheEventLoop();
    void readLine_data();
    void readLine();

private:
    [[nodiscard]] QString path(const char* name) const { return m_folder->filePath(QString::fromLatin1(name)); }

    std::unique_ptr<QTemporaryDir> m_folder;
    FakeScheduler m_scheduler;
};

void TestLocalSocket::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestLocalSocket::descriptorFlags_data()
{
    QTest::addColumn<QString>("made");

    QTest::newRow("listening") << QStringLiteral("listening");
    QTest::newRow("connected without waiting") << QStringLiteral("connected");
    QTest::newRow("connected with a timeout") << QStringLiteral("connected within");
    QTest::newRow("accepted") << QStringLiteral("accepted");
}

// A program the application starts must not inherit its sockets, and no call may block the loop.
void TestLocalSocket::descriptorFlags()
{
    QFETCH(QString, made);

    const std::string at = QFile::encodeName(path("socket")).toStdString();
    const unixsocket::Opened listener = unixsocket::listenAt(at);
    QCOMPARE(listener.error, 0);
    const Fd heldListener(listener.descriptor);
    const unixsocket::Opened connected
        = made == u"connected within" ? unixsocket::connectWithin(at, 1s) : unixsocket::connectTo(at);
    QCOMPARE(connected.error, 0);
    const Fd heldConnected(connected.descriptor);
    const unixsocket::Opened accepted = unixsocket::acceptFrom(listener.descriptor);
    QCOMPARE(accepted.error, 0);
    const Fd heldAccepted(accepted.descriptor);
    // Nothing more waits: no call blocks for the next.
    QCOMPARE(unixsocket::acceptFrom(listener.descriptor).error, EAGAIN);

    const int fd = made == u"listening" ? listener.descriptor
        : made == u"accepted"           ? accepted.descriptor
                                        : connected.descriptor;
    QVERIFY(closeOnExec(fd));
    QVERIFY(nonBlocking(fd));
}

void TestLocalSocket::connectErrors_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("error");

    QTest::newRow("nothing at the path") << QStringLiteral("nothing") << ENOENT;
    QTest::newRow("a socket file nobody listens on") << QStringLiteral("bound") << ECONNREFUSED;
    QTest::newRow("a regular file") << QStringLiteral("file") << ECONNREFUSED;
    QTest::newRow("a path longer than an address holds") << QStringLiteral("long") << ENAMETOOLONG;
    QTest::newRow("an empty path") << QStringLiteral("empty") << ENOENT;
}

// Each refusal is told at once, with or without a timeout for a full queue.
void TestLocalSocket::connectErrors()
{
    QFETCH(QString, setup);
    QFETCH(int, error);

    QString at = path("socket");
    Fd bound;
    if (setup == u"bound") {
        bound.value = rawListener(at, 0, false);
        QVERIFY(bound.value >= 0);
    } else if (setup == u"file") {
        QFile file(at);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (setup == u"long") {
        at = path("s") + QString(sizeof(sockaddr_un::sun_path), QLatin1Char('x'));
    } else if (setup == u"empty") {
        at.clear();
    }
    const std::string name = QFile::encodeName(at).toStdString();
    QCOMPARE(unixsocket::connectTo(name).error, error);
    QCOMPARE(unixsocket::connectWithin(name, 5s).error, error);
    QCOMPARE(LocalConnection::connectTo(at).error, error);
    QCOMPARE(LocalListener::listenAt(setup == u"long" || setup == u"empty" ? at : path("other"), m_scheduler).error,
        setup == u"long" || setup == u"empty" ? error : 0);
}

// A listener whose queue is full refuses a connect that does not wait, and keeps one that waits
// until the timeout; room in the queue lets it in.
void TestLocalSocket::fullQueue()
{
    const QString at = path("socket");
    const std::string name = QFile::encodeName(at).toStdString();
    const Fd listener(rawListener(at, 0));
    QVERIFY(listener.value >= 0);
    // A backlog of 0 holds one connection.
    const Fd first(rawConnect(at));
    QVERIFY(first.value >= 0);

    QCOMPARE(unixsocket::connectTo(name).error, EAGAIN);
    QCOMPARE(LocalConnection::connectTo(at).error, EAGAIN);
    QCOMPARE(unixsocket::connectWithin(name, 50ms).error, EAGAIN);

    const Fd taken(::accept(listener.value, nullptr, nullptr));
    QVERIFY(taken.value >= 0);
    const unixsocket::Opened second = unixsocket::connectWithin(name, 5s);
    QCOMPARE(second.error, 0);
    const Fd heldSecond(second.descriptor);
    // Non-blocking once connected, though the connect waited.
    QVERIFY(nonBlocking(second.descriptor));
}

// A path in use is refused, and a listener removes its file when it goes, as only its owner knows
// when the file is its own.
void TestLocalSocket::listenerOwnsItsPath()
{
    const QString at = path("socket");
    LocalListener::Attempt first = LocalListener::listenAt(at, m_scheduler);
    QVERIFY(first.listener);
    QCOMPARE(LocalListener::listenAt(at, m_scheduler).error, EADDRINUSE);

    const Fd one(rawConnect(at));
    const Fd two(rawConnect(at));
    QVERIFY(one.value >= 0 && two.value >= 0);
    QSignalSpy pending(first.listener.get(), &LocalListener::pending);
    QVERIFY(pending.wait(kPromptly));
    std::vector<std::unique_ptr<LocalConnection>> accepted;
    while (std::unique_ptr<LocalConnection> connection = first.listener->nextPendingConnection()) {
        accepted.push_back(std::move(connection));
    }
    QCOMPARE(accepted.size(), std::size_t{2});

    first.listener.reset();
    QVERIFY(!QFileInfo::exists(at));
    QCOMPARE(rawConnect(at), -1);
}

// A connection that cannot be taken for want of a descriptor stays in the kernel's queue, and the
// socket stays readable: the listener stops watching it for a pause rather than be woken for it at
// every turn of the event loop, and takes the connection once a descriptor is free again.
void TestLocalSocket::pausesWhileOutOfDescriptors()
{
    const QString at = path("socket");
    LocalListener::Attempt listening = LocalListener::listenAt(at, m_scheduler);
    QVERIFY(listening.listener);
    QSignalSpy pending(listening.listener.get(), &LocalListener::pending);
    const Fd client(rawConnect(at));
    QVERIFY(client.value >= 0);

    // UBSan checks the object of a virtual call once for each type, through a pipe: done while
    // descriptors are free, or the listener's call would look to it like one on a bad object.
    solvane::core::Scheduler& scheduler = m_scheduler;
    scheduler.cancel(scheduler.arm(0.0, 0.0, [] {}));

    // Every descriptor below the limit in use: the lowest free one is the limit itself.
    rlimit limit{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit before = limit;
    const int lowestFree = ::dup(client.value);
    QVERIFY(lowestFree >= 0);
    ::close(lowestFree);
    std::vector<int> fillers;
    limit.rlim_cur = static_cast<rlim_t>(lowestFree) + 16;
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    for (int fd = ::dup(client.value); fd >= 0; fd = ::dup(client.value)) {
        fillers.push_back(fd);
    }
    const auto release = [&] {
        for (const int fd : fillers) {
            ::close(fd);
        }
        fillers.clear();
        ::setrlimit(RLIMIT_NOFILE, &before);
    };

    QVERIFY(pending.wait(kPromptly));
    const bool exhausted = listening.listener->nextPendingConnection() == nullptr;
    const std::vector<const FakeScheduler::Timer*> pauses = m_scheduler.pending();
    // Turns of the event loop while paused: the socket, still readable, wakes nobody.
    for (int turn = 0; turn < 20; ++turn) {
        QCoreApplication::processEvents();
    }
    const qsizetype wokenWhilePaused = pending.size() - 1;
    release();
    QVERIFY(exhausted);
    QCOMPARE(pauses.size(), std::size_t{1});
    QCOMPARE(pauses.front()->interval, LocalListener::kExhaustedPause);
    QCOMPARE(wokenWhilePaused, qsizetype{0});

    QVERIFY(m_scheduler.fire());
    QVERIFY(pending.wait(kPromptly));
    QVERIFY(listening.listener->nextPendingConnection() != nullptr);
    QVERIFY(m_scheduler.pending().empty());
}

// Far more than the kernel takes at once: everything arrives, in order, and the connection closes
// only after the last byte.
void TestLocalSocket::largeWriteThenClose()
{
    int pair[2];
    QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair), 0);
    const Fd peer(pair[1]);
    LocalConnection connection(pair[0]);
    QSignalSpy closed(&connection, &LocalConnection::closed);

    QByteArray sent(qsizetype{8} * 1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < sent.size(); ++i) {
        sent[i] = static_cast<char>((i * 7 + i / 4096) & 0xFF);
    }
    constexpr qsizetype kFirst = qsizetype{3} * 1024 * 1024;
    connection.write(sent.left(kFirst));
    connection.write(sent.mid(kFirst));
    connection.closeAfterWriting();
    QCOMPARE(closed.size(), 0);
    QVERIFY(connection.isOpen());

    QByteArray received;
    QVERIFY(readToTheEnd(peer.value, received));
    QCOMPARE(received.size(), sent.size());
    QVERIFY(received == sent);
    QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, kPromptly);
    QVERIFY(!connection.isOpen());
    // Written after closing: dropped, not sent.
    connection.write("late");
    QCOMPARE(connection.descriptor(), -1);
}

// The peer's last bytes come before the end, and the end comes once.
void TestLocalSocket::peerCloses()
{
    int pair[2];
    QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair), 0);
    LocalConnection connection(pair[0]);
    std::vector<QByteArray> seen;
    connect(&connection, &LocalConnection::readable, this, [&] { seen.push_back(connection.readAll()); });
    connect(&connection, &LocalConnection::closed, this, [&] { seen.push_back("closed"); });
    QCOMPARE(::send(pair[1], "last words", 10, 0), ssize_t{10});
    ::close(pair[1]);
    QTRY_VERIFY_WITH_TIMEOUT(!seen.empty() && seen.back() == "closed", kPromptly);
    QCOMPARE(seen, (std::vector<QByteArray>{"last words", "closed"}));
    QVERIFY(!connection.isOpen());
    QCoreApplication::processEvents();
    QCOMPARE(seen.size(), std::size_t{2});
}

void TestLocalSocket::endsFromTheEventLoop_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("closed");

    QTest::newRow("a write to a peer gone") << QStringLiteral("write") << 1;
    QTest::newRow("closed with nothing to send") << QStringLiteral("close") << 1;
    QTest::newRow("aborted") << QStringLiteral("abort") << 0;
    QTest::newRow("aborted after a failed write") << QStringLiteral("write, abort") << 0;
}

// The owner learns of the end when it next runs the loop, never inside its own call; aborting is
// its own doing, and not reported.
void TestLocalSocket::endsFromTheEventLoop()
{
    QFETCH(QString, how);
    QFETCH(int, closed);

    int pair[2];
    QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair), 0);
    Fd peer(pair[1]);
    LocalConnection connection(pair[0]);
    QSignalSpy ends(&connection, &LocalConnection::closed);
    if (how.startsWith(u"write")) {
        ::close(std::exchange(peer.value, -1));
        // No SIGPIPE either: the test would end here.
        connection.write("to nobody");
    }
    if (how == u"close") {
        connection.closeAfterWriting();
    }
    if (how.endsWith(u"abort")) {
        connection.abort();
    }
    QCOMPARE(ends.size(), 0);
    QVERIFY(!connection.isOpen() || how == u"close");
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(ends.size(), closed);
    QVERIFY(!connection.isOpen());
}

void TestLocalSocket::readLine_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<int>("most");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("left");

    QTest::newRow("a line and more") << QByteArray("ab\ncd") << 16 << QByteArray("ab\n") << QByteArray("cd");
    QTest::newRow("exactly the most") << QByteArray("abc\nd") << 4 << QByteArray("abc\n") << QByteArray("d");
    QTest::newRow("longer than the most") << QByteArray("abcdef\n") << 4 << QByteArray("abcd") << QByteArray("ef\n");
    QTest::newRow("no line break") << QByteArray("abc") << 16 << QByteArray("abc") << QByteArray();
    QTest::newRow("an empty line") << QByteArray("\n\n") << 16 << QByteArray("\n") << QByteArray("\n");
}

void TestLocalSocket::readLine()
{
    QFETCH(QByteArray, received);
    QFETCH(int, most);

    int pair[2];
    QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair), 0);
    const Fd peer(pair[1]);
    LocalConnection connection(pair[0]);
    QCOMPARE(::send(peer.value, received.constData(), static_cast<std::size_t>(received.size()), 0),
        static_cast<ssize_t>(received.size()));
    QTRY_COMPARE_WITH_TIMEOUT(connection.bytesAvailable(), received.size(), kPromptly);
    QCOMPARE(connection.canReadLine(), received.contains('\n'));
    QTEST(connection.readLine(most), "line");
    QTEST(connection.readAll(), "left");
}

QTEST_GUILESS_MAIN(TestLocalSocket)
#include "tst_localsocket.moc"
