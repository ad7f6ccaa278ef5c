// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// Launch at login through the desktop's Background portal, as inside a Flatpak sandbox, against a
// mock portal (python3-dbusmock) on a private session bus: the request's arguments, the answers of
// its Response signal (granted, refused, failed, on the documented request path and on another
// one), their memory across starts, a request overtaken by the next, and no portal at all. Also
// the choice between the portal and the XDG Autostart entry by the sandbox's info file.

#include "platform/login/LoginItemsForSession.h"
#include "support/PrivateBus.h"
#include "support/Timeouts.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

using solvane::core::LoginItemStatus;
using solvane::platform::BackgroundPortalLoginItems;
using solvane::platform::BackgroundPortalSetup;
using solvane::test::kPromptly;
using solvane::test::PrivateBus;

namespace {
const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kBackground = QStringLiteral("org.freedesktop.portal.Background");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kMock = QStringLiteral("org.freedesktop.DBus.Mock");
const QString kConnectionName = QStringLiteral("solvane-test-portal");

/// One RequestBackground call as the mock logged it.
struct Request {
    QString parentWindow;
    QVariantMap options;
};

/// What the service's settled handler heard.
struct Heard {
    int count = 0;
    std::optional<solvane::core::LoginItemFailure> error;
};
} // namespace

class TestBackgroundPortal : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void chosenBySandboxInfo();
    void requestArguments();
    void answers_data();
    void answers();
    void overtakenRequest();
    void withoutPortal();

private:
    /// The mock's RequestBackground: a request object at the documented path (the caller's unique
    /// name, then the token) or, as older portals do, at another one.
    void mockRequests(bool documentedPath);
    [[nodiscard]] QString mockCall(const QString& path, const QString& method, const QVariantList& arguments) const;
    [[nodiscard]] QList<Request> requests() const;
    /// Waits for request number `count` (from 1) to reach the mock, and returns its object path.
    QString awaitRequest(int count);
    /// Whether someone on the bus has a rule for signals from `path` (the bus daemon's statistics).
    [[nodiscard]] bool heardAt(const QString& path) const;
    /// Emits the request's Response, once the service listens there unless `anyway`.
    void respond(const QString& path, uint response, const QVariantMap& results, bool anyway = false);
    [[nodiscard]] std::unique_ptr<BackgroundPortalLoginItems> service(Heard& heard, const QDBusConnection& bus);

    PrivateBus m_bus;
    QDBusConnection m_connection{QString()};
    QTemporaryDir m_dir;
    QString m_stateFile;
    QString m_documentedPrefix;
    bool m_documentedPath = true;
};

void TestBackgroundPortal::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString error = m_bus.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_connection = QDBusConnection::connectToBus(m_bus.address(), kConnectionName);
    QVERIFY2(m_connection.isConnected(), qPrintable(m_connection.lastError().message()));
    error = m_bus.startMock({QStringLiteral("--session"), kPortal, kPortalPath, kBackground}, kPortal, m_connection);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QString sender = m_connection.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    m_documentedPrefix = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/").arg(sender);
}

void TestBackgroundPortal::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(kConnectionName);
    m_bus.stopAll();
}

void TestBackgroundPortal::init()
{
    m_stateFile = m_dir.filePath(QStringLiteral("state/solvane/launch-at-login"));
    QFile::remove(m_stateFile);
    QCOMPARE(mockCall(kPortalPath, QStringLiteral("ClearCalls"), {}), QString());
    mockRequests(true);
}

void TestBackgroundPortal::mockRequests(bool documentedPath)
{
    m_documentedPath = documentedPath;
    const QString prefix
        = documentedPath ? m_documentedPrefix : QStringLiteral("/org/freedesktop/portal/desktop/request/older/");
    const QString code = QStringLiteral("path = '%1' + args[1]['handle_token']\n"
                                        "self.AddObject(path, 'org.freedesktop.portal.Request', {}, [])\n"
                                        "ret = dbus.ObjectPath(path)\n")
                             .arg(prefix);
    QCOMPARE(
        mockCall(kPortalPath, QStringLiteral("AddMethod"),
            {kBackground, QStringLiteral("RequestBackground"), QStringLiteral("sa{sv}"), QStringLiteral("o"), code}),
        QString());
}

QString TestBackgroundPortal::mockCall(const QString& path, const QString& method, const QVariantList& arguments) const
{
    QDBusMessage message = QDBusMessage::createMethodCall(kPortal, path, kMock, method);
    message.setArguments(arguments);
    const QDBusMessage reply = m_connection.call(message, QDBus::Block, kPromptly);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        return reply.errorName() + QStringLiteral(": ") + reply.errorMessage();
    }
    return {};
}

QList<Request> TestBackgroundPortal::requests() const
{
    QDBusMessage message
        = QDBusMessage::createMethodCall(kPortal, kPortalPath, kMock, QStringLiteral("GetMethodCalls"));
    message << QStringLiteral("RequestBackground");
    const QDBusMessage reply = m_connection.call(message, QDBus::Block, kPromptly);
    QList<Request> found;
    if (reply.type() != QDBusMessage::ReplyMessage) {
        return found;
    }
    // a(tav): the time of each call and its arguments.
    const auto calls = reply.arguments().at(0).value<QDBusArgument>();
    calls.beginArray();
    while (!calls.atEnd()) {
        calls.beginStructure();
        qulonglong time = 0;
        QVariantList arguments;
        calls >> time >> arguments;
        calls.endStructure();
        if (arguments.size() == 2) {
            found.append({arguments.at(0).toString(), qdbus_cast<QVariantMap>(arguments.at(1))});
        }
    }
    calls.endArray();
    return found;
}

QString TestBackgroundPortal::awaitRequest(int count)
{
    QList<Request> made;
    if (!QTest::qWaitFor([&] { return (made = requests()).size() >= count; }, kPromptly)) {
        return {};
    }
    const QString prefix
        = m_documentedPath ? m_documentedPrefix : QStringLiteral("/org/freedesktop/portal/desktop/request/older/");
    return prefix + made.at(count - 1).options.value(QStringLiteral("handle_token")).toString();
}

bool TestBackgroundPortal::heardAt(const QString& path) const
{
    QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus.Debug.Stats"),
        QStringLiteral("GetAllMatchRules"));
    const QDBusMessage reply = m_connection.call(message, QDBus::Block, kPromptly);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        return false;
    }
    const auto rules = qdbus_cast<QMap<QString, QStringList>>(reply.arguments().at(0));
    const QString wanted = QStringLiteral("path='%1'").arg(path);
    return std::any_of(rules.cbegin(), rules.cend(),
        [&](const QStringList& own) { return own.join(QLatin1Char(' ')).contains(wanted); });
}

void TestBackgroundPortal::respond(const QString& path, uint response, const QVariantMap& results, bool anyway)
{
    // The bus routes the signal only to those with a rule for it: once the service has one (for an
    // older portal's path, after the call's reply), as a dialog's answer comes later.
    QVERIFY(anyway || QTest::qWaitFor([&] { return heardAt(path); }, kPromptly));
    const QVariantList arguments{
        QVariant::fromValue(QDBusVariant(response)), QVariant::fromValue(QDBusVariant(results))};
    QCOMPARE(mockCall(path, QStringLiteral("EmitSignal"),
                 {kRequest, QStringLiteral("Response"), QStringLiteral("ua{sv}"), QVariant::fromValue(arguments)}),
        QString());
}

std::unique_ptr<BackgroundPortalLoginItems> TestBackgroundPortal::service(Heard& heard, const QDBusConnection& bus)
{
    BackgroundPortalSetup setup;
    setup.bus = [bus] { return bus; };
    setup.stateFile = m_stateFile.toStdString();
    auto items = std::make_unique<BackgroundPortalLoginItems>(std::move(setup));
    items->setSettledHandler([&heard](const std::optional<solvane::core::LoginItemFailure>& error) {
        ++heard.count;
        heard.error = error;
    });
    return items;
}

void TestBackgroundPortal::chosenBySandboxInfo()
{
    const QString info = m_dir.filePath(QStringLiteral("flatpak-info"));
    for (const bool sandboxed : {false, true}) {
        if (sandboxed) {
            QFile file(info);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Application]\nname=org.solvane.Solvane\n");
        }
        solvane::platform::AutostartSetup autostart;
        autostart.folder = m_dir.filePath(QStringLiteral("autostart")).toStdString();
        BackgroundPortalSetup portal;
        // Choosing touches no bus.
        portal.bus = [] { return QDBusConnection(QStringLiteral("never used")); };
        const auto items
            = solvane::platform::loginItemsForSession(info.toStdString(), std::move(autostart), std::move(portal));
        QCOMPARE(dynamic_cast<BackgroundPortalLoginItems*>(items.get()) != nullptr, sandboxed);
        QCOMPARE(dynamic_cast<solvane::platform::AutostartLoginItems*>(items.get()) != nullptr, !sandboxed);
    }
}

void TestBackgroundPortal::requestArguments()
{
    Heard heard;
    const auto items = service(heard, m_connection);
    QCOMPARE(items->status(), LoginItemStatus::notRegistered);
    // The call returns at once; the switch shows what was asked while the answer is awaited.
    QCOMPARE(items->registerItem(), std::nullopt);
    QCOMPARE(items->status(), LoginItemStatus::enabled);
    QVERIFY(!awaitRequest(1).isEmpty());
    const Request made = requests().at(0);
    QCOMPARE(made.parentWindow, QString());
    QCOMPARE(made.options.value(QStringLiteral("autostart")), QVariant(true));
    QCOMPARE(made.options.value(QStringLiteral("commandline")).toStringList(), QStringList{QStringLiteral("solvane")});
    QVERIFY(!made.options.value(QStringLiteral("reason")).toString().isEmpty());
    // A token the portal may use in an object path: letters, digits and '_' only.
    QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9_]+$"))
                .match(made.options.value(QStringLiteral("handle_token")).toString())
                .hasMatch());
    QCOMPARE(heard.count, 0);

    QVERIFY(items->unregisterItem() == std::nullopt);
    QVERIFY(!awaitRequest(2).isEmpty());
    QCOMPARE(requests().at(1).options.value(QStringLiteral("autostart")), QVariant(false));
    QCOMPARE(items->status(), LoginItemStatus::notRegistered);
}

void TestBackgroundPortal::answers_data()
{
    QTest::addColumn<bool>("enabledBefore");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<bool>("documentedPath");
    QTest::addColumn<uint>("response");
    QTest::addColumn<QVariantMap>("results");
    QTest::addColumn<LoginItemStatus>("status");
    QTest::addColumn<bool>("refused");

    using S = LoginItemStatus;
    const QVariantMap granted{{QStringLiteral("background"), true}, {QStringLiteral("autostart"), true}};
    const QVariantMap withoutAutostart{{QStringLiteral("background"), true}, {QStringLiteral("autostart"), false}};
    QTest::newRow("granted") << false << true << true << 0U << granted << S::enabled << false;
    QTest::newRow("granted, older portal's path") << false << true << false << 0U << granted << S::enabled << false;
    QTest::newRow("the user said no") << false << true << true << 1U << QVariantMap() << S::notRegistered << true;
    QTest::newRow("done, but without autostart")
        << false << true << true << 0U << withoutAutostart << S::notRegistered << true;
    QTest::newRow("the portal failed") << false << true << true << 2U << QVariantMap() << S::notRegistered << true;
    QTest::newRow("switched off") << true << false << true << 0U << withoutAutostart << S::notRegistered << false;
    QTest::newRow("switching off refused") << true << false << true << 1U << QVariantMap() << S::enabled << true;
}

void TestBackgroundPortal::answers()
{
    QFETCH(bool, enabledBefore);
    QFETCH(bool, enable);
    QFETCH(bool, documentedPath);
    QFETCH(uint, response);
    QFETCH(QVariantMap, results);
    QFETCH(LoginItemStatus, status);
    QFETCH(bool, refused);
    mockRequests(documentedPath);
    if (enabledBefore) {
        // As a granted request left it at the last start.
        QDir().mkpath(QFileInfo(m_stateFile).path());
        QFile file(m_stateFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("enabled\n");
    }
    Heard heard;
    auto items = service(heard, m_connection);
    QCOMPARE(items->status(), enabledBefore ? LoginItemStatus::enabled : LoginItemStatus::notRegistered);

    QVERIFY(enable ? items->registerItem() == std::nullopt : items->unregisterItem() == std::nullopt);
    const QString path = awaitRequest(1);
    QVERIFY(!path.isEmpty());
    // Nothing settles before the portal answers, as a dialog's answer would come.
    QCOMPARE(heard.count, 0);
    respond(path, response, results);
    QVERIFY(QTest::qWaitFor([&] { return heard.count > 0; }, kPromptly));
    QCOMPARE(heard.count, 1);
    QCOMPARE(items->status(), status);
    QCOMPARE(heard.error.has_value(), refused);
    if (refused) {
        // A sentence for the alert, naming what was refused.
        QCOMPARE(heard.error->kind, solvane::core::LoginItemFailure::Kind::unspecified);
        QVERIFY2(QString::fromStdString(heard.error->systemText).contains(QStringLiteral("Solvane")),
            heard.error->systemText.c_str());
    }

    // Remembered for the next start, which has no portal question to ask.
    items.reset();
    Heard again;
    QCOMPARE(service(again, m_connection)->status(), status);
    QCOMPARE(QFile::exists(m_stateFile), status == LoginItemStatus::enabled);
}

void TestBackgroundPortal::overtakenRequest()
{
    // Switched on and at once off again: only the second request's answer counts.
    Heard heard;
    const auto items = service(heard, m_connection);
    QVERIFY(items->registerItem() == std::nullopt);
    const QString first = awaitRequest(1);
    QVERIFY(items->unregisterItem() == std::nullopt);
    const QString second = awaitRequest(2);
    QVERIFY(!first.isEmpty() && !second.isEmpty() && first != second);
    // The first one's answer goes unheard: the service no longer listens there.
    QVERIFY(!heardAt(first));
    respond(first, 0, {{QStringLiteral("autostart"), true}}, true);
    respond(second, 0, {{QStringLiteral("autostart"), false}});
    QVERIFY(QTest::qWaitFor([&] { return heard.count > 0; }, kPromptly));
    QCOMPARE(heard.count, 1);
    QCOMPARE(heard.error, std::nullopt);
    QCOMPARE(items->status(), LoginItemStatus::notRegistered);
}

void TestBackgroundPortal::withoutPortal()
{
    // A bus on which no portal runs: the request settles at once as a refusal, nothing blocks.
    PrivateBus empty;
    const QString error = empty.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString name = QStringLiteral("solvane-test-no-portal");
    {
        const QDBusConnection bus = QDBusConnection::connectToBus(empty.address(), name);
        QVERIFY(bus.isConnected());
        Heard heard;
        const auto items = service(heard, bus);
        QVERIFY(items->registerItem() == std::nullopt);
        QVERIFY(QTest::qWaitFor([&] { return heard.count > 0; }, kPromptly));
        QVERIFY(heard.error.has_value());
        QVERIFY2(QString::fromStdString(heard.error->systemText).contains(QStringLiteral("portal")),
            heard.error->systemText.c_str());
        QCOMPARE(items->status(), LoginItemStatus::notRegistered);
    }
    QDBusConnection::disconnectFromBus(name);
}

QTEST_GUILESS_MAIN(TestBackgroundPortal)
#include "tst_backgroundportal.moc"
