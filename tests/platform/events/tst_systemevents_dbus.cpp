// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The system events against mock login and time-date services on a private bus standing in for
// the system bus: each real trigger posts exactly one notification, into the right centre, and
// the look-alikes post none.

#include "SystemEventsFixture.h"
#include "platform/events/SystemEvents.h"
#include "support/PrivateBus.h"
#include "support/Timeouts.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <memory>
#include <unistd.h>

using Fixture = solvane::test::SystemEventsFixture;

namespace {
const QString kLogin = QStringLiteral("org.freedesktop.login1");
const QString kLoginPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");
const QString kTimeDate = QStringLiteral("org.freedesktop.timedate1");
const QString kTimeDatePath = QStringLiteral("/org/freedesktop/timedate1");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kMock = QStringLiteral("org.freedesktop.DBus.Mock");
using solvane::test::kPromptly;

const QString kWoke = QStringLiteral("workspace:WorkspaceDidWake");
const QString kSessionActive = QStringLiteral("workspace:WorkspaceSessionDidBecomeActive");
const QString kZone = QStringLiteral("default:SystemTimeZoneDidChange");

/// Becomes true once the session's lookup has ended, found or not. Hooked before the event loop
/// runs again: the source exists once the system bus has settled, and its lookup is an
/// asynchronous call that cannot end before then.
std::shared_ptr<bool> lookupEnded(const solvane::platform::SystemEvents& events)
{
    auto ended = std::make_shared<bool>(false);
    const auto hook = [&events, ended] {
        QObject::connect(
            events.session(), &solvane::platform::SessionActiveSource::settled, [ended] { *ended = true; });
    };
    if (events.isSystemBusSettled()) {
        hook();
    } else {
        QObject::connect(&events, &solvane::platform::SystemEvents::systemBusSettled, hook);
    }
    return ended;
}

/// Calls a method on the bus; the error, or nothing. `result` receives the first value returned.
QString call(const QString& service, const QString& path, const QString& interface, const QString& method,
    const QVariantList& arguments, QVariant* result = nullptr)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection::systemBus().call(message, QDBus::Block, kPromptly);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        return reply.errorName() + QStringLiteral(": ") + reply.errorMessage();
    }
    if (result != nullptr && !reply.arguments().isEmpty()) {
        *result = reply.arguments().constFirst();
    }
    return {};
}

/// Has a mock object send a signal, as the real service would.
QString emitSignal(const QString& service, const QString& path, const QString& interface, const QString& name,
    const QString& signature, const QVariantList& arguments)
{
    return call(service, path, kMock, QStringLiteral("EmitSignal"), {interface, name, signature, arguments});
}

QString setSessionProperties(const QString& path, const QVariantMap& properties)
{
    return call(kLogin, path, kMock, QStringLiteral("UpdateProperties"), {kSession, properties});
}

/// A new login session of this user, by id; its object path in `path`.
QString addSession(const QString& id, bool active, QString& path)
{
    QVariant result;
    QString error = call(kLogin, kLoginPath, kMock, QStringLiteral("AddSession"),
        {id, QStringLiteral("seat0"), static_cast<quint32>(::getuid()), QStringLiteral("tester"), active}, &result);
    path = result.toString();
    return error;
}
} // namespace

class TestSystemEventsOnBus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void wake();
    void sessionNamedByEnvironment();
    void sessionOfThisProcess();
    void timeZone();

private:
    solvane::test::PrivateBus m_bus;
};

void TestSystemEventsOnBus::initTestCase()
{
    // A bus of our own, used as the system bus by this process (QtDBus reads the address on the
    // first use of the system bus) and by the mocks.
    QString error = m_bus.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_bus.exportAs("DBUS_SYSTEM_BUS_ADDRESS");
    QVERIFY(QDBusConnection::systemBus().isConnected());

    for (const auto& [templateName, name] :
        {std::pair{QStringLiteral("logind"), kLogin}, std::pair{QStringLiteral("timedated"), kTimeDate}}) {
        error = m_bus.startMock({QStringLiteral("--system"), QStringLiteral("--template"), templateName}, name,
            QDBusConnection::systemBus());
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
}

void TestSystemEventsOnBus::cleanupTestCase()
{
    m_bus.stopAll();
}

void TestSystemEventsOnBus::wake()
{
    const Fixture fixture(QString{});
    QTRY_VERIFY(fixture.events->isSystemBusSettled());
    const auto prepareForSleep = [](bool sleeping) {
        return emitSignal(
            kLogin, kLoginPath, kManager, QStringLiteral("PrepareForSleep"), QStringLiteral("b"), {sleeping});
    };

    // Signals from one sender arrive in order: once the wake is heard, so was the sleep before it.
    QCOMPARE(prepareForSleep(true), QString());
    QCOMPARE(prepareForSleep(false), QString());
    QTRY_COMPARE(fixture.recorder.log, QStringList{kWoke});
    // The machine slept through who knows how many midnights.
    QCOMPARE(fixture.dayTimer->arms, 2);
}

void TestSystemEventsOnBus::sessionNamedByEnvironment()
{
    // The mock's login manager knows no session by process id: the one named by XDG_SESSION_ID.
    QString ours;
    QString other;
    QCOMPARE(addSession(QStringLiteral("e1"), false, ours), QString());
    QCOMPARE(addSession(QStringLiteral("e2"), false, other), QString());
    const Fixture fixture(QStringLiteral("e1"));
    const auto ended = lookupEnded(*fixture.events);
    QTRY_VERIFY(*ended);

    const auto active = [](bool value) { return QVariantMap{{QStringLiteral("Active"), value}}; };
    QCOMPARE(setSessionProperties(ours, {{QStringLiteral("IdleHint"), true}}), QString());
    QCOMPARE(setSessionProperties(ours, active(false)), QString());
    QCOMPARE(setSessionProperties(other, active(true)), QString());
    QCOMPARE(setSessionProperties(ours, active(true)), QString());
    QTRY_COMPARE(fixture.recorder.log, QStringList{kSessionActive});

    // Active again while active is no event; active after inactive is.
    QCOMPARE(setSessionProperties(ours, active(true)), QString());
    QCOMPARE(setSessionProperties(ours, {{QStringLiteral("IdleHint"), false}}), QString());
    QCOMPARE(setSessionProperties(ours, active(false)), QString());
    QCOMPARE(setSessionProperties(ours, active(true)), QString());
    QTRY_COMPARE(fixture.recorder.log, (QStringList{kSessionActive, kSessionActive}));
    QCOMPARE(fixture.dayTimer->arms, 3);
    // The other session is not watched: only ours counts.
    QCOMPARE(setSessionProperties(other, active(false)), QString());
    QCOMPARE(setSessionProperties(other, active(true)), QString());
    QCOMPARE(setSessionProperties(ours, active(false)), QString());
    QCOMPARE(setSessionProperties(ours, active(true)), QString());
    QTRY_COMPARE(fixture.recorder.log, (QStringList{kSessionActive, kSessionActive, kSessionActive}));
}

void TestSystemEventsOnBus::sessionOfThisProcess()
{
    // A login manager that knows this process's session is asked first, for our own process id.
    QString byPid;
    QString byName;
    QCOMPARE(addSession(QStringLiteral("p1"), true, byPid), QString());
    QCOMPARE(addSession(QStringLiteral("p2"), false, byName), QString());
    const QString code = QStringLiteral("ret = '%1' if args[0] == %2 else '/org/freedesktop/login1/session/other'")
                             .arg(byPid)
                             .arg(::getpid());
    QCOMPARE(call(kLogin, kLoginPath, kMock, QStringLiteral("AddMethod"),
                 {kManager, QStringLiteral("GetSessionByPID"), QStringLiteral("u"), QStringLiteral("o"), code}),
        QString());

    const Fixture fixture(QStringLiteral("p2"));
    const auto ended = lookupEnded(*fixture.events);
    QTRY_VERIFY(*ended);

    // The session was active from the start: saying so again is no event.
    const auto active = [](bool value) { return QVariantMap{{QStringLiteral("Active"), value}}; };
    QCOMPARE(setSessionProperties(byPid, active(true)), QString());
    QCOMPARE(setSessionProperties(byName, active(true)), QString());
    QCOMPARE(setSessionProperties(byPid, active(false)), QString());
    QCOMPARE(setSessionProperties(byPid, active(true)), QString());
    QTRY_COMPARE(fixture.recorder.log, QStringList{kSessionActive});
    // The session by process id is the one watched, not the one by name: one change of the latter
    // and two of the former give two events, where watching the other would give one.
    QCOMPARE(setSessionProperties(byName, active(false)), QString());
    QCOMPARE(setSessionProperties(byName, active(true)), QString());
    for (int change = 0; change < 2; ++change) {
        QCOMPARE(setSessionProperties(byPid, active(false)), QString());
        QCOMPARE(setSessionProperties(byPid, active(true)), QString());
    }
    QTRY_COMPARE(fixture.recorder.log, (QStringList{kSessionActive, kSessionActive, kSessionActive}));
}

void TestSystemEventsOnBus::timeZone()
{
    const Fixture fixture(QString{});
    QTRY_VERIFY(fixture.events->isSystemBusSettled());
    const auto propertiesChanged
        = [](const QString& interface, const QVariantMap& changed, const QStringList& invalidated) {
              return emitSignal(kTimeDate, kTimeDatePath, kProperties, QStringLiteral("PropertiesChanged"),
                  QStringLiteral("sa{sv}as"), {interface, changed, invalidated});
          };

    // Other properties, and a `Timezone` of another interface, are no zone change.
    QCOMPARE(call(kTimeDate, kTimeDatePath, kTimeDate, QStringLiteral("SetNTP"), {false, false}), QString());
    QCOMPARE(propertiesChanged(
                 QStringLiteral("org.example.Other"), {{QStringLiteral("Timezone"), QStringLiteral("UTC")}}, {}),
        QString());
    QCOMPARE(
        call(kTimeDate, kTimeDatePath, kTimeDate, QStringLiteral("SetTimezone"), {QStringLiteral("Asia/Tokyo"), false}),
        QString());
    QTRY_COMPARE(fixture.recorder.log, QStringList{kZone});

    // Invalidated rather than sent along.
    QCOMPARE(propertiesChanged(kTimeDate, {}, {QStringLiteral("Timezone")}), QString());
    QTRY_COMPARE(fixture.recorder.log, (QStringList{kZone, kZone}));
    QCOMPARE(fixture.dayTimer->arms, 3);
}

QTEST_GUILESS_MAIN(TestSystemEventsOnBus)
#include "tst_systemevents_dbus.moc"
