// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// Who may activate the running instance: the user that the kernel records for a socket's peer or
// that the bus daemon reports for a caller, and the decision on it, including the users and the
// answers that the other tests cannot produce.

#include "platform/instance/PeerUser.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QTest>

#include <array>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace peeruser = solvane::platform::peeruser;

namespace {

/// -1 for "nothing", else a uid.
using User = qint64;

// Qint64 holds the full range of the unsigned 32-bit uid_t, so -1 can never collide with a real
// uid, not even 4294967295.
User userOf(std::optional<uid_t> user)
{
    return user ? User{*user} : User{-1};
}

// What the test passes as the descriptor; only connectedPair has a peer to report.
enum class Descriptor { connectedPair, unconnectedSocket, pipe, closed };

/// A call to the daemon, for replies to it.
QDBusMessage question()
{
    // Never sent: the rows derive their replies from it in memory, so this test needs no bus.
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("GetConnectionUnixUser"));
}

} // namespace

// Both tests pass what the lookup found straight on to mayActivate, so an unknown user is checked
// as a refusal and not only as an empty result.
class TestPeerUser : public QObject {
    Q_OBJECT

private slots:
    void ofSocket_data();
    void ofSocket();
    void ofBusReply_data();
    void ofBusReply();
};

void TestPeerUser::ofSocket_data()
{
    QTest::addColumn<Descriptor>("descriptor");
    QTest::addColumn<bool>("known");

    QTest::newRow("connected socket pair: our own user") << Descriptor::connectedPair << true;
    QTest::newRow("unconnected Unix socket") << Descriptor::unconnectedSocket << false;
    QTest::newRow("pipe") << Descriptor::pipe << false;
    QTest::newRow("closed descriptor") << Descriptor::closed << false;
}

void TestPeerUser::ofSocket()
{
    QFETCH(Descriptor, descriptor);
    QFETCH(bool, known);

    // -1 marks a slot that holds no descriptor; the unconnected socket fills only the first.
    std::array<int, 2> fds{-1, -1};
    switch (descriptor) {
    case Descriptor::connectedPair:
        // This process creates both ends, so the peer's recorded user is its own effective uid.
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds.data()), 0);
        break;
    case Descriptor::unconnectedSocket:
        fds[0] = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(fds[0] >= 0);
        break;
    case Descriptor::pipe:
        QCOMPARE(::pipe2(fds.data(), O_CLOEXEC), 0);
        break;
    case Descriptor::closed:
        // Opened and closed again to get a number that was valid a moment ago and now refers to
        // nothing.
        QCOMPARE(::pipe2(fds.data(), O_CLOEXEC), 0);
        ::close(fds[0]);
        ::close(fds[1]);
        break;
    }
    const std::optional<uid_t> user = peeruser::ofSocket(fds[0]);
    // In the closed case the array still holds the old numbers, and closing them again could hit a
    // descriptor opened since.
    if (descriptor != Descriptor::closed) {
        for (const int fd : fds) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }

    const uid_t self = ::geteuid();
    QCOMPARE(userOf(user), known ? User{self} : User{-1});
    QCOMPARE(peeruser::mayActivate(user, self), known);
    // The same peer as seen by an instance of another user.
    QVERIFY(!peeruser::mayActivate(user, self + 1));
}

void TestPeerUser::ofBusReply_data()
{
    QTest::addColumn<QDBusMessage>("reply");
    QTest::addColumn<User>("user");
    QTest::addColumn<bool>("allowed");

    const uid_t self = ::geteuid();
    // Differs from self in either case: uid 1000 gets 0, so root is refused as well, and root gets
    // 1000.
    const uid_t other = self == 0 ? 1'000 : 0;
    QTest::newRow("our own user") << question().createReply(QVariant::fromValue(uint{self})) << User{self} << true;
    QTest::newRow("another user") << question().createReply(QVariant::fromValue(uint{other})) << User{other} << false;
    QTest::newRow("the daemon cannot tell")
        << question().createErrorReply(QDBusError::Failed, QStringLiteral("Could not determine UID")) << User{-1}
        << false;
    QTest::newRow("the caller is gone") << question().createErrorReply(
        QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"), QStringLiteral("no such name"))
                                        << User{-1} << false;
    // The right number in the wrong type: a D-Bus uid is an unsigned 32-bit integer, and int goes
    // out as a signed one.
    QTest::newRow("a signed number") << question().createReply(QVariant::fromValue(int(self))) << User{-1} << false;
    QTest::newRow("a string") << question().createReply(QString::number(self)) << User{-1} << false;
    QTest::newRow("no value") << question().createReply() << User{-1} << false;
    // Both values are our own uid, so only their count can make the reply unusable.
    QTest::newRow("two values") << question().createReply(QVariantList{uint{self}, uint{self}}) << User{-1} << false;
    // The method call itself, which is neither a reply nor an error.
    QTest::newRow("not a reply") << question() << User{-1} << false;
}

void TestPeerUser::ofBusReply()
{
    QFETCH(QDBusMessage, reply);
    QFETCH(User, user);
    QFETCH(bool, allowed);

    const std::optional<uid_t> found = peeruser::ofBusReply(reply);
    QCOMPARE(userOf(found), user);
    // An empty result must be refused here too, whichever malformed reply led to it.
    QCOMPARE(peeruser::mayActivate(found, ::geteuid()), allowed);
}

QTEST_GUILESS_MAIN(TestPeerUser)
#include "tst_peeruser.moc"
