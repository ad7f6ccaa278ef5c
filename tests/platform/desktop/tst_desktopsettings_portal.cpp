// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The colour scheme and reduced motion from a mock desktop portal on a private session bus: the
// first answers in both shapes that portals give them, the failures that leave the defaults, and
// the changes the portal announces. Also the changes of Xfce's panel settings that a mock xfconfd
// announces.

#include "platform/desktop/DesktopSettings.h"
#include "support/PrivateBus.h"
#include "support/Timeouts.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using solvane::platform::ColorScheme;
using solvane::platform::DesktopSettings;

using solvane::test::PrivateBus;

namespace {
// Service name, object path and interface of the portal. The mock is started under them and the
// settings have to look for it there.
const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
// The interface for steering the mock itself: AddMethod and EmitSignal are called on it, at the
// same object path as the portal's own methods.
const QString kMock = QStringLiteral("org.freedesktop.DBus.Mock");
// The two groups of settings asked for: the colour scheme is in this one, `enable-animations` in
// GNOME's below. readMethod() spells both out again in its Python text, so a change is needed in
// both places.
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kGnome = QStringLiteral("org.gnome.desktop.interface");
// Serves both as the service name and as the interface of xfconfd's signals.
const QString kXfconf = QStringLiteral("org.xfce.Xfconf");
const QString kXfconfPath = QStringLiteral("/org/xfce/Xfconf");
using solvane::test::kPromptly;

/// How the mock portal answers: Python expressions for dbus-python values, `None` for a setting
/// it does not have, `'fail'` for a call that fails outright.
struct PortalAnswers {
    // When false, configure() makes ReadOne raise UnknownMethod, so that only Read can answer.
    bool hasReadOne = true;
    QString colorScheme = QStringLiteral("None");
    QString enableAnimations = QStringLiteral("None");
};

/// The body of a mock Read or ReadOne: the value wrapped in `depth` variants.
QString readMethod(const PortalAnswers& answers, int depth)
{
    // Python that the mock runs on each call, with the group and the key in `args`. A plain str
    // 'fail' raises an error, while a dbus.String, itself a kind of str, goes through as a value.
    // The last line rebuilds the value with its variant level: dbus.UInt32(1) at depth 2 arrives
    // as 1 inside two variants. The two answers are filled in together, then the depth.
    return QStringLiteral(
        "answers = {('org.freedesktop.appearance', 'color-scheme'): %1,\n"
        "           ('org.gnome.desktop.interface', 'enable-animations'): %2}\n"
        "v = answers.get((args[0], args[1]))\n"
        "if v is None:\n"
        "    raise dbus.exceptions.DBusException('Requested setting not found',"
        " name='org.freedesktop.portal.Error.NotFound')\n"
        "if isinstance(v, str) and not isinstance(v, dbus.String) and v == 'fail':\n"
        "    raise dbus.exceptions.DBusException('the portal broke', name='org.freedesktop.DBus.Error.Failed')\n"
        "ret = type(v)(v, variant_level=%3)\n")
        .arg(answers.colorScheme, answers.enableAnimations)
        .arg(depth);
}
} // namespace

// The bus, the connection and the mocks are shared by all tests and stay up between them, so order
// matters: withoutPortal() has to run before the first test that calls configure(). A test that
// reads the portal configures it first and then builds its own DesktopSettings, since the settings
// ask as soon as they are made.
class TestDesktopSettingsPortal : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void withoutPortal();
    void firstAnswers_data();
    void firstAnswers();
    void followsChanges();
    void kdeAndPortalTogether();
    void followsXfcesPanel_data();
    void followsXfcesPanel();

private:
    /// The mock portal, started on first use so that `withoutPortal` sees none.
    void startPortal();
    // Replaces both reading methods of the mock, so no answer of an earlier row survives.
    void configure(const PortalAnswers& answers);
    // Returns an empty string on success, otherwise the error's name and text, so that a QCOMPARE
    // with QString() prints what went wrong.
    QString call(const QString& method, const QVariantList& arguments);
    /// Has the portal announce a new value, as it does on a change.
    void announce(const QString& group, const QString& key, const QVariant& value);

    PrivateBus m_bus;
    // Not connected until initTestCase() puts the private bus's connection here.
    QDBusConnection m_connection{QString()};
    bool m_portalStarted = false;
    QTemporaryDir m_dir;
    /// Absent unless a test writes it.
    QString m_kdeGlobals;
};

void TestDesktopSettingsPortal::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_kdeGlobals = m_dir.filePath(QStringLiteral("kdeglobals"));

    // The helpers of the bus report failure as text; an empty text means that it worked.
    const QString error = m_bus.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A connection under a name of its own, apart from Qt's shared session bus, so the tests never
    // talk to the real desktop.
    m_connection = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("solvane-test-session"));
    QVERIFY2(m_connection.isConnected(), qPrintable(m_connection.lastError().message()));
}

void TestDesktopSettingsPortal::cleanupTestCase()
{
    // Has to be the name given in initTestCase(), as Qt finds connections by name. It is dropped
    // before the bus behind it stops.
    QDBusConnection::disconnectFromBus(QStringLiteral("solvane-test-session"));
    m_bus.stopAll();
}

void TestDesktopSettingsPortal::startPortal()
{
    if (m_portalStarted) {
        return;
    }
    // Set before the outcome is known, so a failed start is not tried again; later tests then fail
    // at their first call to the mock.
    m_portalStarted = true;
    // The list is the mock's command line: which bus, then the service name, the object path and
    // the interface to take on.
    const QString error
        = m_bus.startMock({QStringLiteral("--session"), kPortal, kPortalPath, kSettings}, kPortal, m_connection);
    // A failed check returns from this helper only. The caller goes on and fails in its own
    // checks.
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

QString TestDesktopSettingsPortal::call(const QString& method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kPortal, kPortalPath, kMock, method);
    message.setArguments(arguments);
    // Blocks without running the event loop, so signals sent meanwhile reach the settings only
    // when the test waits. A timeout also comes back as an error message and ends up in the
    // returned text.
    const QDBusMessage reply = m_connection.call(message, QDBus::Block, kPromptly);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        return reply.errorName() + QStringLiteral(": ") + reply.errorMessage();
    }
    return {};
}

void TestDesktopSettingsPortal::configure(const PortalAnswers& answers)
{
    startPortal();
    // D-Bus signatures: two strings in, the group and the key, and one variant out.
    const QString sig = QStringLiteral("ss");
    const QString out = QStringLiteral("v");
    // Portals before ReadOne wrap Read's value in a second variant; later ones keep Read so.
    QCOMPARE(call(QStringLiteral("AddMethod"), {kSettings, QStringLiteral("Read"), sig, out, readMethod(answers, 2)}),
        QString());
    // ReadOne is defined even when it should be missing: the mock outlives the row, and a ReadOne
    // from an earlier one would go on answering.
    const QString readOne = answers.hasReadOne ? readMethod(answers, 1)
                                               : QStringLiteral("raise dbus.exceptions.DBusException('No such method',"
                                                                " name='org.freedesktop.DBus.Error.UnknownMethod')");
    QCOMPARE(call(QStringLiteral("AddMethod"), {kSettings, QStringLiteral("ReadOne"), sig, out, readOne}), QString());
}

void TestDesktopSettingsPortal::announce(const QString& group, const QString& key, const QVariant& value)
{
    // Returns once the mock has taken the order, not once the settings have heard the signal, so
    // callers wait for the effect. The value is sent as the variant `v` of the signature.
    QCOMPARE(call(QStringLiteral("EmitSignal"),
                 {kSettings, QStringLiteral("SettingChanged"), QStringLiteral("ssv"), QVariantList{group, key, value}}),
        QString());
}

void TestDesktopSettingsPortal::init()
{
    // A refused subscription hears no change at all, which the tests below would see only where
    // nothing in the process happened to make the signal's argument types known first.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("cannot follow")));
}

void TestDesktopSettingsPortal::withoutPortal()
{
    // Guards the order of the tests: with a mock already running, the rest would not test a
    // missing portal.
    QVERIFY(!m_connection.interface()->isServiceRegistered(kPortal).value());
    DesktopSettings settings(m_connection, m_kdeGlobals);
    QSignalSpy schemeChanged(&settings, &DesktopSettings::colorSchemeChanged);
    QSignalSpy motionChanged(&settings, &DesktopSettings::reduceMotionChanged);
    QSignalSpy settled(&settings, &DesktopSettings::settled);
    // Nothing waits for the answer: it comes after the start.
    QCOMPARE(settled.count(), 0);
    // Waits for a signal still to come: had it been sent from the constructor, before the spy was
    // attached, this would time out.
    QVERIFY(settled.wait(kPromptly));
    QCOMPARE(settings.colorScheme(), ColorScheme::unknown);
    QVERIFY(!settings.reduceMotion());
    // Finding no portal confirms the defaults, and that is no change to announce.
    QCOMPARE(schemeChanged.count(), 0);
    QCOMPARE(motionChanged.count(), 0);
}

void TestDesktopSettingsPortal::firstAnswers_data()
{
    QTest::addColumn<bool>("hasReadOne");
    QTest::addColumn<QString>("colorScheme");
    QTest::addColumn<QString>("enableAnimations");
    QTest::addColumn<ColorScheme>("expectedScheme");
    QTest::addColumn<bool>("expectedReduced");

    // The portal's numbers: 1 prefers dark, 2 prefers light, and 0, used in a row below, has no
    // preference.
    const QString dark = QStringLiteral("dbus.UInt32(1)");
    const QString light = QStringLiteral("dbus.UInt32(2)");
    const QString on = QStringLiteral("dbus.Boolean(True)");
    const QString off = QStringLiteral("dbus.Boolean(False)");
    const QString none = QStringLiteral("None");
    // The inner quotes are part of the Python text: they make it the plain str that the mock's
    // method turns into an error.
    const QString fail = QStringLiteral("'fail'");

    // The same five cases for each shape of answer, which must not make a difference: ten rows,
    // each with the shape in its name.
    for (const bool readOne : {true, false}) {
        const char* shape = readOne ? "ReadOne, one variant" : "Read only, two variants";
        // Returns the row by reference, so that the cells can be streamed into it as with
        // newRow().
        const auto row = [shape](const char* name) -> QTestData& { return QTest::addRow("%s: %s", shape, name); };
        row("dark, animations") << readOne << dark << on << ColorScheme::preferDark << false;
        row("light, no animations") << readOne << light << off << ColorScheme::preferLight << true;
        row("no preference") << readOne << QStringLiteral("dbus.UInt32(0)") << on << ColorScheme::unknown << false;
        row("missing keys") << readOne << none << none << ColorScheme::unknown << false;
        row("portal fails") << readOne << fail << fail << ColorScheme::unknown << false;
    }
    // 3 is no value known here and counts as no preference, while the animations from the same
    // portal still count: one odd answer must not spoil the other.
    QTest::newRow("scheme from a later portal")
        << true << QStringLiteral("dbus.UInt32(3)") << off << ColorScheme::unknown << true;
    // Neither value is converted: the string '1' is not the number 1, and the number 0 is not a
    // false.
    QTest::newRow("wrong types") << true << QStringLiteral("dbus.String('1')") << QStringLiteral("dbus.UInt32(0)")
                                 << ColorScheme::unknown << false;
    // A missing colour scheme must not keep the answer about animations from being used.
    QTest::newRow("one setting missing") << false << none << off << ColorScheme::unknown << true;
}

void TestDesktopSettingsPortal::firstAnswers()
{
    QFETCH(bool, hasReadOne);
    QFETCH(QString, colorScheme);
    QFETCH(QString, enableAnimations);
    QFETCH(ColorScheme, expectedScheme);
    QFETCH(bool, expectedReduced);
    // Has to come before the settings are built, which ask the portal on their own from then on.
    configure({hasReadOne, colorScheme, enableAnimations});

    DesktopSettings settings(m_connection, m_kdeGlobals);
    QSignalSpy schemeChanged(&settings, &DesktopSettings::colorSchemeChanged);
    QSignalSpy motionChanged(&settings, &DesktopSettings::reduceMotionChanged);
    QSignalSpy settled(&settings, &DesktopSettings::settled);
    // After this signal both answers are in, so the checks below need no further waiting.
    QVERIFY(settled.wait(kPromptly));
    QCOMPARE(settings.colorScheme(), expectedScheme);
    QCOMPARE(settings.reduceMotion(), expectedReduced);
    // The defaults held until now: a signal exactly where the answer differs from them.
    QCOMPARE(schemeChanged.count(), expectedScheme == ColorScheme::unknown ? 0 : 1);
    QCOMPARE(motionChanged.count(), expectedReduced ? 1 : 0);
    // Announced once for both settings together, and not again when ReadOne had to be followed by
    // Read.
    QCOMPARE(settled.count(), 1);
}

void TestDesktopSettingsPortal::followsChanges()
{
    configure({false, QStringLiteral("dbus.UInt32(2)"), QStringLiteral("dbus.Boolean(True)")});
    DesktopSettings settings(m_connection, m_kdeGlobals);
    QSignalSpy settled(&settings, &DesktopSettings::settled);
    QVERIFY(settled.wait(kPromptly));
    QCOMPARE(settings.colorScheme(), ColorScheme::preferLight);
    // Attached after the first answers, so the signal for light is not counted and the totals
    // below start at zero.
    QSignalSpy schemeChanged(&settings, &DesktopSettings::colorSchemeChanged);
    QSignalSpy motionChanged(&settings, &DesktopSettings::reduceMotionChanged);

    // The type matters as much as the value: a quint32 travels as the unsigned number that the
    // portal uses, a plain int would not.
    announce(kAppearance, QStringLiteral("color-scheme"), QVariant::fromValue(quint32{1}));
    QTRY_COMPARE_WITH_TIMEOUT(settings.colorScheme(), ColorScheme::preferDark, kPromptly);
    QCOMPARE(schemeChanged.count(), 1);

    // Look-alikes and repeats; signals from one sender arrive in order, so once the last one is
    // heard all of these were.
    announce(kAppearance, QStringLiteral("accent-color"), QVariant::fromValue(quint32{2}));
    // The right key in the wrong group. If the group were ignored, the scheme would turn light
    // here, and `enable-animations` in the next line would reduce motion too early.
    announce(kGnome, QStringLiteral("color-scheme"), QVariant::fromValue(quint32{2}));
    announce(kAppearance, QStringLiteral("enable-animations"), false);
    // Already dark, and animations in the next line are already on: repeats must not be announced
    // again.
    announce(kAppearance, QStringLiteral("color-scheme"), QVariant::fromValue(quint32{1}));
    announce(kGnome, QStringLiteral("enable-animations"), true);
    // The one real change among these, sent last so that waiting for it also covers the five
    // before it.
    announce(kGnome, QStringLiteral("enable-animations"), false);
    QTRY_VERIFY_WITH_TIMEOUT(settings.reduceMotion(), kPromptly);
    QCOMPARE(schemeChanged.count(), 1);
    QCOMPARE(motionChanged.count(), 1);
    QCOMPARE(settings.colorScheme(), ColorScheme::preferDark);

    // Back to no preference, and animations on again.
    announce(kAppearance, QStringLiteral("color-scheme"), QVariant::fromValue(quint32{0}));
    announce(kGnome, QStringLiteral("enable-animations"), true);
    // Animations were announced after the colour scheme, so once they are heard the scheme can be
    // checked without waiting.
    QTRY_VERIFY_WITH_TIMEOUT(!settings.reduceMotion(), kPromptly);
    QCOMPARE(settings.colorScheme(), ColorScheme::unknown);
    QCOMPARE(schemeChanged.count(), 2);
    QCOMPARE(motionChanged.count(), 2);

    // A value wrapped once more than usual is still read.
    announce(kAppearance, QStringLiteral("color-scheme"), QVariant::fromValue(QDBusVariant(quint32{2})));
    QTRY_COMPARE_WITH_TIMEOUT(settings.colorScheme(), ColorScheme::preferLight, kPromptly);
    // Dark, no preference and light make three changes; the repeat of dark in between is not among
    // them.
    QCOMPARE(schemeChanged.count(), 3);
}

void TestDesktopSettingsPortal::kdeAndPortalTogether()
{
    {
        // The file is complete before the settings are built. The block also ends the QSaveFile,
        // leaving nothing open on the path.
        QSaveFile file(m_kdeGlobals);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[KDE]\nAnimationDurationFactor=0\n");
        QVERIFY(file.commit());
    }
    // The portal says that animations are on while the file turns them off, so reduced motion can
    // come only from the file.
    configure({true, QStringLiteral("dbus.UInt32(1)"), QStringLiteral("dbus.Boolean(True)")});
    DesktopSettings settings(m_connection, m_kdeGlobals);
    QSignalSpy motionChanged(&settings, &DesktopSettings::reduceMotionChanged);
    QSignalSpy settled(&settings, &DesktopSettings::settled);
    QVERIFY(settled.wait(kPromptly));
    QVERIFY(settings.reduceMotion());

    // Either source suffices: the portal's changes do not change the outcome.
    announce(kGnome, QStringLiteral("enable-animations"), false);
    announce(kGnome, QStringLiteral("enable-animations"), true);
    // Sent last as the end mark: once the scheme is light, both announcements about animations
    // were heard as well.
    announce(kAppearance, QStringLiteral("color-scheme"), QVariant::fromValue(quint32{2}));
    QTRY_COMPARE_WITH_TIMEOUT(settings.colorScheme(), ColorScheme::preferLight, kPromptly);
    QVERIFY(settings.reduceMotion());
    // The file was read during construction, before the spy was attached, and neither the portal's
    // first answer nor its changes altered the outcome.
    QCOMPARE(motionChanged.count(), 0);
    // With the file gone the portal alone decides, and its last word was animations on. Removing
    // it also restores what the other tests count on, as they all share this path.
    QVERIFY(QFile::remove(m_kdeGlobals));
    QTRY_VERIFY_WITH_TIMEOUT(!settings.reduceMotion(), kPromptly);
    QCOMPARE(motionChanged.count(), 1);
}

void TestDesktopSettingsPortal::followsXfcesPanel_data()
{
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("property");
    // Whether the row's signal should be passed on as panelSettingChanged().
    QTest::addColumn<bool>("told");

    const QString changed = QStringLiteral("PropertyChanged");
    const QString removed = QStringLiteral("PropertyRemoved");
    const QString panel = QStringLiteral("xfce4-panel");
    QTest::newRow("dark mode set") << changed << panel << QStringLiteral("/panels/dark-mode") << true;
    // A reset is a signal of its own in xfconf and carries no value, yet it changes the panel's
    // look as much as a set does.
    QTest::newRow("dark mode reset") << removed << panel << QStringLiteral("/panels/dark-mode") << true;
    QTest::newRow("a panel's background")
        << changed << panel << QStringLiteral("/panels/panel-1/background-rgba") << true;
    // The bare `/panels` counts as well as what lies below it, so a test for the prefix `/panels/`
    // alone would miss this row.
    QTest::newRow("the list of panels") << changed << panel << QStringLiteral("/panels") << true;
    QTest::newRow("a plugin's setting") << changed << panel << QStringLiteral("/plugins/plugin-5/digital-format")
                                        << false;
    // Begins with the same letters but is another branch: after `/panels` the path has to end or
    // go on with a slash.
    QTest::newRow("a look-alike property") << changed << panel << QStringLiteral("/panelsx/dark-mode") << false;
    QTest::newRow("another channel") << changed << QStringLiteral("xsettings") << QStringLiteral("/Net/ThemeName")
                                     << false;
}

void TestDesktopSettingsPortal::followsXfcesPanel()
{
    QFETCH(QString, signal);
    QFETCH(QString, channel);
    QFETCH(QString, property);
    QFETCH(bool, told);
    // The function runs once per row, while the mock stays on the bus, so it is started for the
    // first row only.
    if (!m_connection.interface()->isServiceRegistered(kXfconf).value()) {
        const QString error
            = m_bus.startMock({QStringLiteral("--session"), kXfconf, kXfconfPath, kXfconf}, kXfconf, m_connection);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    DesktopSettings settings(m_connection, m_kdeGlobals);
    QSignalSpy panelChanged(&settings, &DesktopSettings::panelSettingChanged);

    const auto emitFromXfconf = [this](const QString& name, const QVariantList& arguments) {
        QDBusMessage message
            = QDBusMessage::createMethodCall(kXfconf, kXfconfPath, kMock, QStringLiteral("EmitSignal"));
        // The signature has to fit the arguments: PropertyChanged carries channel, property and
        // value, the other signal just the first two. The list is wrapped in a QVariant so that it
        // stays one argument of EmitSignal.
        message.setArguments({kXfconf, name, name == u"PropertyChanged" ? QStringLiteral("ssv") : QStringLiteral("ss"),
            QVariant(arguments)});
        const QDBusMessage reply = m_connection.call(message, QDBus::Block, kPromptly);
        // Inside the lambda a failed check leaves only the lambda, though the test is still marked
        // as failed.
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    };
    QVariantList arguments{channel, property};
    // Only PropertyChanged has a value to add; a third argument would not fit PropertyRemoved's
    // signature.
    if (signal == u"PropertyChanged") {
        arguments.append(QVariant::fromValue(QDBusVariant(false)));
    }
    emitFromXfconf(signal, arguments);
    // Signals from one sender arrive in order: once this one is heard, so was the row's.
    emitFromXfconf(QStringLiteral("PropertyChanged"),
        {QStringLiteral("xfce4-panel"), QStringLiteral("/panels/dark-mode"), QVariant::fromValue(QDBusVariant(true))});
    // The closing signal counts for one in each row. The row's own adds another where it should be
    // told, which gives 2, and nothing where it should be ignored, which leaves 1.
    QTRY_COMPARE_WITH_TIMEOUT(panelChanged.count(), told ? 2 : 1, kPromptly);
}

// A core application is enough: D-Bus signals need an event loop but no display.
QTEST_GUILESS_MAIN(TestDesktopSettingsPortal)
#include "tst_desktopsettings_portal.moc"
