// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/DayClock.h"
#include "core/LoginItemService.h"
#include "core/Published.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>

namespace solvane::ui {

/// What the popover asks of the application rather than of the clock.
struct PopoverActions {
    /// Hides the popover, whatever the screen.
    std::function<void()> close;
    /// Ends the application through its normal termination path.
    std::function<void()> quit;
};

/// The popover's view of the day clock: the clock's published state as properties, and the
/// operations its screens call.
///
/// The values are the ones the clock last published, kept here: the clock hands a new value to its
/// subscribers before it stores it, so reading the clock from a notify handler would give the old one.
/// Every publish emits its property's notify signal, also when the value did not change, so that
/// whatever the views evaluate from it is evaluated again.
///
/// Main thread only. The clock and the service must outlive the bridge.
class ClockBridge : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application creates the one bridge around its clock.")

    Q_PROPERTY(double fraction READ fraction NOTIFY snapshotChanged)
    Q_PROPERTY(int percentage READ percentage NOTIFY snapshotChanged)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY snapshotChanged)
    /// The percentage in the locale's digits ("42"), for what is said rather than drawn.
    Q_PROPERTY(QString percentageDigits READ percentageDigits NOTIFY snapshotChanged)
    /// The percentage as a screen reader says it, with what it is of: "42 percent of today elapsed",
    /// "38 percent of the work day left", "Off today".
    Q_PROPERTY(QString spokenPercentage READ spokenPercentage NOTIFY snapshotChanged)
    /// The day's state as a screen reader says it: the spoken percentage, then the time left
    /// written out ("42 percent of today elapsed, 13 hours 55 minutes remaining"); the popover
    /// window's description.
    Q_PROPERTY(QString spokenState READ spokenState NOTIFY snapshotChanged)
    /// The locale's texts that do not change with the day: the locale's zero digit (its nine others
    /// follow it in Unicode), and the text before and after a drawn percentage ("" and " %").
    Q_PROPERTY(QString zeroDigit READ zeroDigit CONSTANT)
    Q_PROPERTY(QString percentBefore READ percentBefore CONSTANT)
    Q_PROPERTY(QString percentAfter READ percentAfter CONSTANT)
    /// The settings file's work day, when one is set: the percentage, the fraction and the time
    /// left are the window's, and the hour strip shows its hours.
    Q_PROPERTY(bool workDay READ workDay NOTIFY snapshotChanged)
    /// A day the work day does not run.
    Q_PROPERTY(bool off READ off NOTIFY snapshotChanged)
    /// The span the progress screen shows: the followed one, the day without one.
    Q_PROPERTY(SpanKind spanKind READ spanKind NOTIFY snapshotChanged)
    /// The numbers count the part left: percentage and percentageDigits are the percentage left,
    /// and the strip shows the part after now.
    Q_PROPERTY(bool countLeft READ countLeft NOTIFY snapshotChanged)
    /// The strip's cells: 24 for the day, a work day's hours rounded up, 7 days of a week, a
    /// month's 28 to 31 days, 12 months of a year.
    Q_PROPERTY(int cellCount READ cellCount NOTIFY snapshotChanged)
    /// The strip's fill, 0 to 1, in cells: (cells gone + the current cell's part gone) / cellCount.
    /// Of a week, a month or a year, each cell's part is of its own local day or month (so a
    /// 23-hour day fills in 23 hours); of the day and the work day, the span's fraction.
    Q_PROPERTY(double cellFraction READ cellFraction NOTIFY snapshotChanged)
    /// One label under each cell, or none: a week's short weekday names from its first day ("Sun",
    /// "Mon", ...), a year's month initials ("J", "F", ...).
    Q_PROPERTY(QStringList cellLabels READ cellLabels NOTIFY snapshotChanged)
    /// The same in the narrowest form, for cells too narrow for cellLabels ("S", "M", ...).
    Q_PROPERTY(QStringList narrowCellLabels READ narrowCellLabels NOTIFY snapshotChanged)
    /// What stands under the strip's two ends where the cells have no labels, in the locale: the
    /// day's start in its time format at both ends ("00:00" and "24:00", "04:00" and "04:00"), the
    /// work day's start and end ("09:00", "17:30"; "9:00 AM", "5:30 PM"), a month's first and last
    /// day ("1", "31").
    Q_PROPERTY(QString scaleStart READ scaleStart NOTIFY snapshotChanged)
    Q_PROPERTY(QString scaleEnd READ scaleEnd NOTIFY snapshotChanged)
    /// The further spans, one map a row, in the settings' order: `kind` (a SpanKind), `fraction`
    /// (the counted one, 0 to 1), `percentage` (the counted one) and `percentageDigits`, `off`,
    /// `remainingText` (said in full: "4d 3h left") and `shortRemainingText` (drawn: "4d 3h").
    Q_PROPERTY(QVariantList alsoShown READ alsoShown NOTIFY snapshotChanged)
    Q_PROPERTY(Screen screen READ screen NOTIFY screenChanged)
    Q_PROPERTY(bool showPercentage READ showPercentage WRITE setShowPercentage NOTIFY showPercentageChanged)
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin NOTIFY loginStatusChanged)
    Q_PROPERTY(LoginStatus loginStatus READ loginStatus NOTIFY loginStatusChanged)
    Q_PROPERTY(LoginSettings loginSettings READ loginSettings NOTIFY loginStatusChanged)
    Q_PROPERTY(QString loginError READ loginError NOTIFY loginErrorChanged)
    Q_PROPERTY(bool hasLoginError READ hasLoginError NOTIFY loginErrorChanged)
    /// A line the application has for the user beside the day (why there is no panel item, and
    /// what to do about it); empty when it has none.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)

public:
    /// The clock's screens, in the clock's order.
    enum class Screen { Progress, Settings, About, Measure, Follow, WorkDay, AlsoShow, Notifications };
    Q_ENUM(Screen)

    /// The login item's status, with the service's own values.
    enum class LoginStatus {
        NotRegistered = static_cast<int>(core::LoginItemStatus::notRegistered),
        Enabled = static_cast<int>(core::LoginItemStatus::enabled),
        RequiresApproval = static_cast<int>(core::LoginItemStatus::requiresApproval),
        NotFound = static_cast<int>(core::LoginItemStatus::notFound),
    };
    Q_ENUM(LoginStatus)

    /// A span the panel can follow or the popover also show, in the core's order. Prefixed: QML
    /// sees the values of every enumeration of the bridge in one scope, Screen's among them.
    enum class SpanKind {
        SpanDay = static_cast<int>(core::Span::Kind::day),
        SpanWorkDay = static_cast<int>(core::Span::Kind::window),
        SpanWeek = static_cast<int>(core::Span::Kind::week),
        SpanMonth = static_cast<int>(core::Span::Kind::month),
        SpanYear = static_cast<int>(core::Span::Kind::year),
    };
    Q_ENUM(SpanKind)

    /// What openLoginItemsSettings() opens.
    enum class LoginSettings {
        StartupApplications = static_cast<int>(core::LoginSettingsPlace::startupApplications),
        AutostartFolder = static_cast<int>(core::LoginSettingsPlace::autostartFolder),
    };
    Q_ENUM(LoginSettings)

    ClockBridge(
        core::DayClock& clock, core::LoginItemService& loginItems, PopoverActions actions, QObject* parent = nullptr);

    [[nodiscard]] double fraction() const noexcept { return m_fraction; }
    [[nodiscard]] int percentage() const noexcept { return m_percentage; }
    [[nodiscard]] QString remainingText() const { return m_remainingText; }
    [[nodiscard]] QString percentageDigits() const { return m_percentageDigits; }
    [[nodiscard]] QString spokenPercentage() const { return m_spokenPercentage; }
    [[nodiscard]] QString spokenState() const { return m_spokenState; }
    [[nodiscard]] QString zeroDigit() const { return m_zeroDigit; }
    [[nodiscard]] QString percentBefore() const { return m_percentBefore; }
    [[nodiscard]] QString percentAfter() const { return m_percentAfter; }
    [[nodiscard]] bool workDay() const noexcept { return m_workDay; }
    [[nodiscard]] bool off() const noexcept { return m_off; }
    [[nodiscard]] SpanKind spanKind() const noexcept { return m_spanKind; }
    [[nodiscard]] bool countLeft() const noexcept { return m_countLeft; }
    [[nodiscard]] int cellCount() const noexcept { return m_cellCount; }
    [[nodiscard]] double cellFraction() const noexcept { return m_cellFraction; }
    [[nodiscard]] QStringList cellLabels() const { return m_cellLabels; }
    [[nodiscard]] QStringList narrowCellLabels() const { return m_narrowCellLabels; }
    [[nodiscard]] QVariantList alsoShown() const { return m_alsoShown; }
    [[nodiscard]] QString scaleStart() const { return m_scaleStart; }
    [[nodiscard]] QString scaleEnd() const { return m_scaleEnd; }
    [[nodiscard]] Screen screen() const noexcept { return m_screen; }
    [[nodiscard]] bool showPercentage() const noexcept { return m_showPercentage; }
    /// Registered in a way that starts the application at login, allowed or awaiting approval.
    [[nodiscard]] bool launchAtLogin() const noexcept;
    [[nodiscard]] LoginStatus loginStatus() const noexcept { return m_loginStatus; }
    /// As the service had it when the status was last read awaiting approval, the one status whose
    /// link names it: what it can open changes as rarely as programs are installed, and the
    /// status is read again whenever a screen is shown.
    [[nodiscard]] LoginSettings loginSettings() const noexcept { return m_loginSettings; }
    /// The failure in words (loginFailureText); empty both when there is none and when the
    /// service gave no more than an empty text.
    [[nodiscard]] QString loginError() const { return m_loginError.value_or(QString()); }
    /// A failure is pending, also one whose text is empty.
    [[nodiscard]] bool hasLoginError() const noexcept { return m_loginError.has_value(); }

    /// Publishes the value through the clock, which stores the preference.
    void setShowPercentage(bool show);

    /// What failed and why, in the user's language, then the system's own text in parentheses:
    /// "The autostart folder could not be written: a file is where a folder should be (Not a
    /// directory)." The common errors are worded, the others left to the system's text; the
    /// service's own refusals are whole sentences; a failure that says nothing more is its text.
    [[nodiscard]] static QString loginFailureText(const core::LoginItemFailure& failure);

    [[nodiscard]] QString notice() const { return m_notice; }
    /// Set by the application; an empty text takes the line away.
    void setNotice(const QString& notice);

    /// Refreshes the snapshot, re-reads the login status, then shows `screen` (also when it is the
    /// one shown): whatever screen comes next shows the state of now. Animating is the view's part.
    Q_INVOKABLE void navigate(solvane::ui::ClockBridge::Screen screen);
    /// Registers or removes the login item; a refusal becomes loginError.
    Q_INVOKABLE void setLaunchAtLogin(bool enabled);
    /// Dismisses the failure, so that it is shown once.
    Q_INVOKABLE void clearLoginError();
    /// Opens the desktop's settings for the applications started at login.
    Q_INVOKABLE void openLoginItemsSettings();
    Q_INVOKABLE void close();
    Q_INVOKABLE void quit();

signals:
    void snapshotChanged();
    void screenChanged();
    void showPercentageChanged();
    void loginStatusChanged();
    void loginErrorChanged();
    void noticeChanged();

private:
    /// Stores the day's snapshot, or the followed span's where there is one, and the rows.
    void storeSnapshots(const core::DaySnapshot& day);
    /// What spokenPercentage says for `digits` percent of `kind`, gone or `left`, or of a day `off`.
    [[nodiscard]] static QString spokenPercentageText(SpanKind kind, bool off, bool left, const QString& digits);
    /// Stores what a subscription delivered, then announces it.
    template <class Store> void deliver(Store store, void (ClockBridge::*notify)());

    core::DayClock& m_clock;
    core::LoginItemService& m_loginItems;
    PopoverActions m_actions;

    double m_fraction = 0;
    int m_percentage = 0;
    QString m_remainingText;
    QString m_percentageDigits;
    QString m_spokenPercentage;
    QString m_spokenState;
    QString m_zeroDigit;
    QString m_percentBefore;
    QString m_percentAfter;
    // The scale while the calendar day is followed ("00:00", "24:00"); the locale does not change.
    QString m_dayStartLabel;
    QString m_dayEndLabel;
    bool m_workDay = false;
    bool m_off = false;
    SpanKind m_spanKind = SpanKind::SpanDay;
    bool m_countLeft = false;
    int m_cellCount = 24;
    double m_cellFraction = 0;
    QStringList m_cellLabels;
    QStringList m_narrowCellLabels;
    QVariantList m_alsoShown;
    QString m_scaleStart;
    QString m_scaleEnd;
    Screen m_screen = Screen::Progress;
    bool m_showPercentage = true;
    LoginStatus m_loginStatus = LoginStatus::NotRegistered;
    LoginSettings m_loginSettings = LoginSettings::StartupApplications;
    std::optional<QString> m_loginError;
    QString m_notice;

    // ---- The progress settings: what is measured and how ----
    // Kept apart from the snapshot's members above, for the settings screens alone.
public:
private:
    Q_PROPERTY(SpanKind follow READ follow NOTIFY progressSettingsChanged)
    /// The work day is chosen but has no hours: the panel follows the day instead.
    Q_PROPERTY(bool followsDayInstead READ followsDayInstead NOTIFY progressSettingsChanged)
    Q_PROPERTY(bool countsLeft READ countsLeft NOTIFY progressSettingsChanged)
    /// "HH:MM", 24-hour, as the settings file writes it.
    Q_PROPERTY(QString dayStart READ dayStart NOTIFY progressSettingsChanged)
    Q_PROPERTY(bool hasWorkDay READ hasWorkDay NOTIFY progressSettingsChanged)
    /// "HH:MM" (the end may be "24:00"); empty without a work day.
    Q_PROPERTY(QString workDayStart READ workDayStart NOTIFY progressSettingsChanged)
    Q_PROPERTY(QString workDayEnd READ workDayEnd NOTIFY progressSettingsChanged)
    /// Bit i for the i-th day, Monday first; every day without a work day.
    Q_PROPERTY(int workDayDays READ workDayDays NOTIFY progressSettingsChanged)
    /// `SpanKind` values, in the order the popover shows them.
    Q_PROPERTY(QList<int> alsoShownKinds READ alsoShownKinds NOTIFY progressSettingsChanged)
    Q_PROPERTY(int maxAlsoShown READ maxAlsoShown CONSTANT)
    /// The days of the week in the locale's order, as bit numbers of workDayDays (Monday 0), with
    /// the locale's short and full names in the same order.
    Q_PROPERTY(QList<int> weekdayOrder READ weekdayOrder CONSTANT)
    Q_PROPERTY(QStringList weekdayShortNames READ weekdayShortNames CONSTANT)
    Q_PROPERTY(QStringList weekdayNames READ weekdayNames CONSTANT)

public:
    [[nodiscard]] SpanKind follow() const noexcept { return static_cast<SpanKind>(m_settings.follow); }
    [[nodiscard]] bool followsDayInstead() const noexcept;
    [[nodiscard]] bool countsLeft() const noexcept { return m_settings.count == core::Count::left; }
    [[nodiscard]] QString dayStart() const;
    [[nodiscard]] bool hasWorkDay() const noexcept { return m_settings.workDay.has_value(); }
    [[nodiscard]] QString workDayStart() const;
    [[nodiscard]] QString workDayEnd() const;
    [[nodiscard]] int workDayDays() const noexcept;
    [[nodiscard]] QList<int> alsoShownKinds() const;
    [[nodiscard]] static int maxAlsoShown() noexcept { return static_cast<int>(core::ProgressSettings::kMaxAlsoShown); }
    [[nodiscard]] QList<int> weekdayOrder() const { return m_weekdayOrder; }
    [[nodiscard]] QStringList weekdayShortNames() const { return m_weekdayShortNames; }
    [[nodiscard]] QStringList weekdayNames() const { return m_weekdayNames; }

    /// Why `text` is not a wall time from 00:00 to 23:59 (HH:MM), in the user's language; empty
    /// when it is one. With `endOfDay`, 24:00 is one too.
    Q_INVOKABLE QString wallTimeProblem(const QString& text, bool endOfDay = false) const;
    /// Why `start` and `end` do not make a work day with `days`: the first problem of the end
    /// (the start's own is wallTimeProblem's), or of the days; empty when they make one.
    Q_INVOKABLE QString workDayProblem(const QString& start, const QString& end, int days) const;
    /// Why `days` (bit i for the i-th day, Monday first) are no days for a work day; empty when
    /// they are.
    Q_INVOKABLE QString daysProblem(int days) const;
    /// `start` to `end` are valid and run past midnight into the next day.
    Q_INVOKABLE bool wrapsPastMidnight(const QString& start, const QString& end) const;

    /// Each setter publishes the new settings through the clock, which stores the keys that changed.
    Q_INVOKABLE void setFollow(solvane::ui::ClockBridge::SpanKind kind);
    Q_INVOKABLE void setCountsLeft(bool left);
    /// Refused (false, nothing written) unless `text` is a wall time.
    Q_INVOKABLE bool setDayStart(const QString& text);
    /// Refused (false, nothing written) while workDayProblem or the start's wallTimeProblem has
    /// a reason.
    Q_INVOKABLE bool setWorkDay(const QString& start, const QString& end, int days);
    Q_INVOKABLE void clearWorkDay();
    /// Adds `kind` at the end of the spans also shown, or removes it; adding is refused (false)
    /// once maxAlsoShown are shown.
    Q_INVOKABLE bool setAlsoShown(solvane::ui::ClockBridge::SpanKind kind, bool shown);

signals:
    void progressSettingsChanged();

private:
    /// Fills in the locale's weekdays; the subscription delivers the settings at once.
    [[nodiscard]] core::Subscription followProgressSettings();
    /// Publishes m_settings changed by `change` through the clock.
    template <class Change> void changeSettings(Change change);

    core::ProgressSettings m_settings;
    QList<int> m_weekdayOrder;
    QStringList m_weekdayShortNames;
    QStringList m_weekdayNames;
    // ---- End of the progress settings ----

    // ---- The notifications: moments of the followed span told by the desktop ----
public:
private:
    /// Minutes before the end, as the field shows them ("15"); empty when off.
    Q_PROPERTY(QString notifyBeforeEnd READ notifyBeforeEnd NOTIFY progressSettingsChanged)
    /// The whole percentages chosen, ascending (numbers).
    Q_PROPERTY(QVariantList notifyAt READ notifyAt NOTIFY progressSettingsChanged)
    /// The percentages chosen that commonMilestones does not offer, in the locale's digits and
    /// sign ("10 %, 33 %"); empty for none.
    Q_PROPERTY(QString otherMilestones READ otherMilestones NOTIFY progressSettingsChanged)
    Q_PROPERTY(bool notifyAtStart READ notifyAtStart NOTIFY progressSettingsChanged)
    /// The percentages the screen offers as toggles (numbers); others chosen in the file are kept.
    Q_PROPERTY(QVariantList commonMilestones READ commonMilestones CONSTANT)

public:
    [[nodiscard]] QString notifyBeforeEnd() const;
    [[nodiscard]] QVariantList notifyAt() const;
    [[nodiscard]] QString otherMilestones() const;
    [[nodiscard]] bool notifyAtStart() const noexcept { return m_settings.notify.atStart; }
    [[nodiscard]] static QVariantList commonMilestones() { return {25, 50, 75, 90, 100}; }

    /// Why `text` is not a number of minutes before the end (1 to 720; empty or 0 for none), in
    /// the user's language; empty when it is one.
    Q_INVOKABLE QString beforeEndProblem(const QString& text) const;
    /// Refused (false, nothing written) while beforeEndProblem has a reason.
    Q_INVOKABLE bool setNotifyBeforeEnd(const QString& text);
    /// Adds `percent` (1 to 100) to the milestones, or removes it.
    Q_INVOKABLE void setNotifyAt(int percent, bool chosen);
    Q_INVOKABLE void setNotifyAtStart(bool notify);
    // ---- End of the notifications ----

    // Last: cancelled first on destruction, before the values they write go away.
    core::Subscription m_subscriptions;
};

} // namespace solvane::ui
