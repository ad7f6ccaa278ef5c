// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The single instance over a private session bus, between real processes: an owner that leaves or
// hangs, a name held by another, and a primary that answers only its own user's callers and no
// actions. What it shares with the socket is in tst_singleinstance.

#include "ProbeLaunch.h"
#include "platform/instance/SingleInstance.h"
#include "support/ChildProcess.h"
#include "support/FakeServices.h"
#include "support/PrivateBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using solvane::platform::InstanceEnvironment;
using solvane::platform::SingleInstance;
using solvane::test::child;
using solvane::test::FakeScheduler;
using solvane::test::kPromptly;
using solvane::test::LaunchBus;
using solvane::test::PrivateBus;
using solvane::test::ProbeLaunch;
using solvane::test::pythonAsNobody;
using solvane::test::startPrimary;
using solvane::test::stop;
using solvane::test::withTokens;

namespace {

const QString kAppId = QStringLiteral("org.solvane.Solvane");
const QString kPath = QStringLiteral("/org/solvane/Solvane");
const QString kInterface = QStringLiteral("org.freedesktop.Application");

/// A session bus that lets anyone connect, without a way to tell who: over TCP, anonymously.
const char* const kAnonymousBusConfig = R"(<busconfig>
  <type>session</type>
  <listen>tcp:host=127.0.0.1,bind=127.0.0.1,port=0</listen>
  <auth>ANONYMOUS</auth>
  <allow_anonymous/>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

/// A session bus in `%1` that every user may connect to, each known by their uid.
const char* const kEveryUserBusConfig = R"(<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

/// Calls Activate as another process would, printing the D-Bus error's name or "activated".
const char* const kActivateScript = R"(import sys, dbus
bus = dbus.bus.BusConnection(sys.argv[1])
try:
    bus.call_blocking('org.solvane.Solvane', '/org/solvane/Solvane', 'org.freedesktop.Application',
                      'Activate', 'a{sv}', [{'activation-token': 'intruder'}])
    print('activated')
except dbus.exceptions.DBusException as error:
    print(error.get_dbus_name())
)";

/// Owns the name and serves Activate, but exits on the call ("exit") or never answers it ("hang").
/// Prints "ready" once it owns the name.
const char* const kOwnerOnItsWayScript = R"(import os, sys, dbus, dbus.service, dbus.mainloop.glib
from gi.repository import GLib
dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.bus.BusConnection(sys.argv[1])
mode = sys.argv[2]

class Application(dbus.service.Object):
    @dbus.service.method('org.freedesktop.Application', in_signature='a{sv}', async_callbacks=('reply', 'error'))
    def Activate(self, platform_data, reply, error):
        if mode == 'exit':
            os._exit(0)

application = Application(bus, '/org/solvane/Solvane')
bus.request_name('org.solvane.Solvane', dbus.bus.NAME_FLAG_DO_NOT_QUEUE)
print('ready', flush=True)
GLib.MainLoop().run()
)";

} // namespace

class TestSingleInstanceBus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void ownerOnItsWay_data();
    void ownerOnItsWay();
    void callsFromOutside_data();
    void callsFromOutside();
    void nameHeldByAStranger();
    void callerTheBusCannotName();
    void callerOfAnotherUser();

private:
    /// A launch's environment on `address` (the test's bus unless given) with these tokens.
    [[nodiscard]] QProcessEnvironment launchEnvironment(
        const QString& activationToken = {}, const QString& startupId = {}, const QString& address = {}) const;

    LaunchBus m_bus;
    QTemporaryDir m_runtime;
};

void TestSingleInstanceBus::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    const QString error = m_bus.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestSingleInstanceBus::cleanup()
{
    // Each test starts with the name free; launches that a test left running end with it.
    QTRY_VERIFY_WITH_TIMEOUT(!m_bus.holds(kAppId), kPromptly);
}

QProcessEnvironment TestSingleInstanceBus::launchEnvironment(
    const QString& activationToken, const QString& startupId, const QString& address) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address.isEmpty() ? m_bus.address() : address);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    return withTokens(environment, activationToken, startupId);
}

void TestSingleInstanceBus::ownerOnItsWay_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("replyTimeout"); // ms
    QTest::addColumn<SingleInstance::Role>("role");

    // Answered by the daemon: the owner left without replying. The name is free to take now.
    QTest::newRow("exits on the call") << QStringLiteral("exit") << kPromptly << SingleInstance::Role::primary;
    QTest::newRow("never answers") << QStringLiteral("hang") << 300 << SingleInstance::Role::unavailable;
}

void TestSingleInstanceBus::ownerOnItsWay()
{
    QFETCH(QString, mode);
    QFETCH(int, replyTimeout);
    QFETCH(SingleInstance::Role, role);

    auto owner = child(QStringLiteral(SOLVANE_PYTHON3),
        {QStringLiteral("-c"), QString::fromLatin1(kOwnerOnItsWayScript), m_bus.address(), mode});
    owner->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    owner->start();
    QTRY_VERIFY_WITH_TIMEOUT(owner->canReadLine() || owner->state() == QProcess::NotRunning, kPromptly);
    QCOMPARE(owner->readLine().trimmed(), QByteArray("ready"));

    // In this process: the owner is another, so nothing here needs to answer while the claim blocks.
    const QString claimant = QStringLiteral("solvane-test-claimant");
    {
        // Times only the socket's connections, which a claim on the bus has none of.
        FakeScheduler scheduler;
        SingleInstance instance(kAppId, QDBusConnection::connectToBus(m_bus.address(), claimant), InstanceEnvironment(),
            scheduler, {.reply = std::chrono::milliseconds(replyTimeout), .startup = {}});
        QSignalSpy activations(&instance, &SingleInstance::activateRequested);
        QCOMPARE(instance.claim(), role);
        if (role == SingleInstance::Role::primary) {
            ProbeLaunch later(launchEnvironment(QStringLiteral("taken over")));
            QVERIFY(activations.wait(kPromptly));
            QCOMPARE(activations.constFirst().constFirst().toString(), QStringLiteral("taken over"));
            QVERIFY(later.finishedWell(kPromptly));
            QCOMPARE(later.role(), QStringLiteral("secondary"));
        }
    }
    QDBusConnection::disconnectFromBus(claimant);
    stop(owner);
}

void TestSingleInstanceBus::callsFromOutside_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("activations");

    const auto data = [](const QString& key, const QVariant& value) { return QVariantMap{{key, value}}; };
    const QString token = QStringLiteral("activation-token");
    const QString startupId = QStringLiteral("desktop-startup-id");

    QTest::newRow("Open, as Activate") << QStringLiteral(
        "Open") << QVariantList{QStringList{QStringLiteral("file:///tmp/x")}, data(token, QStringLiteral("o-1"))}
                                       << QString() << QStringList{QStringLiteral("o-1")};
    QTest::newRow("no platform data") << QStringLiteral("Activate") << QVariantList{QVariantMap()} << QString()
                                      << QStringList{QString()};
    QVariantMap mistyped = data(token, 7);
    mistyped.insert(startupId, QStringLiteral("s-1"));
    QTest::newRow("a token that is no string")
        << QStringLiteral("Activate") << QVariantList{mistyped} << QString() << QStringList{QStringLiteral("s-1")};
    QTest::newRow("an action") << QStringLiteral("ActivateAction")
                               << QVariantList{QStringLiteral("quit"), QVariantList(), QVariantMap()}
                               << QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs") << QStringList();
    QTest::newRow("Activate of the wrong signature")
        << QStringLiteral("Activate") << QVariantList{QStringLiteral("token")}
        << QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod") << QStringList();
}

void TestSingleInstanceBus::callsFromOutside()
{
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, error);
    QFETCH(QStringList, activations);

    std::unique_ptr<ProbeLaunch> primary;
    startPrimary(primary, launchEnvironment());
    QDBusMessage call = QDBusMessage::createMethodCall(kAppId, kPath, kInterface, method);
    call.setArguments(arguments);
    const QDBusMessage reply = m_bus.connection().call(call, QDBus::Block, kPromptly);
    QCOMPARE(reply.errorName(), error);
    QVERIFY(primary->quit(kPromptly));
    QCOMPARE(primary->activations(), activations);
}

void TestSingleInstanceBus::nameHeldByAStranger()
{
    // Holds the name and serves no application: the launch must neither wait for it nor claim that
    // it opened anything.
    QVERIFY(m_bus.connection().registerService(kAppId));
    ProbeLaunch launch(launchEnvironment(QStringLiteral("lost")));
    QVERIFY(launch.finishedWell(kPromptly));
    QCOMPARE(launch.lines(), QStringList{QStringLiteral("unavailable")});
    QVERIFY(m_bus.connection().unregisterService(kAppId));
}

void TestSingleInstanceBus::callerTheBusCannotName()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    PrivateBus anonymous;
    const QString error = anonymous.startWithConfig(folder.path(), kAnonymousBusConfig);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    std::unique_ptr<ProbeLaunch> primary;
    startPrimary(primary, launchEnvironment({}, {}, anonymous.address()));
    ProbeLaunch later(launchEnvironment(QStringLiteral("nameless"), {}, anonymous.address()));
    QVERIFY(later.finishedWell(kPromptly));
    QCOMPARE(later.lines(), QStringList{QStringLiteral("unavailable")});
    QVERIFY(primary->quit(kPromptly));
    QCOMPARE(primary->activations(), QStringList());
}

void TestSingleInstanceBus::callerOfAnotherUser()
{
    if (::geteuid() != 0) {
        QSKIP("only root can run a caller as another user");
    }
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Open to the other user, who must reach the bus's socket in it.
    QVERIFY(::chmod(QFile::encodeName(folder.path()).constData(), 0755) == 0);
    PrivateBus shared;
    const QString error
        = shared.startWithConfig(folder.path(), QString::fromLatin1(kEveryUserBusConfig).arg(folder.path()).toUtf8());
    QVERIFY2(error.isEmpty(), qPrintable(error));

    std::unique_ptr<ProbeLaunch> primary;
    startPrimary(primary, launchEnvironment({}, {}, shared.address()));
    QCOMPARE(pythonAsNobody(QString::fromLatin1(kActivateScript), {shared.address()}),
        QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
    QVERIFY(primary->quit(kPromptly));
    QCOMPARE(primary->activations(), QStringList());
}

QTEST_GUILESS_MAIN(TestSingleInstanceBus)
#include "tst_singleinstance_bus.moc"
