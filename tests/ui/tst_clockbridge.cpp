// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The popover's bridge over a day clock built on fakes: the values it shows, the signals every publish
// raises, navigation, and the operations of the settings screen.

#include "core/DayClock.h"
#include "core/Duration.h"
#include "l10n/Catalog.h"
#include "l10n/DayTexts.h"
#include "support/FakeServices.h"
#include "support/InLocale.h"
#include "support/MetaTypes.h"
#include "ui/ClockBridge.h"

#include <QHash>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <memory>

using solvane::core::DayClock;
using solvane::core::LoginItemFailure;
using solvane::core::LoginItemStatus;
using solvane::ui::ClockBridge;
using namespace solvane::test;

namespace {
// 2026-12-18 12:00:30 UTC: 50 %, 11 h 59.5 min left, shown as a whole 12 h.
constexpr double kNoon30 = 1'797'595'230.0;
constexpr double kHour = 3'600.0;

/// A clock over fakes and the bridge around it; the fakes and the bridge's signals share one log.
struct Rig {
    // Declared before the parts, which are given its address, and so destroyed after them. The
    // bridge's logging lambdas write to it too, through the captured rig.
    CallLog log;
    // Only the login items' requests are logged, beside the bridge's signals.
    FakeClockParts parts{kNoon30, nullptr, &log};
    // Short names for members of the parts, not copies: a test that sets time.now or
    // loginItems.current changes what the clock reads. With these references and the captured this
    // below, a rig has to stay where it was built.
    FakeTime& time = parts.time;
    FakeScheduler& scheduler = parts.scheduler;
    FakePreferenceStore& preferences = parts.preferences;
    FakeLoginItems& loginItems = parts.loginItems;
    // How often the bridge ran the two actions it was given. They are plain counters, so a test
    // can tell one call from two and can see that one action did not set off the other.
    int closes = 0;
    int quits = 0;
    // The bridge holds on to the clock and is therefore declared after it: members are destroyed
    // in reverse order, so the bridge goes first.
    std::unique_ptr<DayClock> clock;
    std::unique_ptr<ClockBridge> bridge;

    Rig()
    {
        clock = std::make_unique<DayClock>(parts.services());
        bridge = std::make_unique<ClockBridge>(*clock, loginItems,
            solvane::ui::PopoverActions{.close = [this] { ++closes; }, .quit = [this] { ++quits; }});
        // Building the clock and the bridge may already have made the fakes log something. Each
        // test starts with an empty log, so that what it finds there comes from its own steps.
        log.clear();
    }

    /// Logs the bridge's notify signals by property name, from now on.
    void logSignals()
    {
        // Makes the slot for one signal. It keeps the pointer and not the text, which works
        // because the names passed below are string literals. The outer lambda is gone after this
        // method, but the inner one holds its own copies of this and the name.
        const auto logAs = [this](const char* name) { return [this, name] { log.emplace_back(name); }; };
        // The bridge is both sender and context, so these connections end with it. A test that
        // replaces the bridge has to call this method again to log the new one.
        QObject::connect(bridge.get(), &ClockBridge::snapshotChanged, bridge.get(), logAs("snapshot"));
        QObject::connect(bridge.get(), &ClockBridge::screenChanged, bridge.get(), logAs("screen"));
        QObject::connect(bridge.get(), &ClockBridge::loginStatusChanged, bridge.get(), logAs("loginStatus"));
        QObject::connect(bridge.get(), &ClockBridge::loginErrorChanged, bridge.get(), logAs("loginError"));
        QObject::connect(bridge.get(), &ClockBridge::showPercentageChanged, bridge.get(), logAs("showPercentage"));
    }
};

/// Reads one property of the bridge each time its notify signal arrives, as a binding would.
class Probe : public QObject {
    Q_OBJECT

public:
    // The property is looked up by name at run time, so a name that is not a declared property of
    // the bridge is not caught by the compiler. The lookup uses the constructor's parameter and
    // does not depend on the order of the members.
    Probe(ClockBridge& bridge, const char* property)
        : m_bridge(bridge), m_property(bridge.metaObject()->property(bridge.metaObject()->indexOfProperty(property)))
    {
        // The notify signal is known only as a QMetaMethod, and connect() takes one only together
        // with another QMetaMethod. That is why read() is a declared slot and is found by its
        // signature in text: renaming it means changing this string too.
        const QMetaMethod read = metaObject()->method(metaObject()->indexOfSlot("read()"));
        QObject::connect(&bridge, m_property.notifySignal(), this, read);
    }

    // One entry for each arrival of the signal, in order. A signal raised twice shows as two
    // entries, one never raised as an empty list.
    QVariantList seen;

public slots:
    // Runs inside the emission, as the connection is direct within one thread. A bridge that
    // announced first and stored the value afterwards would be caught here with the old value.
    void read() { seen.append(m_property.read(&m_bridge)); }

private:
    // Held by reference, so a probe must not receive signals from a bridge that is gone. The test
    // declares it after the rig, which makes it the first to be destroyed.
    ClockBridge& m_bridge;
    QMetaProperty m_property;
};

// One thing that makes the clock publish. The data functions have no rig to act on, so their rows
// carry one of these and perform() turns it into calls once the rig exists.
enum class Action {
    refresh,
    refreshAnHourLater,
    sameScreen,
    otherScreen,
    samePercentagePreference,
    otherPercentagePreference,
    rereadLoginStatus,
    rereadChangedLoginStatus,
    rereadWithTheFolderToOpen,
    setLoginError,
    setEmptyLoginError,
};

// Acts on the clock and not on the bridge, so whatever the bridge announces afterwards has come to
// it from the clock's publish.
void perform(Rig& rig, Action action)
{
    DayClock& clock = *rig.clock;
    switch (action) {
    case Action::refresh:
        clock.refresh();
        break;
    case Action::refreshAnHourLater:
        // From 12:00:30 to 13:00:30, which is 46 830 s of 86 400: 54.2 % gone and 659.5 min left.
        rig.time.now += kHour;
        clock.refresh();
        break;
    case Action::sameScreen:
        // The row for the same screen counts on a new clock standing on the progress screen.
        clock.setScreen(DayClock::Screen::progress);
        break;
    case Action::otherScreen:
        clock.setScreen(DayClock::Screen::about);
        break;
    case Action::samePercentagePreference:
        // Likewise the same value only as long as a new clock starts with the percentage shown.
        clock.setShowPercentage(true);
        break;
    case Action::otherPercentagePreference:
        clock.setShowPercentage(false);
        break;
    case Action::rereadLoginStatus:
        clock.refreshLoginStatus();
        break;
    case Action::rereadChangedLoginStatus:
        // The service's status changes without a word to the clock, as when the user changes it in
        // the system's settings. The re-read on the next line is what brings it in.
        rig.loginItems.current = LoginItemStatus::requiresApproval;
        clock.refreshLoginStatus();
        break;
    case Action::rereadWithTheFolderToOpen:
        rig.loginItems.current = LoginItemStatus::requiresApproval;
        // Where the settings link leads is changed together with the status, because one re-read
        // is expected to pick up both.
        rig.loginItems.place = solvane::core::LoginSettingsPlace::autostartFolder;
        clock.refreshLoginStatus();
        break;
    case Action::setLoginError:
        clock.setLoginError(LoginItemFailure{LoginItemFailure::Kind::entryNotWritten, EACCES, "Permission denied"});
        break;
    case Action::setEmptyLoginError:
        // A failure with no text and no error number. It is still a failure: whether there is an
        // error depends on one being set, not on there being words for it.
        clock.setLoginError(LoginItemFailure{});
        break;
    }
}
} // namespace

// Test rows store their values in QVariant, and QFETCH needs the type known to the meta-type
// system. The macro has to stand at global scope, hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(solvane::core::Span)

class TestClockBridge : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs these private slots as tests. A slot whose name ends in _data is not a test
    // itself: it fills the table for the slot of the same name without the ending, which then runs
    // once for each row. Renaming one of a pair means renaming the other.
    void startsWithTheClocksValues();
    void inTheLocale_data();
    void inTheLocale();
    void everyPublishNotifies_data();
    void everyPublishNotifies();
    void navigate_data();
    void navigate();
    void writingShowPercentageStoresIt_data();
    void writingShowPercentageStoresIt();
    void launchAtLogin_data();
    void launchAtLogin();
    void loginFailureInWords_data();
    void loginFailureInWords();
    void serviceActions();
    void destroyedBeforeTheClock();
    void followsTheWorkDay_data();
    void followsTheWorkDay();
    void theWorkDayInTheLocale_data();
    void theWorkDayInTheLocale();
    void progressSettingsAreWritten_data();
    void progressSettingsAreWritten();
    void timeProblems_data();
    void timeProblems();
    void weekInTheLocale_data();
    void weekInTheLocale();
    void cellsOfEachSpan_data();
    void cellsOfEachSpan();
    void countingWhatIsLeft_data();
    void countingWhatIsLeft();
    void rowsOfTheFurtherSpans_data();
    void rowsOfTheFurtherSpans();
};

// The changes are made while the rig's first bridge is attached, then a second bridge is built. It
// has received none of those publishes, so it can only know the values by reading them from the
// clock in its constructor.
void TestClockBridge::startsWithTheClocksValues()
{
    // A bridge made late still shows what the clock holds.
    Rig rig;
    rig.clock->setShowPercentage(false);
    rig.loginItems.current = LoginItemStatus::notFound;
    rig.clock->refreshLoginStatus();
    rig.clock->setScreen(DayClock::Screen::settings);
    // The new bridge is complete before the assignment destroys the old one, so for a moment two
    // bridges hang on the same clock. The actions are left empty because this test neither closes
    // nor quits.
    rig.bridge = std::make_unique<ClockBridge>(*rig.clock, rig.loginItems, solvane::ui::PopoverActions{});

    const ClockBridge& bridge = *rig.bridge;
    // 12:00:30 is 43 230 s into a day of 86 400 s. The fraction keeps the 30 seconds, while the
    // percentage below shows 50.03 % as 50.
    QCOMPARE(bridge.fraction(), 43'230.0 / 86'400.0);
    QCOMPARE(bridge.percentage(), 50);
    // 719.5 min are left, which are shown as 720, and a whole number of hours is written without
    // minutes.
    QCOMPARE(bridge.remainingText(), QStringLiteral("12h remaining"));
    QCOMPARE(bridge.screen(), ClockBridge::Screen::Settings);
    QCOMPARE(bridge.showPercentage(), false);
    QCOMPARE(bridge.loginStatus(), ClockBridge::LoginStatus::NotFound);
    QCOMPARE(bridge.launchAtLogin(), false);
    QCOMPARE(bridge.hasLoginError(), false);
    QCOMPARE(bridge.loginError(), QString());
}

// Several properties share a notify signal: percentage, remaining text and fraction all belong to
// one snapshot. Each row therefore names one property to read, and the rows for one action differ
// in that property.
void TestClockBridge::everyPublishNotifies_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value"); // of the property, as read in its notify handler

    using Screen = ClockBridge::Screen;
    using Status = ClockBridge::LoginStatus;
    // Still 50 after the refresh, and still announced: a publish raises the signal whether or not
    // the value has changed.
    QTest::newRow("refresh, same minute") << Action::refresh << QByteArray("percentage") << QVariant(50);
    QTest::newRow("refresh, an hour later: percentage")
        << Action::refreshAnHourLater << QByteArray("percentage") << QVariant(54);
    // 659.5 min left, shown as 660, which is 11 h.
    QTest::newRow("refresh, an hour later: text")
        << Action::refreshAnHourLater << QByteArray("remainingText") << QVariant(QStringLiteral("11h remaining"));
    QTest::newRow("refresh, an hour later: fraction")
        << Action::refreshAnHourLater << QByteArray("fraction") << QVariant(46'830.0 / 86'400.0);
    QTest::newRow("same screen") << Action::sameScreen << QByteArray("screen") << QVariant::fromValue(Screen::Progress);
    QTest::newRow("other screen") << Action::otherScreen << QByteArray("screen") << QVariant::fromValue(Screen::About);
    QTest::newRow("same percentage preference")
        << Action::samePercentagePreference << QByteArray("showPercentage") << QVariant(true);
    QTest::newRow("other percentage preference")
        << Action::otherPercentagePreference << QByteArray("showPercentage") << QVariant(false);
    QTest::newRow("login status re-read, unchanged")
        << Action::rereadLoginStatus << QByteArray("loginStatus") << QVariant::fromValue(Status::NotRegistered);
    QTest::newRow("login status re-read, awaiting approval")
        << Action::rereadChangedLoginStatus << QByteArray("loginStatus")
        << QVariant::fromValue(Status::RequiresApproval);
    // Read from the same re-read as the row before. Launching at login follows from the status,
    // and an entry that waits for the user's approval already counts as switched on.
    QTest::newRow("awaiting approval launches at login")
        << Action::rereadChangedLoginStatus << QByteArray("launchAtLogin") << QVariant(true);
    QTest::newRow("what the settings link opens, read with the status")
        << Action::rereadWithTheFolderToOpen << QByteArray("loginSettings")
        << QVariant::fromValue(ClockBridge::LoginSettings::AutostartFolder);
    QTest::newRow("login error, in words")
        << Action::setLoginError << QByteArray("loginError")
        << QVariant(QStringLiteral(
               "The autostart entry could not be written: the permissions do not allow it (Permission denied)."));
    // Asks for the flag and not the text, since the text of this failure is empty and could not be
    // told from that of no failure.
    QTest::newRow("empty login error is an error")
        << Action::setEmptyLoginError << QByteArray("hasLoginError") << QVariant(true);
}

void TestClockBridge::everyPublishNotifies()
{
    // One publish: its property's notify signal once, with the new value already readable; no other
    // property announces anything.
    QFETCH(Action, action);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    Rig rig;
    ClockBridge& bridge = *rig.bridge;
    Probe probe(bridge, property.constData());
    // Connected only now, after the rig has been built, so the log holds just what the one action
    // causes.
    rig.logSignals();

    perform(rig, action);

    // A list of exactly one value checks two things at once: the signal came once, and the
    // property already had its new value when it came.
    QCOMPARE(probe.seen, QVariantList{value});
    // Read again after the publish, through the property system: the value seen in the handler is
    // also the one that stays.
    QCOMPARE(bridge.property(property.constData()), value);
    std::erase(rig.log, "login status"); // the service's read, not a signal
    // All the logged signals together, not just the probed one. The probe has already counted its
    // own, so a second entry would be another property announcing something that did not happen.
    QCOMPARE(rig.log.size(), std::size_t{1});
}

// The rows include staying on a screen, because going to the screen already shown has to bring the
// state up to date just the same.
void TestClockBridge::navigate_data()
{
    using Screen = ClockBridge::Screen;
    QTest::addColumn<DayClock::Screen>("from");
    QTest::addColumn<Screen>("to");
    QTest::newRow("progress to settings") << DayClock::Screen::progress << Screen::Settings;
    QTest::newRow("settings to progress") << DayClock::Screen::settings << Screen::Progress;
    QTest::newRow("settings to about") << DayClock::Screen::settings << Screen::About;
    QTest::newRow("about to settings") << DayClock::Screen::about << Screen::Settings;
    QTest::newRow("progress again") << DayClock::Screen::progress << Screen::Progress;
    QTest::newRow("about again") << DayClock::Screen::about << Screen::About;
}

void TestClockBridge::navigate()
{
    // What the next screen shows is the state of now: the snapshot and the login status are new
    // before the screen changes, also when the screen stays.
    QFETCH(DayClock::Screen, from);
    QFETCH(ClockBridge::Screen, to);
    Rig rig;
    // Set on the clock directly, as navigate() would itself refresh the snapshot and the status
    // and spoil the starting point.
    rig.clock->setScreen(from);
    // The time and the service's status move on, but nothing tells the clock. If the new values
    // show up below, navigate() has fetched them.
    rig.time.now += kHour;
    rig.loginItems.current = LoginItemStatus::enabled;
    QCOMPARE(rig.scheduler.pending().size(), std::size_t{1});
    // The timer's id is copied out before the call, to be compared with the one pending
    // afterwards.
    const auto timerBefore = rig.scheduler.pending().front()->id;
    rig.logSignals();

    // Called by name, as the views call it.
    QVERIFY(QMetaObject::invokeMethod(rig.bridge.get(), "navigate", Q_ARG(solvane::ui::ClockBridge::Screen, to)));

    // The order is what is tested. \"login status\" is the fake service's own entry for being
    // read; unlike in the publish test it stays in the log, because it shows that the read falls
    // between the snapshot's signal and the status's. The screen comes last, so a view that
    // switches on it finds the other values already new.
    const CallLog expected{"snapshot", "login status", "loginStatus", "screen"};
    QCOMPARE(rig.log, expected);
    const ClockBridge& bridge = *rig.bridge;
    QCOMPARE(bridge.screen(), to);
    // 13:00:30, so 54.2 % of the day. The old 50 would mean that the screen changed over a stale
    // snapshot.
    QCOMPARE(bridge.percentage(), 54);
    QCOMPARE(bridge.loginStatus(), ClockBridge::LoginStatus::Enabled);
    // The refresh re-armed the update timer: one pending, another than before.
    const auto pending = rig.scheduler.pending();
    QCOMPARE(pending.size(), std::size_t{1});
    // Together with the count of one: the old timer was replaced, neither left running nor joined
    // by a second one.
    QVERIFY(pending.front()->id != timerBefore);
}

// The last row writes the value that is already there. It is expected to be stored and announced
// like a change.
void TestClockBridge::writingShowPercentageStoresIt_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("written");
    QTest::newRow("hide") << true << false;
    QTest::newRow("show") << false << true;
    QTest::newRow("show again") << true << true;
}

void TestClockBridge::writingShowPercentageStoresIt()
{
    QFETCH(bool, before);
    QFETCH(bool, written);
    Rig rig;
    rig.clock->setShowPercentage(before);
    // Setting the starting value goes through the clock and may itself be stored. Without this the
    // comparison below would find that write as well.
    rig.preferences.writes.clear();
    // Made after the starting value was set, so it counts only the signal of the write under test.
    QSignalSpy notified(rig.bridge.get(), &ClockBridge::showPercentageChanged);

    // As a binding writes it.
    QVERIFY(rig.bridge->setProperty("showPercentage", written));

    // The whole list of writes, so one write with this key and value and nothing besides. The key
    // is the name in the stored settings: changing it would lose the choice users have already
    // saved.
    const std::vector<std::pair<std::string, bool>> stored{{"showMenuBarPercentage", written}};
    QCOMPARE(rig.preferences.writes, stored);
    QCOMPARE(rig.clock->showPercentage().get(), written);
    QCOMPARE(rig.bridge->showPercentage(), written);
    // One signal for the one write, also in the row where the value stays true.
    QCOMPARE(notified.count(), 1);
}

// afterRegister is the status the fake service takes on when a registration succeeds. The rows
// that disable or are refused fill it in too, but their expected status does not come from it.
void TestClockBridge::launchAtLogin_data()
{
    using Status = ClockBridge::LoginStatus;
    QTest::addColumn<LoginItemStatus>("current");
    QTest::addColumn<LoginItemStatus>("afterRegister");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<Status>("status");
    QTest::addColumn<bool>("launches");

    QTest::newRow("enable") << LoginItemStatus::notRegistered << LoginItemStatus::enabled << true << false << QString()
                            << Status::Enabled << true;
    // Registration succeeds but the system wants the user's consent first. The switch shows on, as
    // the user has asked for it, while the status tells the difference.
    QTest::newRow("enable, awaiting approval") << LoginItemStatus::notRegistered << LoginItemStatus::requiresApproval
                                               << true << false << QString() << Status::RequiresApproval << true;
    QTest::newRow("disable") << LoginItemStatus::enabled << LoginItemStatus::enabled << false << false << QString()
                             << Status::NotRegistered << false;
    // The status stays what it was before the attempt, so the switch falls back to off, and the
    // service's text becomes the alert's.
    QTest::newRow("enable, refused") << LoginItemStatus::notRegistered << LoginItemStatus::enabled << true << true
                                     << QStringLiteral("Permission denied") << Status::NotRegistered << false;
    // A refusal without words: hasLoginError is expected to be true while loginError is empty. The
    // entry stays registered, so the switch stays on.
    QTest::newRow("disable, refused with no text") << LoginItemStatus::enabled << LoginItemStatus::enabled << false
                                                   << true << QString() << Status::Enabled << true;
}

void TestClockBridge::launchAtLogin()
{
    QFETCH(LoginItemStatus, current);
    QFETCH(LoginItemStatus, afterRegister);
    QFETCH(bool, enable);
    QFETCH(bool, refused);
    QFETCH(QString, refusal);
    Rig rig;
    rig.loginItems.current = current;
    rig.loginItems.statusAfterRegister = afterRegister;
    if (refused) {
        // Only the text is set; the other fields keep their defaults. Such a failure is shown with
        // its text as it stands, which is why the test can compare loginError with the refusal
        // itself.
        rig.loginItems.refusal = LoginItemFailure{.systemText = refusal.toStdString()};
    }
    // The clock was built before the fake got its status for this row, so it has to read it again
    // before the change is asked for.
    rig.clock->refreshLoginStatus();
    ClockBridge& bridge = *rig.bridge;

    QVERIFY(QMetaObject::invokeMethod(&bridge, "setLaunchAtLogin", Q_ARG(bool, enable)));

    QTEST(bridge.loginStatus(), "status");
    // Read as a property, the way a view reads it, while the status above is taken from the
    // getter.
    QTEST(bridge.property("launchAtLogin").toBool(), "launches");
    QCOMPARE(bridge.hasLoginError(), refused);
    QCOMPARE(bridge.loginError(), refusal);

    // Dismissing the alert clears the failure, so that it is shown once.
    QSignalSpy notified(&bridge, &ClockBridge::loginErrorChanged);
    // Also done in the rows without a failure: clearing nothing is allowed and is announced once
    // like any other publish.
    QVERIFY(QMetaObject::invokeMethod(&bridge, "clearLoginError"));
    QCOMPARE(bridge.hasLoginError(), false);
    QCOMPARE(bridge.loginError(), QString());
    QCOMPARE(notified.count(), 1);
    // The clock holds no failure at all now, which is different from holding an empty one.
    QCOMPARE(rig.clock->loginError().get(), std::nullopt);
}

// The expected sentences have three parts: what failed, taken from the kind; why, taken from the
// error number if it is a common one; and the system's text in brackets. The rows vary one part
// after the other, then the language.
void TestClockBridge::loginFailureInWords_data()
{
    using Kind = LoginItemFailure::Kind;
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("systemText");
    QTest::addColumn<QString>("expected");

    // Writes one row. The kind travels as an int, since it is not declared as a meta-type here,
    // and the test casts it back. The texts are read as UTF-8 because the translations hold
    // letters outside ASCII.
    const auto row
        = [](const char* name, const char* language, Kind kind, int error, const char* system, const char* expected) {
              QTest::newRow(name) << QString::fromLatin1(language) << static_cast<int>(kind) << error
                                  << QString::fromUtf8(system) << QString::fromUtf8(expected);
          };
    // What failed, why in words for the common errors, then the system's own text.
    row("ENOTDIR, the folder", "", Kind::folderNotWritten, ENOTDIR, "Not a directory",
        "The autostart folder could not be written: a file is where a folder should be (Not a directory).");
    row("EISDIR, the entry", "", Kind::entryNotWritten, EISDIR, "Is a directory",
        "The autostart entry could not be written: a folder is where a file should be (Is a directory).");
    row("EACCES, the entry", "", Kind::entryNotWritten, EACCES, "Permission denied",
        "The autostart entry could not be written: the permissions do not allow it (Permission denied).");
    // EPERM is put in the same words as EACCES. Here the entry was to be removed, so the first
    // part of the sentence differs as well.
    row("EPERM, removing the entry", "", Kind::entryNotRemoved, EPERM, "Operation not permitted",
        "The autostart entry could not be removed: the permissions do not allow it (Operation not permitted).");
    row("EROFS, the link's target", "", Kind::linkTargetNotWritten, EROFS, "Read-only file system",
        "The file that the autostart entry links to could not be written: the disk is read-only (Read-only file "
        "system).");
    row("ENOSPC, the folder", "", Kind::folderNotWritten, ENOSPC, "No space left on device",
        "The autostart folder could not be written: the disk is full (No space left on device).");
    // A used-up quota is told as a full disk, in the same words as ENOSPC. The system's text in
    // brackets keeps the two apart.
    row("EDQUOT, the entry", "", Kind::entryNotWritten, EDQUOT, "Disk quota exceeded",
        "The autostart entry could not be written: the disk is full (Disk quota exceeded).");
    row("ELOOP, the copy", "", Kind::copyNotKept, ELOOP, "Too many levels of symbolic links",
        "The autostart entry could not be kept aside before it was changed: the path leads through too many links "
        "(Too many levels of symbolic links).");
    // Any other error: what failed, and the system's text for why.
    row("EIO, the entry", "", Kind::entryNotWritten, EIO, "Input/output error",
        "The autostart entry could not be written (Input/output error).");
    row("ENOENT, the program", "", Kind::programNotStartable, ENOENT, "No such file or directory",
        "The Solvane program cannot be started (No such file or directory).");
    // EFBIG has no words of its own and the system gave no text, so nothing follows what failed,
    // not even a pair of empty brackets.
    row("no system text", "", Kind::entryNotWritten, EFBIG, "", "The autostart entry could not be written.");
    // The service's own refusals: whole sentences, its English text aside.
    row("program unknown", "", Kind::programUnknown, 0, "The location is unknown.",
        "The location of the Solvane program is unknown, so it cannot be started at login.");
    row("program path unfit", "", Kind::programPathUnfit, 0, "Control characters.",
        "The path of the Solvane program or one of its arguments holds characters that an autostart entry cannot "
        "hold.");
    row("copy names taken", "", Kind::copyNamesTaken, 0, "Taken.",
        "Every name for a copy of the autostart entry is taken.");
    // A service that says no more than a text: its text, with or without an error number.
    row("unspecified", "", Kind::unspecified, 0, "The portal said no.", "The portal said no.");
    // EACCES would have words for it, but without a known kind there is no sentence to put them
    // in. The service's text stands alone and is not repeated in brackets.
    row("unspecified, with an error", "", Kind::unspecified, EACCES, "Permission denied", "Permission denied");
    // Ends up as an empty alert text. The test still requires hasLoginError to be true for this
    // row.
    row("unspecified, empty", "", Kind::unspecified, 0, "", "");
    // The system's text as the system has it, in the user's language or not.
    row("ENOTDIR, German", "de", Kind::folderNotWritten, ENOTDIR, "Ist kein Verzeichnis",
        "Der Autostart-Ordner konnte nicht geschrieben werden: Wo ein Ordner sein sollte, liegt eine Datei (Ist "
        "kein Verzeichnis).");
    // The no-break space before the colon is French typography and is written as an escape so that
    // it can be seen. The sentence is translated but the bracketed text is left in English, as the
    // system supplied it.
    row("EROFS, French", "fr", Kind::entryNotRemoved, EROFS, "Read-only file system",
        "L’entrée de démarrage automatique n’a pas pu être supprimée\u00a0: le disque est en lecture seule "
        "(Read-only file system).");
}

// The alert's text for each failure, through the clock as a refused change publishes it.
void TestClockBridge::loginFailureInWords()
{
    QFETCH(QString, language);
    QFETCH(int, kind);
    QFETCH(int, error);
    QFETCH(QString, systemText);
    QFETCH(QString, expected);
    // Has to be a named variable: a temporary would be destroyed at the end of this line, before
    // the rig is built. Rows without a language use the source texts with the formats of en_US.
    const InLocale in(language, language.isEmpty() ? QStringLiteral("en_US") : language);
    // Makes sure that a translation was really loaded. Without it, a missing one would only show
    // further down as an English sentence that does not match.
    QVERIFY(language.isEmpty() || in.translated());

    Rig rig;
    rig.loginItems.refusal
        = LoginItemFailure{static_cast<LoginItemFailure::Kind>(kind), error, systemText.toStdString()};
    // Switching on is what gets refused in every row, also where the kind speaks of removing an
    // entry. The words depend on the failure alone, not on what was being attempted.
    QVERIFY(QMetaObject::invokeMethod(rig.bridge.get(), "setLaunchAtLogin", Q_ARG(bool, true)));
    QVERIFY(rig.bridge->hasLoginError());
    QCOMPARE(rig.bridge->loginError(), expected);
}

// These operations belong to others: the login service opens its settings, and the two actions
// from the rig close and quit. The bridge only passes them on, so the test looks for one call in
// the right place and for no publish.
void TestClockBridge::serviceActions()
{
    Rig rig;
    ClockBridge& bridge = *rig.bridge;
    // Set before the signals are logged, so that this change is not in the log. It is not the
    // starting screen, so a reset by close() would be noticed.
    rig.clock->setScreen(DayClock::Screen::about);
    rig.logSignals();

    QVERIFY(QMetaObject::invokeMethod(&bridge, "openLoginItemsSettings"));
    QCOMPARE(rig.loginItems.requests, std::vector<std::string>{"open settings"});
    // Opening the system's settings leaves the popover open.
    QCOMPARE(rig.closes, 0);

    // Closing leaves the screen as it is: the next opening resets it.
    QVERIFY(QMetaObject::invokeMethod(&bridge, "close"));
    QCOMPARE(rig.closes, 1);
    QCOMPARE(bridge.screen(), ClockBridge::Screen::About);

    // Quitting is the application's: the clock is left to its termination path.
    QVERIFY(QMetaObject::invokeMethod(&bridge, "quit"));
    QCOMPARE(rig.quits, 1);
    // Still one, from the call before: quitting does not close the popover on its way.
    QCOMPARE(rig.closes, 1);
    // Nothing published: no property's signal.
    std::erase(rig.log, "login status"); // the service's read, not a signal
    QCOMPARE(rig.log, CallLog{});
    // Still the one request to open the settings: neither closing nor quitting asked the service
    // for anything.
    QCOMPARE(rig.loginItems.requests.size(), std::size_t{1});
}

// One publish each of a snapshot, a screen and an error after the bridge is gone. A subscription
// left behind in the clock would call into the destroyed bridge at that point.
void TestClockBridge::destroyedBeforeTheClock()
{
    // The clock lives on after the popover's bridge is gone; its publishes must not reach it.
    Rig rig;
    rig.bridge.reset();
    rig.clock->refresh();
    rig.clock->setScreen(DayClock::Screen::settings);
    rig.clock->setLoginError(LoginItemFailure{.systemText = "Permission denied"});
    // The clock itself carries on: it took the new screen although no one was listening through
    // the bridge.
    QCOMPARE(rig.clock->screen().get(), DayClock::Screen::settings);
}

// Language and locale vary separately. The language picks the translation of the words, the locale
// the digits, the percent sign and the way hours are written. An empty language means the source
// texts.
void TestClockBridge::inTheLocale_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("zero");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<QString>("percentage");

    QTest::newRow("C") << ""
                       << "C"
                       << "0"
                       << "%"
                       << "00:00"
                       << "24:00"
                       << "12h remaining"
                       << "50";
    // The space before the sign is U+202F, the narrow no-break space, and in the Spanish row below
    // U+00A0. They look like a plain space, so they are written as escapes.
    QTest::newRow("fr_FR") << "fr"
                           << "fr_FR"
                           << "0"
                           << "\u202f%"
                           << "00:00"
                           << "24:00"
                           << "il reste 12 h"
                           << "50";
    QTest::newRow("es_ES") << "es"
                           << "es_ES"
                           << "0"
                           << "\u00a0%"
                           << "0:00"
                           << "24:00"
                           << "quedan 12 h"
                           << "50";
    // A clock of twelve hours has no 24:00, so the day ends with the same text as it starts.
    QTest::newRow("en_US") << ""
                           << "en_US"
                           << "0"
                           << "%"
                           << "12:00 AM"
                           << "12:00 AM"
                           << "12h remaining"
                           << "50";
    // English words with Persian digits: what is not translated still has its numbers written for
    // the locale. The hour has a single digit at midnight, as in the Spanish row.
    QTest::newRow("fa_IR, untranslated") << ""
                                         << "fa_IR"
                                         << "\u06f0"
                                         << "%"
                                         << "\u06f0:\u06f0\u06f0"
                                         << "\u06f2\u06f4:\u06f0\u06f0"
                                         << "\u06f1\u06f2h remaining"
                                         << "\u06f5\u06f0";
}

// What the popover draws of the locale and the translation: digits, sign, hours, time left.
void TestClockBridge::inTheLocale()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);
    const InLocale in(language, locale);

    Rig rig;
    QTEST(rig.bridge->zeroDigit(), "zero");
    // Not a column of the table, as in all of these locales the sign follows the number.
    QCOMPARE(rig.bridge->percentBefore(), QString());
    QTEST(rig.bridge->percentAfter(), "after");
    // Following the calendar day, the scale under the strip is the day's own hours.
    QTEST(rig.bridge->scaleStart(), "start");
    QTEST(rig.bridge->scaleEnd(), "end");
    QTEST(rig.bridge->remainingText(), "remaining");
    QTEST(rig.bridge->percentageDigits(), "percentage");
}

// The window is written as its hours, then optionally its days after a blank. The column of hours
// is the number of cells in the strip: 09:00-17:30 lasts 8.5 h and takes 9 cells, so a part of an
// hour gets a cell of its own.
void TestClockBridge::followsTheWorkDay_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<double>("at");
    QTest::addColumn<bool>("off");
    QTest::addColumn<int>("percentage");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<int>("hours");
    QTest::addColumn<QString>("scale");

    // 2026-12-18 is a Friday; the calendar is UTC.
    QTest::newRow("during") << "09:00-17:30" << kNoon30 << false << 35 << "5h 30m left" << 9 << "09:00-17:30";
    // At 18:00:30 the window is over, but the percentage stops at 99 so that it never needs a
    // third digit. The next start at 09:00 is 14 h 59.5 min away, shown as 15 h.
    QTest::newRow("after: full, two digits")
        << "09:00-17:30" << kNoon30 + 6 * kHour << false << 99 << "next in 15h" << 9 << "09:00-17:30";
    // At noon the night shift has not begun: 0 %, and 9 h 59.5 min until 22:00, shown as 10 h.
    // From 22:00 to 06:00 over midnight makes 8 cells.
    QTest::newRow("past midnight") << "22:00-06:00" << kNoon30 << false << 0 << "starts in 10h" << 8 << "22:00-06:00";
    // Saturday 12:00:30. The next working day is Monday, and 09:00 is 44 h 59.5 min away, shown as
    // 45 h, which is 1 d 21 h. Cells and scale still show the window's hours.
    QTest::newRow("off on Saturday") << "09:00-17:30 Mon-Fri" << kNoon30 + 24 * kHour << true << 0
                                     << "next work day in 1d 21h" << 9 << "09:00-17:30";
}

void TestClockBridge::followsTheWorkDay()
{
    QFETCH(QString, window);
    QFETCH(double, at);
    QFETCH(bool, off);
    QFETCH(int, percentage);
    QFETCH(QString, remaining);
    QFETCH(int, hours);
    QFETCH(QString, scale);

    Rig rig;
    // The starting point: without a span the bridge follows the calendar day, with a cell for each
    // of its 24 hours.
    QCOMPARE(rig.bridge->workDay(), false);
    QCOMPARE(rig.bridge->cellCount(), 24);
    const QStringList words = window.split(' ');
    solvane::core::Span span;
    span.kind = solvane::core::Span::Kind::window;
    // std::get throws if the text was not parsed into a window, so a mistyped row ends here and
    // not in a comparison further down.
    span.window = std::get<solvane::core::DailyWindow>(solvane::core::parseWindow(words[0].toStdString()));
    if (words.size() > 1) {
        // After the hours and not before: the assignment above replaces the whole window, its days
        // included.
        span.window.days = std::get<solvane::core::WeekdaySet>(solvane::core::parseWeekdays(words[1].toStdString()));
    }
    // The time is set first, because setSpan() publishes for the instant it is called at. No
    // refresh follows.
    rig.time.now = at;
    rig.clock->setSpan(span);
    QCOMPARE(rig.bridge->workDay(), true);
    QCOMPARE(rig.bridge->off(), off);
    QCOMPARE(rig.bridge->percentage(), percentage);
    QCOMPARE(rig.bridge->remainingText(), remaining);
    QCOMPARE(rig.bridge->cellCount(), hours);
    QCOMPARE(rig.bridge->scaleStart() + '-' + rig.bridge->scaleEnd(), scale);
    // The bridge's fraction is that of the span and no longer that of the calendar day. At noon in
    // the first row it is 10 830 s of 30 600, about 0.354, where the day stands at 0.5.
    QCOMPARE(rig.bridge->fraction(), rig.clock->spanSnapshot().get()->fraction());

    rig.clock->setSpan(std::nullopt);
    QCOMPARE(rig.bridge->workDay(), false);
    // The expected text is worked out from the clock's day snapshot and not written down, because
    // the rows stand at different times of day: 12 h are left at noon, but 6 h at 18:00:30.
    QCOMPARE(rig.bridge->remainingText(),
        QString::fromStdString(solvane::l10n::remainingText(
            solvane::l10n::Catalog(), solvane::core::remainingTime(rig.clock->snapshot().get().remainingMinutes()))));
}

void TestClockBridge::theWorkDayInTheLocale_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("at");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("percentage");

    // The window 09:00-17:30 Mon-Fri, on Friday at noon (35 %) and on Saturday (off).
    const double saturday = kNoon30 + 24 * kHour;
    // At 12:00:30, 10 830 s of the window's 30 600 have passed, which is 35.4 %. The 329.5 min
    // left are shown as 5 h 30 min.
    QTest::newRow("de_DE") << "de"
                           << "de_DE" << kNoon30 << "noch 5 Std. 30 Min."
                           << "09:00"
                           << "17:30"
                           << "35";
    QTest::newRow("fr_FR") << "fr"
                           << "fr_FR" << kNoon30 << "il reste 5 h 30 min"
                           << "09:00"
                           << "17:30"
                           << "35";
    QTest::newRow("es_ES") << "es"
                           << "es_ES" << kNoon30 << "quedan 5 h 30 min"
                           << "9:00"
                           << "17:30"
                           << "35";
    // Saturday is not among the window's days, so the number is 0 and the text counts to Monday
    // 09:00. The scale keeps showing the hours of the window.
    QTest::newRow("es_ES, off") << "es"
                                << "es_ES" << saturday << "pr\u00f3xima jornada laboral dentro de 1 d 21 h"
                                << "9:00"
                                << "17:30"
                                << "0";
    QTest::newRow("en_US") << ""
                           << "en_US" << kNoon30 << "5h 30m left"
                           << "9:00 AM"
                           << "5:30 PM"
                           << "35";
    // Only the digits change in an untranslated locale: the h and the m are part of the English
    // text.
    QTest::newRow("fa_IR, untranslated") << ""
                                         << "fa_IR" << kNoon30 << "\u06f5h \u06f3\u06f0m left"
                                         << "\u06f9:\u06f0\u06f0"
                                         << "\u06f1\u06f7:\u06f3\u06f0"
                                         << "\u06f3\u06f5";
}

// The work day's hours under the strip and its time left, in the locale and the translation.
void TestClockBridge::theWorkDayInTheLocale()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(double, at);
    const InLocale in(language, locale);

    Rig rig;
    // Kept before the span is set, to be compared at the end. Taking them from the bridge in the
    // same locale spares the table two more columns.
    const QString dayStart = rig.bridge->scaleStart();
    const QString dayEnd = rig.bridge->scaleEnd();
    solvane::core::Span span;
    span.kind = solvane::core::Span::Kind::window;
    span.window = std::get<solvane::core::DailyWindow>(solvane::core::parseWindow("09:00-17:30"));
    // Set after the window, whose assignment above would otherwise overwrite the days.
    span.window.days = std::get<solvane::core::WeekdaySet>(solvane::core::parseWeekdays("Mon-Fri"));
    rig.time.now = at;
    rig.clock->setSpan(span);
    QTEST(rig.bridge->remainingText(), "remaining");
    QTEST(rig.bridge->scaleStart(), "start");
    QTEST(rig.bridge->scaleEnd(), "end");
    QTEST(rig.bridge->percentageDigits(), "percentage");

    // Back to the calendar day: the day's own hours again.
    rig.clock->setSpan(std::nullopt);
    // The work day's hours must not linger under the strip once the span is taken away.
    QCOMPARE(rig.bridge->scaleStart(), dayStart);
    QCOMPARE(rig.bridge->scaleEnd(), dayEnd);
}

namespace {
/// Runs one of the settings screens' calls, written as words: "follow week", "count left",
/// "dayStart 06:30", "workDay 09:00 17:30 31" (the days' bits, Monday first), "clearWorkDay",
/// "also week" and "unshow week". Returns what the setter answered (true for those without one).
bool call(ClockBridge& bridge, const QString& step)
{
    using Kind = ClockBridge::SpanKind;
    const QStringList words = step.split(u' ');
    const auto kind = [&](const QString& name) {
        // Built on the first call and then shared by all the later ones. The keys are the same
        // words as in the settings file, so a step reads like the line it writes.
        static const QHash<QString, Kind> kinds{{u"day"_qs, Kind::SpanDay}, {u"window"_qs, Kind::SpanWorkDay},
            {u"week"_qs, Kind::SpanWeek}, {u"month"_qs, Kind::SpanMonth}, {u"year"_qs, Kind::SpanYear}};
        // Expects one of the five names above: value() answers any other with the enum's zero
        // value and not with an error.
        return kinds.value(name);
    };
    const QString& verb = words[0];
    if (verb == u"follow") {
        bridge.setFollow(kind(words[1]));
    } else if (verb == u"count") {
        bridge.setCountsLeft(words[1] == u"left");
    } else if (verb == u"dayStart") {
        // value(1) and not [1]: one row gives the step without a time, and value() then hands the
        // setter an empty string where the index would be out of range.
        return bridge.setDayStart(words.value(1));
    } else if (verb == u"workDay") {
        // The last word is a sum of bits with Monday as 1: 31 is 1+2+4+8+16, Monday to Friday, and
        // 96 is 32+64, Saturday and Sunday.
        return bridge.setWorkDay(words[1], words[2], words[3].toInt());
    } else if (verb == u"clearWorkDay") {
        bridge.clearWorkDay();
    } else if (verb == u"also" || verb == u"unshow") {
        return bridge.setAlsoShown(kind(words[1]), verb == u"also");
    } else {
        // A mistyped step stops the whole run. Returning false would look like a refusal by the
        // bridge and could make a row pass.
        qFatal("no such step: %s", qPrintable(step));
    }
    return true;
}

// The text writes as lines that a table can hold: key=value for a stored one, and the key with
// \"removed\" where the store was given no value.
QStringList textWrites(const FakePreferenceStore& store)
{
    QStringList writes;
    for (const auto& [key, value] : store.textWrites) {
        writes.append(q(key) + (value ? u"="_qs + q(*value) : u" removed"_qs));
    }
    return writes;
}
} // namespace

void TestClockBridge::progressSettingsAreWritten_data()
{
    QTest::addColumn<QStringList>("steps");
    // One answer for each step, in the same order.
    QTest::addColumn<QList<bool>>("answers");
    // The settings file's writes, in order: a refused call writes nothing.
    QTest::addColumn<QStringList>("writes");

    QTest::newRow("follow the week") << QStringList{u"follow week"_qs} << QList<bool>{true}
                                     << QStringList{u"span=week"_qs};
    // Following the day is the default, and a default is not written out: its key is removed
    // instead.
    QTest::newRow("follow the work day, then today again: the default removes the key")
        << QStringList{u"follow window"_qs, u"follow day"_qs} << QList<bool>{true, true}
        << QStringList{u"span=window"_qs, u"span removed"_qs};
    QTest::newRow("count the time left") << QStringList{u"count left"_qs} << QList<bool>{true}
                                         << QStringList{u"count=left"_qs};
    QTest::newRow("the day starts at 06:30")
        << QStringList{u"dayStart 06:30"_qs} << QList<bool>{true} << QStringList{u"dayStart=06:30"_qs};
    // 24:00 can end a span but not start one, and a missing leading zero is refused too. All five
    // leave the file alone.
    QTest::newRow("refused day starts: 24:00, 25:00, 6:30, text, nothing") << QStringList{u"dayStart 24:00"_qs,
        u"dayStart 25:00"_qs, u"dayStart 6:30"_qs, u"dayStart noon"_qs,
        u"dayStart"_qs} << QList<bool>{false, false, false, false, false} << QStringList{};
    QTest::newRow("a work day, Monday to Friday")
        << QStringList{u"workDay 09:00 17:30 31"_qs} << QList<bool>{true}
        << QStringList{u"dayWindow=09:00-17:30"_qs, u"dayWindowDays=Mon-Fri"_qs};
    // 127 is all seven bits. Every day is the default, so the key for the days is not written at
    // all.
    QTest::newRow("a night shift past midnight, every day: no days key")
        << QStringList{u"workDay 22:00 06:00 127"_qs} << QList<bool>{true} << QStringList{u"dayWindow=22:00-06:00"_qs};
    QTest::newRow("the whole day, to 24:00")
        << QStringList{u"workDay 00:00 24:00 127"_qs} << QList<bool>{true} << QStringList{u"dayWindow=00:00-24:00"_qs};
    // Each step breaks one rule while the rest of it is valid, so each refusal has a single cause.
    // In the third, 24:00 is a time but not one to start at.
    QTest::newRow("refused work days: start = end, no day, a bad start, a bad end") << QStringList{
        u"workDay 09:00 09:00 31"_qs, u"workDay 09:00 17:00 0"_qs, u"workDay 24:00 06:00 31"_qs,
        u"workDay 09:00 17:60 31"_qs} << QList<bool>{false, false, false, false} << QStringList{};
    // The second call repeats the hours, so only the key of the days is written again. Two days
    // are written as a list, five in a row as a range.
    QTest::newRow("other days only") << QStringList{u"workDay 09:00 17:30 31"_qs, u"workDay 09:00 17:30 96"_qs}
                                     << QList<bool>{true, true}
                                     << QStringList{u"dayWindow=09:00-17:30"_qs, u"dayWindowDays=Mon-Fri"_qs,
                                            u"dayWindowDays=Sat,Sun"_qs};
    QTest::newRow("cleared: both keys go")
        << QStringList{u"workDay 09:00 17:30 31"_qs, u"clearWorkDay"_qs} << QList<bool>{true, true}
        << QStringList{u"dayWindow=09:00-17:30"_qs, u"dayWindowDays=Mon-Fri"_qs, u"dayWindow removed"_qs,
               u"dayWindowDays removed"_qs};
    // Three further spans are the most there can be. The list keeps the order in which they were
    // added, not the order of their length, and is written as a whole each time.
    QTest::newRow("also shown: three, in order; a fourth refused")
        << QStringList{u"also month"_qs, u"also week"_qs, u"also year"_qs, u"also day"_qs}
        << QList<bool>{true, true, true, false}
        << QStringList{u"alsoShow=month"_qs, u"alsoShow=month,week"_qs, u"alsoShow=month,week,year"_qs};
    // Taking the week out closes the gap, and the day joins at the end rather than in the freed
    // place.
    QTest::newRow("also shown: one unshown makes room again")
        << QStringList{u"also month"_qs, u"also week"_qs, u"also year"_qs, u"unshow week"_qs, u"also day"_qs}
        << QList<bool>{true, true, true, true, true}
        << QStringList{u"alsoShow=month"_qs, u"alsoShow=month,week"_qs, u"alsoShow=month,week,year"_qs,
               u"alsoShow=month,year"_qs, u"alsoShow=month,year,day"_qs};
    // The second call is answered with true, as what was asked for is the case, but nothing is
    // written for it.
    QTest::newRow("also shown twice: written once")
        << QStringList{u"also week"_qs, u"also week"_qs} << QList<bool>{true, true} << QStringList{u"alsoShow=week"_qs};
}

// Each setter of the settings screens goes through the clock to the settings file, and the bridge
// shows what was stored; a refused value is not published and not written.
void TestClockBridge::progressSettingsAreWritten()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, writes);

    Rig rig;
    QList<bool> answered;
    for (const QString& step : steps) {
        // A copy, as auto drops a reference: it must not follow the changes that the step makes.
        const auto before = rig.clock->progressSettings().get();
        const bool answer = call(*rig.bridge, step);
        answered.append(answer);
        if (!answer) {
            // A refused step leaves the clock's settings as they were. Checked right after the
            // step, since a later one may change them for good reason.
            QCOMPARE(rig.clock->progressSettings().get(), before);
        }
    }
    QCOMPARE(answered, answers);
    QCOMPARE(textWrites(rig.preferences), writes);
    // What the settings file now holds reads back as what the bridge shows.
    const auto stored = solvane::core::readProgressSettings(rig.preferences);
    // A warning would mean that the bridge had let something into the file which its own reader
    // objects to.
    QVERIFY(stored.warnings.empty());
    QCOMPARE(stored.settings, rig.clock->progressSettings().get());
}

// The start is checked on its own and the end as part of the pair, so the table has a column for
// each. The view can then put a message beside the field it concerns.
void TestClockBridge::timeProblems_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("startProblem");
    // workDayProblem's: the end's, the pair's or the days'.
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("wraps");

    const QString none;
    QTest::newRow("a day's hours") << u"09:00"_qs << u"17:30"_qs << 31 << none << none << false;
    QTest::newRow("to midnight as 24:00") << u"09:00"_qs << u"24:00"_qs << 31 << none << none << false;
    QTest::newRow("past midnight") << u"22:00"_qs << u"06:00"_qs << 31 << none << none << true;
    // 00:00 and 24:00 are both midnight, but not the same end. 00:00 comes before 22:00 and so
    // belongs to the next day, while 24:00 in the row above closes the same day.
    QTest::newRow("to midnight as 00:00: the next day") << u"22:00"_qs << u"00:00"_qs << 31 << none << none << true;
    QTest::newRow("blanks around are fine") << u" 09:00"_qs << u"17:30 "_qs << 31 << none << none << false;
    // Neither an empty window nor one of 24 hours: equal times are refused. The whole day is
    // written 00:00 to 24:00.
    QTest::newRow("start = end") << u"09:00"_qs << u"09:00"_qs << 31 << none << u"It cannot end when it starts"_qs
                                 << false;
    QTest::newRow("no day") << u"09:00"_qs << u"17:00"_qs << 0 << none << u"Choose at least one day"_qs << false;
    QTest::newRow("empty") << u""_qs << u""_qs << 31 << u"Enter a time, such as 09:00"_qs
                           << u"Enter a time, such as 09:00"_qs << false;
    // The two ranges differ by one value: a start goes up to 23:59, an end up to 24:00. 24:30 is
    // beyond both.
    QTest::newRow("no such hour") << u"25:00"_qs << u"24:30"_qs << 31 << u"No such time: from 00:00 to 23:59"_qs
                                  << u"No such time: from 00:00 to 24:00"_qs << false;
    // The start is wrong, yet the pair's column is empty: the message for the start comes from the
    // start's own check and is not given twice. With no valid start there is nothing to wrap
    // either.
    QTest::newRow("24:00 starts nothing")
        << u"24:00"_qs << u"06:00"_qs << 31 << u"No such time: from 00:00 to 23:59"_qs << none << false;
    QTest::newRow("not HH:MM") << u"9:00"_qs << u"5pm"_qs << 31 << u"Write the time as HH:MM, such as 09:00"_qs
                               << u"Write the time as HH:MM, such as 09:00"_qs << false;
}

void TestClockBridge::timeProblems()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(int, days);

    Rig rig;
    QTEST(rig.bridge->wallTimeProblem(start), "startProblem");
    QTEST(rig.bridge->workDayProblem(start, end, days), "problem");
    QTEST(rig.bridge->wrapsPastMidnight(start, end), "wraps");
}

// Days are numbered from Monday as 0, whatever the locale. Its week shows only in the order:
// Sunday first is 6, then 0 to 5.
void TestClockBridge::weekInTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("firstName");

    QTest::newRow("en_US: Sunday first") << u"en_US"_qs << QList<int>{6, 0, 1, 2, 3, 4, 5} << u"Sun"_qs << u"Sunday"_qs;
    QTest::newRow("de_DE: Monday first") << u"de_DE"_qs << QList<int>{0, 1, 2, 3, 4, 5, 6} << u"Mo."_qs << u"Montag"_qs;
    QTest::newRow("fr_FR: Monday first") << u"fr_FR"_qs << QList<int>{0, 1, 2, 3, 4, 5, 6} << u"lun."_qs << u"lundi"_qs;
}

// The work day's days in the locale's week and with its names.
void TestClockBridge::weekInTheLocale()
{
    QFETCH(QString, locale);
    // No language is loaded: the names of the days come from the locale and not from the
    // application's translations.
    const InLocale in(QString(), locale);

    Rig rig;
    QTEST(rig.bridge->weekdayOrder(), "order");
    // The names are already in the locale's order, so the first one belongs to the first number of
    // weekdayOrder(), not to Monday.
    QTEST(rig.bridge->weekdayShortNames().first(), "first");
    QTEST(rig.bridge->weekdayNames().first(), "firstName");
    QCOMPARE(rig.bridge->weekdayShortNames().size(), 7);
}

namespace {
using solvane::core::Span;
using solvane::core::Weekday;

// Builds a span for the tables. The start of the day is in minutes after midnight, so 240 is
// 04:00. The defaults give a calendar day and a week from Monday.
Span spanOfKind(Span::Kind kind, Weekday weekStart = Weekday::monday, int dayStartMinute = 0)
{
    Span span;
    span.kind = kind;
    span.weekStart = weekStart;
    span.dayStartMinute = dayStartMinute;
    return span;
}
} // namespace

void TestClockBridge::cellsOfEachSpan_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Span>("span");
    QTest::addColumn<double>("at");
    QTest::addColumn<int>("cells");
    // The expected fill of the strip from 0 to 1. A negative value stands for the fraction that
    // the clock itself gives for the span.
    QTest::addColumn<double>("fill");
    QTest::addColumn<QString>("labels"); // the short ones, then the narrow ones, "|" between
    QTest::addColumn<QString>("scale"); // start and end, "-" between; "-" for none

    // The calendar is UTC. 2026-12-18 12:00:30 is a Friday, half a day and 30 s gone.
    const double halfDay = 43'230.0 / 86'400.0;
    const double feb10Noon = 1'770'724'800.0; // 2026-02-10 12:00, a month of 28 days
    const double feb29Morning = 1'835'416'800.0; // 2028-02-29 06:00, of 29
    const double nov30Evening = 1'796'061'600.0; // 2026-11-30 18:00, of 30
    using Kind = Span::Kind;
    // The day's cells are twenty-fourths of the span's own fraction (-1), wherever it starts.
    QTest::newRow("day from midnight, C") << ""
                                          << "C" << spanOfKind(Kind::day) << kNoon30 << 24 << halfDay << "|"
                                          << "00:00-24:00";
    // At 12:00:30 a day that began at 04:00 is 8 h and 30 s old. It ends at 04:00 on the next
    // date, so both ends of the scale read the same.
    QTest::newRow("day from 04:00, de_DE")
        << "de"
        << "de_DE" << spanOfKind(Kind::day, Weekday::monday, 240) << kNoon30 << 24 << -1.0 << "|"
        << "04:00-04:00";
    QTest::newRow("day from 04:00, en_US")
        << ""
        << "en_US" << spanOfKind(Kind::day, Weekday::monday, 240) << kNoon30 << 24 << -1.0 << "|"
        << "4:00 AM-4:00 AM";
    // From Sunday to Friday five whole days have passed, and half of the sixth: 5.5 of 7 cells,
    // about 0.786.
    QTest::newRow("week from Sunday, en_US") << ""
                                             << "en_US" << spanOfKind(Kind::week, Weekday::sunday) << kNoon30 << 7
                                             << (5 + halfDay) / 7 << "Sun,Mon,Tue,Wed,Thu,Fri,Sat|S,M,T,W,T,F,S"
                                             << "-";
    // The same instant in a week from Monday has only four whole days behind it: 4.5 of 7, about
    // 0.643.
    QTest::newRow("week from Monday, de_DE") << "de"
                                             << "de_DE" << spanOfKind(Kind::week, Weekday::monday) << kNoon30 << 7
                                             << (4 + halfDay) / 7 << "Mo.,Di.,Mi.,Do.,Fr.,Sa.,So.|M,D,M,D,F,S,S"
                                             << "-";
    QTest::newRow("week from Monday, fr_FR") << "fr"
                                             << "fr_FR" << spanOfKind(Kind::week, Weekday::monday) << kNoon30 << 7
                                             << (4 + halfDay) / 7 << "lun.,mar.,mer.,jeu.,ven.,sam.,dim.|L,M,M,J,V,S,D"
                                             << "-";
    // The 10th at noon: nine whole days and a half, so 9.5 of 28. Each day is a cell, and only the
    // first and the last are named on the scale.
    QTest::newRow("month of 28") << ""
                                 << "en_US" << spanOfKind(Kind::month) << feb10Noon << 28 << 9.5 / 28 << "|"
                                 << "1-28";
    // 29 February at 06:00: 28 days and a quarter. In a leap year the month gets its 29th cell.
    QTest::newRow("month of 29") << "de"
                                 << "de_DE" << spanOfKind(Kind::month) << feb29Morning << 29 << 28.25 / 29 << "|"
                                 << "1-29";
    QTest::newRow("month of 30") << "fr"
                                 << "fr_FR" << spanOfKind(Kind::month) << nov30Evening << 30 << 29.75 / 30 << "|"
                                 << "1-30";
    QTest::newRow("month of 31") << ""
                                 << "en_US" << spanOfKind(Kind::month) << kNoon30 << 31 << (17 + halfDay) / 31 << "|"
                                 << "1-31";
    QTest::newRow("month, fa_IR digits") << ""
                                         << "fa_IR" << spanOfKind(Kind::month) << kNoon30 << 31 << (17 + halfDay) / 31
                                         << "|"
                                         << "\u06f1-\u06f3\u06f1";
    // Eleven full months and the part of December that has passed, 17.5 of 31 days: 11.565 of 12
    // cells, about 0.9637. The year's own fraction counts days, 351.5 of 365, about 0.9630. The
    // cells are equally wide though the months are not equally long, so the two differ.
    const double december = (11 + (17 + halfDay) / 31) / 12;
    // Twelve cells leave room for one letter each, so the short and the narrow labels are the same
    // here.
    QTest::newRow("year, en_US") << ""
                                 << "en_US" << spanOfKind(Kind::year) << kNoon30 << 12 << december
                                 << "J,F,M,A,M,J,J,A,S,O,N,D|J,F,M,A,M,J,J,A,S,O,N,D"
                                 << "-";
    QTest::newRow("year, de_DE") << "de"
                                 << "de_DE" << spanOfKind(Kind::year) << kNoon30 << 12 << december
                                 << "J,F,M,A,M,J,J,A,S,O,N,D|J,F,M,A,M,J,J,A,S,O,N,D"
                                 << "-";
    // One full month and 9.5 of February's 28 days: 1.339 of 12 cells, about 0.112.
    QTest::newRow("year, February") << "fr"
                                    << "fr_FR" << spanOfKind(Kind::year) << feb10Noon << 12 << (1 + 9.5 / 28) / 12
                                    << "J,F,M,A,M,J,J,A,S,O,N,D|J,F,M,A,M,J,J,A,S,O,N,D"
                                    << "-";
}

// The strip of each span: how many cells, how far they are filled (each by its own day or month),
// and what stands under them, in the locale.
void TestClockBridge::cellsOfEachSpan()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(Span, span);
    QFETCH(double, at);
    QFETCH(QString, labels);
    QFETCH(QString, scale);
    const InLocale in(language, locale);

    Rig rig;
    rig.time.now = at;
    rig.clock->setSpan(span);
    const ClockBridge& bridge = *rig.bridge;
    // The bridge's enum repeats the core's for the views. The cast compares the numbers, so the
    // two have to list their kinds in the same order.
    QCOMPARE(bridge.spanKind(), static_cast<ClockBridge::SpanKind>(span.kind));
    QTEST(bridge.cellCount(), "cells");
    // Fetched here and not const, because the next lines may put the clock's own fraction in its
    // place.
    QFETCH(double, fill);
    if (fill < 0) {
        fill = rig.clock->spanSnapshot().get()->fraction();
    }
    // Compared with a tolerance, as the same sum done in another order can differ in its last
    // digits. The message shows twelve digits, enough to see a small difference.
    QVERIFY2(
        std::abs(bridge.cellFraction() - fill) < 1e-9, qPrintable(QString::number(bridge.cellFraction(), 'g', 12)));
    // A strip without labels gives two empty lists and so the bare \"|\" of the table.
    QCOMPARE(bridge.cellLabels().join(',') + '|' + bridge.narrowCellLabels().join(','), labels);
    // Spans with a label under each cell have no scale to show, and for them the two ends are not
    // looked at.
    if (scale != "-") {
        QCOMPARE(bridge.scaleStart() + '-' + bridge.scaleEnd(), scale);
    }
    // Either one label for each cell or none at all: a list of another length would put names
    // under the wrong cells.
    QCOMPARE(bridge.cellLabels().size(), bridge.cellLabels().isEmpty() ? 0 : bridge.cellCount());
    QCOMPARE(bridge.countLeft(), false);
}

void TestClockBridge::countingWhatIsLeft_data()
{
    QTest::addColumn<Span>("span");
    QTest::addColumn<double>("at");
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<int>("left");

    using Kind = Span::Kind;
    QTest::newRow("the day, half gone") << spanOfKind(Kind::day) << kNoon30 << 50 << 50;
    // 00:01:30 is 0.1 % of the day. It shows as 0 gone and 100 left, so counting down does need
    // three digits, where counting up stops at 99.
    QTest::newRow("the day's first percent: 100 left")
        << spanOfKind(Kind::day) << kNoon30 - 12 * kHour + 60 << 0 << 100;
    // 4.5 of 7 days are 64.3 % gone and 35.7 % left. The two numbers add up to 100 in each row, so
    // switching the count never seems to lose a percent.
    QTest::newRow("a week") << spanOfKind(Kind::week) << kNoon30 << 64 << 36;
    QTest::newRow("a year") << spanOfKind(Kind::year) << kNoon30 << 96 << 4;
}

// Counting the part left: the number is the percentage left, the same strip fill (the view draws
// its part after now), and the caption's span unchanged.
void TestClockBridge::countingWhatIsLeft()
{
    QFETCH(Span, span);
    QFETCH(double, at);
    Rig rig;
    rig.time.now = at;
    rig.clock->setSpan(span);
    QTEST(rig.bridge->percentage(), "elapsed");
    const double fill = rig.bridge->cellFraction();
    // A copy of all the settings with one field changed, then handed back whole, so the others
    // keep their values.
    auto settings = rig.clock->progressSettings().get();
    settings.count = solvane::core::Count::left;
    rig.clock->setProgressSettings(settings);
    QCOMPARE(rig.bridge->countLeft(), true);
    QTEST(rig.bridge->percentage(), "left");
    QCOMPARE(rig.bridge->percentageDigits(), QString::number(rig.bridge->percentage()));
    // The fill still measures the part that has passed. Turning it round here would make the view,
    // which draws the part after it, show the wrong side.
    QCOMPARE(rig.bridge->cellFraction(), fill);
    QCOMPARE(rig.bridge->spanKind(), static_cast<ClockBridge::SpanKind>(span.kind));
}

void TestClockBridge::rowsOfTheFurtherSpans_data()
{
    QTest::addColumn<QString>("alsoShow");
    QTest::addColumn<bool>("left");
    // For each row: kind, percentage, drawn time left and said time left, ";" between rows.
    QTest::addColumn<QString>("rows");

    QTest::newRow("none") << "" << false << "";
    // From Friday 12:00:30 it is two days and a half to Monday, and thirteen and a half to the new
    // year, which ends the month and the year alike. The month is 17.5 of 31 days, 56 %. Each row
    // starts with the number of its kind: 2 is the week, 3 the month, 4 the year.
    QTest::newRow("week, month, year") << "week,month,year" << false
                                       << "2 64 2d 12h 2d 12h left;3 56 13d 12h 13d 12h left;4 96 13d 12h 13d 12h left";
    // The percentages are now what is left: 4 for the year. The year comes before the day because
    // the settings name it first. The day's text says \"remaining\" where the other spans say
    // \"left\".
    QTest::newRow("counting what is left") << "year,day" << true << "4 4 13d 12h 13d 12h left;0 50 12h 12h remaining";
}

// One map a row, in the settings' order, of the same instant as the main span.
void TestClockBridge::rowsOfTheFurtherSpans()
{
    QFETCH(QString, alsoShow);
    QFETCH(bool, left);
    QFETCH(QString, rows);
    Rig rig;
    // Watches the snapshot's signal, since the rows are announced with the main span and have no
    // signal of their own in this test.
    QSignalSpy notified(rig.bridge.get(), &ClockBridge::snapshotChanged);
    auto settings = rig.clock->progressSettings().get();
    // Splitting an empty text would give one empty name. Skipping it leaves the first row of the
    // table without any further span.
    for (const QString& name : alsoShow.split(',', Qt::SkipEmptyParts)) {
        // The result is dereferenced without a check, so the table may only use names that the
        // settings file knows.
        settings.alsoShow.push_back(*solvane::core::settingsSpanKind(name.toStdString()));
    }
    settings.count = left ? solvane::core::Count::left : solvane::core::Count::elapsed;
    rig.clock->setProgressSettings(settings);
    // At least one and not exactly one: how many publishes a change of several settings takes is
    // left open.
    QVERIFY(notified.count() >= 1);

    QStringList seen;
    for (const QVariant& row : rig.bridge->alsoShown()) {
        const QVariantMap values = row.toMap();
        // Reads the map by the names that the views use. A misspelt or missing key gives an empty
        // value here, which then shows in the joined text.
        seen.append(QStringLiteral("%1 %2 %3 %4")
                        .arg(values.value("kind").toInt())
                        .arg(values.value("percentage").toInt())
                        .arg(values.value("shortRemainingText").toString(), values.value("remainingText").toString()));
        const double fraction = values.value("fraction").toDouble();
        QVERIFY(fraction >= 0 && fraction <= 1);
        // The digits follow the number of the same row, also when that counts what is left. No
        // locale is set in this test, so they are compared with plain ones.
        QCOMPARE(values.value("percentageDigits").toString(), QString::number(values.value("percentage").toInt()));
        QCOMPARE(values.value("off").toBool(), false);
    }
    // Compared as one text, which checks the number of rows and their order along with their
    // contents.
    QCOMPARE(seen.join(';'), rows);
}

// Runs the tests with a QCoreApplication and so without a window system: the bridge is an ordinary
// QObject and is called here without any view. The moc output is included below because classes
// with Q_OBJECT are declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestClockBridge)

#include "tst_clockbridge.moc"
