// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The notification client against python-dbusmock's notification server on a private session bus:
// no server (reported once, nothing waits), a server without actions (none offered), then one with
// them appearing in its place (asked afresh: the default action offered), replaces_id, the default
// action of ours and of someone else's, and a closed notification forgotten.

#include "platform/notifications/NotificationClient.h"
#include "support/PrivateBus.h"
#include "support/Timeouts.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using solvane::platform::NotificationClient;
using solvane::test::kPromptly;
using solvane::test::PrivateBus;

namespace {
/// A session bus in `%1` that starts no service of its own: this system's notification servers,
/// which would answer to our name from their service files, stay out of it.
const char* const kBusConfig = R"(<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";
const QString kServer = QString::fromLatin1(NotificationClient::kService);
const QString kPath = QString::fromLatin1(NotificationClient::kPath);
const QString kMock = QStringLiteral("org.freedesktop.DBus.Mock");

/// One Notify call as the mock logged it.
struct NotifyCall {
    quint32 replaces = 0;
    QString summary;
    QStringList actions;
    QVariantMap hints;
};
} // namespace

class TestNotificationClient : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void withoutAServer();
    void serversOneAfterAnother();

private:
    void startServer(const QString& capabilities);
    [[nodiscard]] QList<NotifyCall> notifyCalls();
    void emitFromServer(const QString& name, const QString& signature, const QVariantList& arguments);

    QTemporaryDir m_folder;
    PrivateBus m_bus;
    QDBusConnection m_connection{QString()};
    QStringList m_reports;
    std::unique_ptr<NotificationClient> m_client;
};

void TestNotificationClient::initTestCase()
{
    QVERIFY(m_folder.isValid());
    const QString error
        = m_bus.startWithConfig(m_folder.path(), QString::fromLatin1(kBusConfig).arg(m_folder.path()).toUtf8());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_connection = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("solvane-test-session"));
    QVERIFY2(m_connection.isConnected(), qPrintable(m_connection.lastError().message()));
    m_client = std::make_unique<NotificationClient>(m_connection,
        NotificationClient::Options{.appName = QStringLiteral("Solvane"),
            .icon = QStringLiteral("org.solvane.Solvane"),
            .desktopEntry = QStringLiteral("org.solvane.Solvane"),
            .actionLabel = QStringLiteral("Open Solvane"),
            .report = [this](const QString& reason) { m_reports << reason; }});
}

void TestNotificationClient::cleanupTestCase()
{
    m_client.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("solvane-test-session"));
    m_bus.stopAll();
}

void TestNotificationClient::startServer(const QString& capabilities)
{
    const QString error = m_bus.startMock(
        {QStringLiteral("--session"), QStringLiteral("--template"), QStringLiteral("notification_daemon"),
            QStringLiteral("--parameters"), QStringLiteral(R"({"capabilities": "%1"})").arg(capabilities)},
        kServer, m_connection);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

QList<NotifyCall> TestNotificationClient::notifyCalls()
{
    const QDBusMessage reply
        = m_connection.call(QDBusMessage::createMethodCall(kServer, kPath, kMock, QStringLiteral("GetMethodCalls"))
                << QStringLiteral("Notify"),
            QDBus::Block, kPromptly);
    QList<NotifyCall> calls;
    if (reply.type() != QDBusMessage::ReplyMessage) {
        return calls;
    }
    // a(tav): each call's time and arguments.
    const QDBusArgument list = reply.arguments().value(0).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        list.beginStructure();
        quint64 when = 0;
        QVariantList arguments;
        list >> when >> arguments;
        list.endStructure();
        NotifyCall call;
        call.replaces = arguments.value(1).toUInt();
        call.summary = arguments.value(3).toString();
        call.actions = qdbus_cast<QStringList>(arguments.value(5));
        call.hints = qdbus_cast<QVariantMap>(arguments.value(6));
        calls << call;
    }
    list.endArray();
    return calls;
}

void TestNotificationClient::emitFromServer(
    const QString& name, const QString& signature, const QVariantList& arguments)
{
    const QDBusMessage reply
        = m_connection.call(QDBusMessage::createMethodCall(kServer, kPath, kMock, QStringLiteral("EmitSignal"))
                << QString::fromLatin1(NotificationClient::kInterface) << name << signature << QVariant(arguments),
            QDBus::Block, kPromptly);
    QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
}

void TestNotificationClient::withoutAServer()
{
    m_client->show(QStringLiteral("one"), QString());
    m_client->show(QStringLiteral("two"), QString());
    QTRY_COMPARE_WITH_TIMEOUT(m_reports.size(), 1, kPromptly);
    // Both tried; the second failure is not said again.
    QTest::qWait(50);
    QCOMPARE(m_reports.size(), 1);
    QCOMPARE(m_client->currentId(), 0U);
}

void TestNotificationClient::serversOneAfterAnother()
{
    startServer(QStringLiteral("body"));
    m_client->show(QStringLiteral("Half of today is gone"), QStringLiteral("12 hours left"));
    QTRY_COMPARE_WITH_TIMEOUT(notifyCalls().size(), 1, kPromptly);
    QTRY_VERIFY_WITH_TIMEOUT(m_client->currentId() != 0, kPromptly);
    const NotifyCall first = notifyCalls().at(0);
    QCOMPARE(first.summary, QStringLiteral("Half of today is gone"));
    QCOMPARE(first.replaces, 0U);
    QCOMPARE(first.actions, QStringList());
    QCOMPARE(first.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("org.solvane.Solvane"));
    QCOMPARE(first.hints.value(QStringLiteral("urgency")).metaType(), QMetaType::fromType<uchar>());
    QCOMPARE(first.hints.value(QStringLiteral("urgency")).value<uchar>(), uchar{0});

    // Replaced, not piled up.
    const quint32 id = m_client->currentId();
    m_client->show(QStringLiteral("Today ends in 15 minutes"), QString());
    QTRY_COMPARE_WITH_TIMEOUT(notifyCalls().size(), 2, kPromptly);
    QCOMPARE(notifyCalls().at(1).replaces, id);

    // Someone else's action, and not the default one: nothing.
    QSignalSpy activated(m_client.get(), &NotificationClient::activated);
    emitFromServer(QStringLiteral("ActionInvoked"), QStringLiteral("us"), {id + 100, QStringLiteral("default")});
    emitFromServer(QStringLiteral("ActionInvoked"), QStringLiteral("us"), {id, QStringLiteral("snooze")});
    emitFromServer(QStringLiteral("ActivationToken"), QStringLiteral("us"), {id, QStringLiteral("token-1")});
    emitFromServer(QStringLiteral("ActionInvoked"), QStringLiteral("us"), {id, QStringLiteral("default")});
    QTRY_COMPARE_WITH_TIMEOUT(activated.size(), 1, kPromptly);
    QCOMPARE(activated.at(0).at(0).toString(), QStringLiteral("token-1"));

    // Closed: its id is no longer ours to replace.
    emitFromServer(QStringLiteral("NotificationClosed"), QStringLiteral("uu"), {id, 2U});
    QTRY_COMPARE_WITH_TIMEOUT(m_client->currentId(), 0U, kPromptly);

    // Another server in its place, with actions: asked afresh, and the default action offered;
    // the ids of the first mean nothing to it.
    m_client->show(QStringLiteral("kept"), QString());
    QTRY_VERIFY_WITH_TIMEOUT(m_client->currentId() != 0, kPromptly);
    m_bus.stopMocks();
    QTRY_VERIFY_WITH_TIMEOUT(!m_connection.interface()->isServiceRegistered(kServer).value(), kPromptly);
    startServer(QStringLiteral("actions body"));
    QTRY_COMPARE_WITH_TIMEOUT(m_client->currentId(), 0U, kPromptly);
    m_client->show(QStringLiteral("Work day ends in 15 minutes"), QString());
    QTRY_COMPARE_WITH_TIMEOUT(notifyCalls().size(), 1, kPromptly);
    QCOMPARE(notifyCalls().at(0).actions, (QStringList{QStringLiteral("default"), QStringLiteral("Open Solvane")}));
    QCOMPARE(notifyCalls().at(0).replaces, 0U);
    // Reported once in all, when there was no server.
    QCOMPARE(m_reports.size(), 1);
}

QTEST_GUILESS_MAIN(TestNotificationClient)
#include "tst_notificationclient.moc"
