// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The single instance without a session bus: the lock file and the socket in a folder of the
// user's own. Folders that others could get into are refused, a held lock with nobody answering
// ends the wait, and the socket answers only well-formed lines of its own user's. What it shares
// with the bus is in tst_singleinstance.

#include "ProbeLaunch.h"
#include "platform/instance/SingleInstance.h"
#include "support/FakeServices.h"

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using solvane::platform::InstanceEnvironment;
using solvane::platform::InstanceTimeouts;
using solvane::platform::SingleInstance;
using solvane::test::canActAsAnotherUser;
using solvane::test::FakeScheduler;
using solvane::test::kPromptly;
using solvane::test::ProbeLaunch;
using solvane::test::pythonAsNobody;
using solvane::test::shellAsNobody;
using solvane::test::startPrimary;
using solvane::test::withTokens;

using namespace std::chrono_literals;

namespace {

const QString kAppId = QStringLiteral("org.solvane.Solvane");

/// Sends an activation as another process would, printing "refused" when the connection is
/// dropped, else what came back.
const char* const kSendScript = R"(import socket, sys
s = socket.socket(socket.AF_UNIX)
s.connect(sys.argv[1])
try:
    s.sendall(b'activate intruder\n')
    answer = s.recv(16)
except (BrokenPipeError, ConnectionResetError):
    answer = b''
print(answer.decode() if answer else 'refused')
)";

bool makeFolder(const QString& path, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    return ::mkdir(name.constData(), mode) == 0 && ::chmod(name.constData(), mode) == 0;
}

/// How a test of the folders sets them up, from the runtime folder (0700) and the sticky
/// temporary folder of every test; the fallback is `solvane-<uid>` in the latter.
enum class FolderSetup {
    asIs,
    runtimeOpen, ///< the runtime folder 0755
    runtimeLink, ///< the runtime folder a link to a 0700 folder
    runtimeUnset, ///< no runtime folder; the fallback does not exist yet
    strictUmask, ///< the same under umask 0277
    fallbackOpen, ///< the fallback 0755
    fallbackLink, ///< the fallback a link to a 0700 folder
    fallbackFile,
    fallbackOtherUsers, ///< the fallback 0700 but another user's
    tempOpen, ///< no fallback yet, in a temporary folder open to all and not sticky
    nothingKnown, ///< neither folder known
};

InstanceEnvironment foldersOnly(const QString& runtimeDir, const QString& tempDir)
{
    InstanceEnvironment environment;
    environment.runtimeDir = runtimeDir;
    environment.tempDir = tempDir;
    return environment;
}

/// No bus for the claim, as where there is no session bus.
QDBusConnection noBus()
{
    return QDBusConnection(QString());
}

/// A client's end of a connection to the socket at `path`, non-blocking, closed with the test.
class Client {
public:
    explicit Client(const QString& path) : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        if (m_fd >= 0 && ::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    Client(Client&&) = delete;
    Client& operator=(Client&&) = delete;
    ~Client()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }

    [[nodiscard]] bool connected() const { return m_fd >= 0; }
    [[nodiscard]] bool send(const QByteArray& bytes) const
    {
        return ::send(m_fd, bytes.constData(), static_cast<std::size_t>(bytes.size()), MSG_NOSIGNAL) == bytes.size();
    }
    /// Takes what has arrived; true once the other end has closed.
    bool receive()
    {
        char chunk[256];
        for (;;) {
            const ssize_t got = ::recv(m_fd, chunk, sizeof chunk, 0);
            if (got > 0) {
                m_received.append(chunk, static_cast<qsizetype>(got));
            } else {
                return got == 0 || (errno != EAGAIN && errno != EINTR);
            }
        }
    }
    [[nodiscard]] const QByteArray& received() const { return m_received; }

private:
    int m_fd;
    QByteArray m_received;
};

} // namespace

class TestSingleInstanceSocket : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void folders_data();
    void folders();
    void lockHeldButNobodyAnswers_data();
    void lockHeldButNobodyAnswers();
    void linesOnTheSocket_data();
    void linesOnTheSocket();
    void connectionsWithoutALine_data();
    void connectionsWithoutALine();
    void callerOfAnotherUser();

private:
    /// A launch's environment: no bus, this test's runtime and temporary folders, this token.
    [[nodiscard]] QProcessEnvironment launchEnvironment(const QString& activationToken = {}) const;
    [[nodiscard]] QString socketPath() const
    {
        return m_runtime + QLatin1Char('/') + kAppId + QStringLiteral(".socket");
    }

    std::unique_ptr<QTemporaryDir> m_root;
    /// 0700, as a login's runtime folder.
    QString m_runtime;
    QString m_temp;
    FakeScheduler m_scheduler;
};

void TestSingleInstanceSocket::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_runtime = m_root->filePath(QStringLiteral("runtime"));
    m_temp = m_root->filePath(QStringLiteral("tmp"));
    QVERIFY(makeFolder(m_runtime, 0700));
    QVERIFY(makeFolder(m_temp, 01777));
}

void TestSingleInstanceSocket::cleanup()
{
    m_root.reset();
}

QProcessEnvironment TestSingleInstanceSocket::launchEnvironment(const QString& activationToken) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Nothing that leads Qt or libdbus to a bus: no address, no X display to start one for, and a
    // runtime folder without one.
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY", "DESKTOP_STARTUP_ID"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
    environment.insert(QStringLiteral("TMPDIR"), m_temp);
    return withTokens(environment, activationToken);
}

void TestSingleInstanceSocket::folders_data()
{
    QTest::addColumn<FolderSetup>("setup");
    QTest::addColumn<QString>("socketIn"); // "runtime", "fallback", or empty: unavailable

    QTest::newRow("runtime folder, 0700") << FolderSetup::asIs << QStringLiteral("runtime");
    QTest::newRow("runtime folder 0755: fallback") << FolderSetup::runtimeOpen << QStringLiteral("fallback");
    QTest::newRow("runtime folder a link: fallback") << FolderSetup::runtimeLink << QStringLiteral("fallback");
    QTest::newRow("no runtime folder: fallback created") << FolderSetup::runtimeUnset << QStringLiteral("fallback");
    QTest::newRow("fallback created under a strict umask") << FolderSetup::strictUmask << QStringLiteral("fallback");
    QTest::newRow("fallback 0755") << FolderSetup::fallbackOpen << QString();
    QTest::newRow("fallback a link to a 0700 folder") << FolderSetup::fallbackLink << QString();
    QTest::newRow("fallback a file") << FolderSetup::fallbackFile << QString();
    QTest::newRow("fallback another user's") << FolderSetup::fallbackOtherUsers << QString();
    // Where anyone may rename our folder and put theirs in its place.
    QTest::newRow("temporary folder not sticky") << FolderSetup::tempOpen << QString();
    QTest::newRow("neither folder known") << FolderSetup::nothingKnown << QString();
}

void TestSingleInstanceSocket::folders()
{
    QFETCH(FolderSetup, setup);
    QFETCH(QString, socketIn);

    const QString fallback = m_temp + QStringLiteral("/solvane-") + QString::number(::geteuid());
    const QString elsewhere = m_root->filePath(QStringLiteral("elsewhere"));
    QVERIFY(makeFolder(elsewhere, 0700));
    InstanceEnvironment environment = foldersOnly(m_runtime, m_temp);
    if (setup != FolderSetup::asIs && setup != FolderSetup::runtimeOpen && setup != FolderSetup::runtimeLink) {
        environment.runtimeDir.clear();
    }
    mode_t umask = 022;
    switch (setup) {
    case FolderSetup::asIs:
    case FolderSetup::runtimeUnset:
        break;
    case FolderSetup::runtimeOpen:
        QVERIFY(::chmod(QFile::encodeName(m_runtime).constData(), 0755) == 0);
        break;
    case FolderSetup::runtimeLink:
        environment.runtimeDir = m_root->filePath(QStringLiteral("runtime-link"));
        QVERIFY(QFile::link(elsewhere, environment.runtimeDir));
        break;
    case FolderSetup::strictUmask:
        umask = 0277;
        break;
    case FolderSetup::fallbackOpen:
        QVERIFY(makeFolder(fallback, 0755));
        break;
    case FolderSetup::fallbackLink:
        QVERIFY(QFile::link(elsewhere, fallback));
        break;
    case FolderSetup::fallbackFile:
        QVERIFY(QFile(fallback).open(QIODevice::WriteOnly));
        break;
    case FolderSetup::fallbackOtherUsers:
        if (!canActAsAnotherUser()) {
            QSKIP("only root can act as another user");
        }
        // Made by that user, who got to the shared folder first.
        QVERIFY(::chmod(QFile::encodeName(m_root->path()).constData(), 0755) == 0);
        QCOMPARE(shellAsNobody(QStringLiteral("mkdir -m 0700 \"$1\""), {fallback}), 0);
        break;
    case FolderSetup::tempOpen:
        QVERIFY(::chmod(QFile::encodeName(m_temp).constData(), 0777) == 0);
        break;
    case FolderSetup::nothingKnown:
        environment = {};
        break;
    }

    const mode_t previous = ::umask(umask);
    SingleInstance instance(kAppId, noBus(), environment, m_scheduler);
    const SingleInstance::Role role = instance.claim();
    ::umask(previous);

    const QString socketName = QLatin1Char('/') + kAppId + QStringLiteral(".socket");
    if (socketIn.isEmpty()) {
        QCOMPARE(role, SingleInstance::Role::unavailable);
        QVERIFY(!QFileInfo::exists(m_runtime + socketName));
        QVERIFY(!QFileInfo::exists(elsewhere + socketName));
        return;
    }
    QCOMPARE(role, SingleInstance::Role::primary);
    const QString folder = socketIn == QStringLiteral("runtime") ? m_runtime : fallback;
    QVERIFY2(QFileInfo(folder + socketName).exists(), qPrintable(folder));
    if (socketIn == QStringLiteral("fallback")) {
        struct stat status { };
        QCOMPARE(::lstat(QFile::encodeName(fallback).constData(), &status), 0);
        QVERIFY(S_ISDIR(status.st_mode));
        QCOMPARE(status.st_mode & 07777, mode_t{0700});
    }
}

void TestSingleInstanceSocket::lockHeldButNobodyAnswers_data()
{
    QTest::addColumn<bool>("listening");

    QTest::newRow("no socket yet") << false;
    QTest::newRow("a socket that never answers") << true;
}

void TestSingleInstanceSocket::lockHeldButNobodyAnswers()
{
    QFETCH(bool, listening);

    // A primary between taking the lock and serving, or one that hangs.
    const QString base = m_runtime + QLatin1Char('/') + kAppId;
    const int lock = ::open(QFile::encodeName(base + QStringLiteral(".lock")).constData(), O_RDWR | O_CREAT, 0600);
    QVERIFY(lock >= 0);
    QCOMPARE(::flock(lock, LOCK_EX | LOCK_NB), 0);
    QLocalServer silent;
    if (listening) {
        QVERIFY(silent.listen(socketPath()));
    }

    const InstanceTimeouts timeouts{.reply = 200ms, .startup = 300ms};
    SingleInstance instance(kAppId, noBus(), foldersOnly(m_runtime, m_temp), m_scheduler, timeouts);
    QElapsedTimer elapsed;
    elapsed.start();
    QCOMPARE(instance.claim(), SingleInstance::Role::unavailable);
    // Bounded by the timeouts, with room for a loaded machine.
    QVERIFY2(elapsed.elapsed() < kPromptly, qPrintable(QString::number(elapsed.elapsed())));
    QCOMPARE(instance.role(), SingleInstance::Role::unavailable);
    // It left the lock's holder its socket.
    QCOMPARE(QFileInfo::exists(socketPath()), listening);
    ::close(lock);
}

void TestSingleInstanceSocket::linesOnTheSocket_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("answer"); // empty: the connection is dropped
    QTest::addColumn<QStringList>("activations");

    QTest::newRow("activation") << QByteArray("activate w-1\n") << QByteArray("ok\n") << QStringList{"w-1"};
    QTest::newRow("activation without a token") << QByteArray("activate\n") << QByteArray("ok\n") << QStringList{""};
    QTest::newRow("sent in pieces") << QByteArray("acti|vate w|-2\n") << QByteArray("ok\n") << QStringList{"w-2"};
    QTest::newRow("another word") << QByteArray("open w-1\n") << QByteArray() << QStringList();
    QTest::newRow("a word that starts alike") << QByteArray("activated w-1\n") << QByteArray() << QStringList();
    QTest::newRow("a line too long") << QByteArray("activate " + QByteArray(8'000, 'w') + "\n") << QByteArray()
                                     << QStringList();
}

void TestSingleInstanceSocket::linesOnTheSocket()
{
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, activations);

    std::unique_ptr<ProbeLaunch> primary;
    startPrimary(primary, launchEnvironment());
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    QVERIFY(socket.waitForConnected(kPromptly));
    for (const QByteArray& piece : sent.split('|')) {
        socket.write(piece);
        QVERIFY(socket.waitForBytesWritten(kPromptly));
    }
    QTRY_VERIFY_WITH_TIMEOUT(socket.state() == QLocalSocket::UnconnectedState, kPromptly);
    QCOMPARE(socket.readAll(), answer);
    QVERIFY(primary->quit(kPromptly));
    QCOMPARE(primary->activations(), activations);
}

void TestSingleInstanceSocket::connectionsWithoutALine_data()
{
    QTest::addColumn<int>("clients");
    QTest::addColumn<QByteArray>("sent"); // by each client, never a whole line

    QTest::newRow("one that sends nothing") << 1 << QByteArray();
    QTest::newRow("one that sends half a line") << 1 << QByteArray("activate");
    QTest::newRow("as many as may wait") << static_cast<int>(SingleInstance::kMostWaiting) << QByteArray();
    QTest::newRow("a flood that sends nothing") << 600 << QByteArray();
    QTest::newRow("a flood of half lines") << 600 << QByteArray("acti");
}

// Clients of our own user that connect and never finish a line: the newest few wait, each for a
// few seconds, older ones are closed as newer come, and a real launch among them is answered at
// once and pushes none of them out.
void TestSingleInstanceSocket::connectionsWithoutALine()
{
    QFETCH(int, clients);
    QFETCH(QByteArray, sent);

    // Room in this process for the clients' ends and the primary's.
    rlimit limit{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    limit.rlim_cur = limit.rlim_max;
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);

    SingleInstance primary(kAppId, noBus(), foldersOnly(m_runtime, m_temp), m_scheduler);
    QCOMPARE(primary.claim(), SingleInstance::Role::primary);
    QSignalSpy activations(&primary, &SingleInstance::activateRequested);
    std::vector<std::unique_ptr<Client>> held;
    for (int n = 0; n < clients; ++n) {
        held.push_back(std::make_unique<Client>(socketPath()));
        QVERIFY(held.back()->connected());
        QVERIFY(sent.isEmpty() || held.back()->send(sent));
    }
    const auto closedOnes = [&held] {
        std::vector<bool> closed;
        closed.reserve(held.size());
        for (const auto& client : held) {
            closed.push_back(client->receive());
        }
        return closed;
    };
    const std::size_t waiting = std::min(held.size(), SingleInstance::kMostWaiting);
    std::vector<bool> expected(held.size(), false);
    std::fill(expected.begin(), expected.end() - static_cast<std::ptrdiff_t>(waiting), true);
    // Each that waits has a timer of its own: all are taken once as many are armed.
    QTRY_VERIFY_WITH_TIMEOUT(m_scheduler.pending().size() == waiting && closedOnes() == expected, kPromptly);
    for (const FakeScheduler::Timer* timer : m_scheduler.pending()) {
        QCOMPARE(timer->interval, SingleInstance::kLineWait);
    }

    Client launch(socketPath());
    QVERIFY(launch.connected() && launch.send("activate amid-them\n"));
    QTRY_VERIFY_WITH_TIMEOUT(launch.receive(), kPromptly);
    QCOMPARE(launch.received(), QByteArray("ok\n"));
    QCOMPARE(activations.size(), 1);
    QCOMPARE(activations.constFirst().constFirst().toString(), QStringLiteral("amid-them"));
    QCOMPARE(closedOnes(), expected);

    // Their time is up.
    while (m_scheduler.fire()) { }
    QTRY_VERIFY_WITH_TIMEOUT(closedOnes() == std::vector<bool>(held.size(), true), kPromptly);
    for (const auto& client : held) {
        QVERIFY(client->received().isEmpty());
    }
}

void TestSingleInstanceSocket::callerOfAnotherUser()
{
    if (::geteuid() != 0) {
        QSKIP("only root can run a caller as another user");
    }
    // The runtime folder, and the socket in it, opened up once the primary serves, so that the
    // other user reaches the socket: the primary must still turn them away.
    QVERIFY(::chmod(QFile::encodeName(m_root->path()).constData(), 0755) == 0);
    std::unique_ptr<ProbeLaunch> primary;
    startPrimary(primary, launchEnvironment());
    QVERIFY(::chmod(QFile::encodeName(m_runtime).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(socketPath()).constData(), 0777) == 0);
    QCOMPARE(pythonAsNobody(QString::fromLatin1(kSendScript), {socketPath()}), QStringLiteral("refused"));
    QVERIFY(primary->quit(kPromptly));
    QCOMPARE(primary->activations(), QStringList());
}

QTEST_GUILESS_MAIN(TestSingleInstanceSocket)
#include "tst_singleinstance_socket.moc"
