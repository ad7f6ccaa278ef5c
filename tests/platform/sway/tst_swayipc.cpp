// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// sway's IPC as we speak it: frames cut out of any split of the bytes and refused when they are
// not i3-ipc or too long; the focused output's free area read from sway's replies; and a
// conversation with a fake sway that answers in order among events, ends at its deadline, and
// answers nothing once a frame is refused.

#include "platform/sway/SwayArea.h"
#include "platform/sway/SwayIpcClient.h"
#include "platform/sway/SwayIpcFrame.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <functional>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using namespace solvane::platform::sway;

class TestSwayIpc : public QObject {
    Q_OBJECT

private slots:
    void frames_data();
    void frames();
    void area_data();
    void area();
    void conversation();
    void deadline();
    void oversizedReply();
    void conversationCutShort_data();
    void conversationCutShort();
    void swayBusy();
};

namespace {

QByteArray header(const char* magic, std::uint32_t length, std::uint32_t type)
{
    QByteArray bytes(magic);
    bytes.append(reinterpret_cast<const char*>(&length), 4);
    bytes.append(reinterpret_cast<const char*>(&type), 4);
    return bytes;
}

} // namespace

void TestSwayIpc::frames_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Fed this many bytes at a time.
    QTest::addColumn<int>("chunk");
    QTest::addColumn<QList<QByteArray>>("payloads");
    QTest::addColumn<bool>("failed");

    const QByteArray two = encodeMessage(1, "[1]") + encodeMessage(kEventBit | 3, R"({"change":"new"})");
    const QList<QByteArray> both{"[1]", R"({"change":"new"})"};
    QTest::newRow("two at once") << two << int(two.size()) << both << false;
    QTest::newRow("a byte at a time") << two << 1 << both << false;
    QTest::newRow("split in the header") << two << 9 << both << false;
    QTest::newRow("empty payload") << encodeMessage(0, {}) << 64 << QList<QByteArray>{""} << false;
    QTest::newRow("half a message") << encodeMessage(1, "[1, 2, 3]").left(17) << 64 << QList<QByteArray>{} << false;
    // Not sway's framing: nothing after it can be trusted, even a good frame.
    QTest::newRow("wrong magic") << header("i3-ipx", 0, 1) + encodeMessage(1, "[]") << 64 << QList<QByteArray>{}
                                 << true;
    QTest::newRow("wrong magic, seen early") << QByteArray("X3") << 64 << QList<QByteArray>{} << true;
    // A length past the limit is refused at its header, without waiting for the bytes.
    QTest::newRow("longer than the limit") << header("i3-ipc", 1025, 1) << 64 << QList<QByteArray>{} << true;
    QTest::newRow("just the limit") << encodeMessage(1, QByteArray(1024, ' ')) << 100
                                    << QList<QByteArray>{QByteArray(1024, ' ')} << false;
    QTest::newRow("a length of 4 GiB") << header("i3-ipc", 0xFFFFFFFFU, 1) << 64 << QList<QByteArray>{} << true;
}

void TestSwayIpc::frames()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, chunk);
    FrameReader reader(1024);
    QList<QByteArray> payloads;
    for (qsizetype at = 0; at < bytes.size(); at += chunk) {
        reader.feed(bytes.mid(at, chunk));
        while (const std::optional<Message> message = reader.next()) {
            payloads.append(message->payload);
        }
    }
    QTEST(payloads, "payloads");
    QTEST(reader.failed(), "failed");
}

void TestSwayIpc::area_data()
{
    QTest::addColumn<QByteArray>("outputs");
    QTest::addColumn<QByteArray>("workspaces");
    QTest::addColumn<std::optional<SwayArea>>("expected");

    const QByteArray one = R"([{"name":"HDMI-A-1","rect":{"x":0,"y":0,"width":1920,"height":1080}}])";
    const QByteArray two = R"([{"name":"HDMI-A-1","rect":{"x":0,"y":0,"width":1920,"height":1080}},
        {"name":"DP-1","rect":{"x":1920,"y":0,"width":1280,"height":1024}}])";
    const std::optional<SwayArea> none;
    QTest::newRow("a top bar") << one << QByteArray(R"([{"name":"1","focused":true,"output":"HDMI-A-1",
                                      "rect":{"x":0,"y":30,"width":1920,"height":1050}}])")
                               << std::optional(SwayArea{{0, 0, 1920, 1080}, {0, 30, 1920, 1050}});
    QTest::newRow("the focused one of two outputs")
        << two
        << QByteArray(
               R"([{"name":"1","focused":false,"output":"HDMI-A-1","rect":{"x":0,"y":30,"width":1920,"height":1050}},
            {"name":"2","focused":true,"output":"DP-1","rect":{"x":1920,"y":0,"width":1280,"height":994}}])")
        << std::optional(SwayArea{{1920, 0, 1280, 1024}, {1920, 0, 1280, 994}});
    QTest::newRow("no workspace focused")
        << one << QByteArray(R"([{"name":"1","output":"HDMI-A-1","rect":{"x":0,"y":30,"width":1920,"height":1050}}])")
        << none;
    QTest::newRow("an output not listed")
        << one
        << QByteArray(R"([{"name":"1","focused":true,"output":"DP-9","rect":{"x":0,"y":0,"width":10,"height":10}}])")
        << none;
    QTest::newRow("an empty rect")
        << one
        << QByteArray(R"([{"name":"1","focused":true,"output":"HDMI-A-1","rect":{"x":0,"y":0,"width":0,"height":10}}])")
        << none;
    QTest::newRow("a fraction")
        << one
        << QByteArray(
               R"([{"name":"1","focused":true,"output":"HDMI-A-1","rect":{"x":0.5,"y":0,"width":10,"height":10}}])")
        << none;
    QTest::newRow("a number past int")
        << one
        << QByteArray(
               R"([{"name":"1","focused":true,"output":"HDMI-A-1","rect":{"x":1e12,"y":0,"width":10,"height":10}}])")
        << none;
    QTest::newRow("a text for a number")
        << one
        << QByteArray(
               R"([{"name":"1","focused":true,"output":"HDMI-A-1","rect":{"x":"0","y":0,"width":10,"height":10}}])")
        << none;
    // A workspace said to reach past its output is kept on it.
    QTest::newRow("past the output") << one << QByteArray(R"([{"name":"1","focused":true,"output":"HDMI-A-1",
                                            "rect":{"x":-10,"y":30,"width":3000,"height":1050}}])")
                                     << std::optional(SwayArea{{0, 0, 1920, 1080}, {0, 30, 1920, 1050}});
    QTest::newRow("not arrays") << QByteArray("{}") << QByteArray("{}") << none;
}

void TestSwayIpc::area()
{
    QFETCH(QByteArray, outputs);
    QFETCH(QByteArray, workspaces);
    QTEST(focusedArea(QJsonDocument::fromJson(outputs), QJsonDocument::fromJson(workspaces)), "expected");
}

namespace {

/// A sway that answers what the test writes, on a socket in a folder of its own.
struct FakeSway {
    QTemporaryDir folder;
    QLocalServer server;
    QLocalSocket* peer = nullptr;
    FrameReader reader;
    std::vector<Message> received;

    FakeSway()
    {
        server.listen(folder.filePath(QStringLiteral("sway-ipc.sock")));
        QObject::connect(&server, &QLocalServer::newConnection, [this] {
            peer = server.nextPendingConnection();
            QObject::connect(peer, &QLocalSocket::readyRead, [this] {
                reader.feed(peer->readAll());
                while (std::optional<Message> message = reader.next()) {
                    received.push_back(std::move(*message));
                }
            });
        });
    }
    [[nodiscard]] QString path() const { return server.fullServerName(); }
};

struct Delays {
    std::vector<std::pair<int, std::function<void()>>> tasks;
    [[nodiscard]] auto scheduler()
    {
        return
            [this](int milliseconds, std::function<void()> task) { tasks.emplace_back(milliseconds, std::move(task)); };
    }
};

} // namespace

// Replies reach their requests in order, events in between go to the event signal, and the
// requests go out even when written before the socket connected.
void TestSwayIpc::conversation()
{
    FakeSway sway;
    Delays delays;
    SwayIpcClient client(sway.path(), {.deadline = 1000, .afterDelay = delays.scheduler(), .replyLimit = 4096});
    std::vector<std::optional<QJsonDocument>> replies;
    const auto keep = [&replies](std::optional<QJsonDocument> reply) { replies.push_back(std::move(reply)); };
    client.request(MessageType::getOutputs, {}, keep);
    client.request(MessageType::runCommand, "[pid=7] move absolute position 1 2", keep);
    QSignalSpy events(&client, &SwayIpcClient::eventArrived);
    QTRY_COMPARE(sway.received.size(), std::size_t{2});
    QCOMPARE(sway.received[0].type, 3U);
    QCOMPARE(sway.received[1].type, 0U);
    QCOMPARE(sway.received[1].payload, QByteArray("[pid=7] move absolute position 1 2"));

    sway.peer->write(encodeMessage(3, R"([{"name":"A"}])") + encodeMessage(kEventBit | 3, R"({"change":"new"})")
        + encodeMessage(0, "not json"));
    QTRY_COMPARE(replies.size(), std::size_t{2});
    QCOMPARE(replies[0]->array().first().toObject().value("name").toString(), QStringLiteral("A"));
    QVERIFY(!replies[1]); // no JSON
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0][0].value<std::uint32_t>(), 3U);
    QVERIFY(!client.hasEnded());
    QCOMPARE(delays.tasks.size(), std::size_t{1});
    QCOMPARE(delays.tasks[0].first, 1000);
}

void TestSwayIpc::conversationCutShort_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("nobody at the path") << QStringLiteral("no sway");
    QTest::newRow("sway closes the socket") << QStringLiteral("closed");
}

// However the conversation ends before its answers, each request made is answered with nothing,
// `ended` comes once, and never before whoever made the client could hear it.
void TestSwayIpc::conversationCutShort()
{
    QFETCH(QString, how);

    FakeSway sway;
    Delays delays;
    const QString path = how == u"no sway" ? sway.folder.filePath(QStringLiteral("elsewhere.sock")) : sway.path();
    SwayIpcClient client(path, {.deadline = 1000, .afterDelay = delays.scheduler(), .replyLimit = 4096});
    QSignalSpy ended(&client, &SwayIpcClient::ended);
    QVERIFY(!client.hasEnded());
    int answered = 0;
    const auto nothing = [&answered](const std::optional<QJsonDocument>& reply) {
        QVERIFY(!reply);
        ++answered;
    };
    client.request(MessageType::getOutputs, {}, nothing);
    client.request(MessageType::getWorkspaces, {}, nothing);
    if (how == u"closed") {
        QTRY_COMPARE(sway.received.size(), std::size_t{2});
        QCOMPARE(answered, 0);
        sway.peer->disconnectFromServer();
    }
    QTRY_VERIFY(client.hasEnded());
    QCOMPARE(answered, 2);
    QCOMPARE(ended.size(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(ended.size(), 1);
}

// A sway whose queue of new connections is full for now: the client tries again shortly, and the
// requests made meanwhile go out once it is in.
void TestSwayIpc::swayBusy()
{
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("sway-ipc.sock")));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const auto* generic = reinterpret_cast<const sockaddr*>(&address);
    QVERIFY(::bind(listener, generic, sizeof address) == 0 && ::listen(listener, 0) == 0);
    // Another client in the one place a backlog of 0 has.
    const int other = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QCOMPARE(::connect(other, generic, sizeof address), 0);

    Delays delays;
    SwayIpcClient client(
        QFile::decodeName(path), {.deadline = 1000, .afterDelay = delays.scheduler(), .replyLimit = 4096});
    client.request(MessageType::getOutputs, {}, [](const std::optional<QJsonDocument>&) {});
    QCOMPARE(delays.tasks.size(), std::size_t{2});
    QCOMPARE(delays.tasks[0].first, 1000);
    QVERIFY2(delays.tasks[1].first > 0 && delays.tasks[1].first <= 100, "soon, and not in the same turn");

    const int taken = ::accept(listener, nullptr, nullptr);
    QVERIFY(taken >= 0);
    delays.tasks[1].second();
    QCoreApplication::processEvents();
    QVERIFY(!client.hasEnded());
    const int ours = ::accept(listener, nullptr, nullptr);
    QVERIFY(ours >= 0);
    const QByteArray expected = encodeMessage(3, {});
    QByteArray sent;
    char bytes[64];
    for (const QDeadlineTimer deadline(10'000); sent.size() < expected.size() && !deadline.hasExpired();) {
        const ssize_t got = ::recv(ours, bytes, sizeof bytes, MSG_DONTWAIT);
        if (got > 0) {
            sent.append(bytes, got);
        } else {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
    }
    QCOMPARE(sent, expected);
    for (const int fd : {ours, taken, other, listener}) {
        ::close(fd);
    }
}

// A sway that never answers: at the deadline every waiting request is answered with nothing,
// and so is a later one, at once.
void TestSwayIpc::deadline()
{
    FakeSway sway;
    Delays delays;
    SwayIpcClient client(sway.path(), {.deadline = 250, .afterDelay = delays.scheduler(), .replyLimit = 4096});
    QSignalSpy ended(&client, &SwayIpcClient::ended);
    int answered = 0;
    client.request(MessageType::getWorkspaces, {}, [&answered](const std::optional<QJsonDocument>& reply) {
        QVERIFY(!reply);
        ++answered;
    });
    QTRY_COMPARE(sway.received.size(), std::size_t{1});
    QCOMPARE(answered, 0);
    QCOMPARE(delays.tasks.at(0).first, 250);
    delays.tasks.at(0).second();
    QCOMPARE(answered, 1);
    QCOMPARE(ended.size(), 1);
    client.request(MessageType::getOutputs, {}, [&answered](const std::optional<QJsonDocument>& reply) {
        QVERIFY(!reply);
        ++answered;
    });
    QCOMPARE(answered, 2);
    // Ended once only.
    delays.tasks.at(0).second();
    QCOMPARE(ended.size(), 1);
}

// A reply longer than the limit ends the conversation at its header; what comes after it is not
// taken for an answer.
void TestSwayIpc::oversizedReply()
{
    FakeSway sway;
    Delays delays;
    SwayIpcClient client(sway.path(), {.deadline = 1000, .afterDelay = delays.scheduler(), .replyLimit = 64});
    std::vector<std::optional<QJsonDocument>> replies;
    const auto keep = [&replies](std::optional<QJsonDocument> reply) { replies.push_back(std::move(reply)); };
    client.request(MessageType::getOutputs, {}, keep);
    client.request(MessageType::getWorkspaces, {}, keep);
    QTRY_COMPARE(sway.received.size(), std::size_t{2});
    sway.peer->write(header("i3-ipc", 65, 3) + QByteArray(65, ' ') + encodeMessage(1, "[]"));
    QTRY_VERIFY(client.hasEnded());
    QCOMPARE(replies.size(), std::size_t{2});
    QVERIFY(!replies[0]);
    QVERIFY(!replies[1]);
}

QTEST_GUILESS_MAIN(TestSwayIpc)
#include "tst_swayipc.moc"
