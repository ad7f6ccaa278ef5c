// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "ui/ClockBridge.h"

#include "core/Duration.h"
#include "l10n/DayTexts.h"
#include "l10n/SpanTexts.h"
#include "l10n/qt/LocaleFormat.h"
#include "l10n/qt/QtTranslator.h"

#include <QLocale>
#include <QRegularExpression>
#include <QVariantMap>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace solvane::ui {

namespace {
ClockBridge::Screen toBridge(core::DayClock::Screen screen)
{
    switch (screen) {
    case core::DayClock::Screen::progress:
        return ClockBridge::Screen::Progress;
    case core::DayClock::Screen::settings:
        return ClockBridge::Screen::Settings;
    case core::DayClock::Screen::about:
        return ClockBridge::Screen::About;
    case core::DayClock::Screen::measure:
        return ClockBridge::Screen::Measure;
    case core::DayClock::Screen::follow:
        return ClockBridge::Screen::Follow;
    case core::DayClock::Screen::workDay:
        return ClockBridge::Screen::WorkDay;
    case core::DayClock::Screen::alsoShow:
        return ClockBridge::Screen::AlsoShow;
    case core::DayClock::Screen::notifications:
        return ClockBridge::Screen::Notifications;
    }
    return ClockBridge::Screen::Progress;
}

core::DayClock::Screen toClock(ClockBridge::Screen screen)
{
    switch (screen) {
    case ClockBridge::Screen::Progress:
        return core::DayClock::Screen::progress;
    case ClockBridge::Screen::Settings:
        return core::DayClock::Screen::settings;
    case ClockBridge::Screen::About:
        return core::DayClock::Screen::about;
    case ClockBridge::Screen::Measure:
        return core::DayClock::Screen::measure;
    case ClockBridge::Screen::Follow:
        return core::DayClock::Screen::follow;
    case ClockBridge::Screen::WorkDay:
        return core::DayClock::Screen::workDay;
    case ClockBridge::Screen::AlsoShow:
        return core::DayClock::Screen::alsoShow;
    case ClockBridge::Screen::Notifications:
        return core::DayClock::Screen::notifications;
    }
    return core::DayClock::Screen::progress;
}
/// A span's strip: its cells, their fill, and what stands under them.
struct SpanCells {
    int count = 24;
    double fraction = 0;
    QStringList labels;
    QStringList narrowLabels;
    QString start;
    QString end;
};

using Days = std::chrono::sys_days;

std::chrono::year_month_day dateOf(core::LocalDay day)
{
    return std::chrono::year_month_day{Days{std::chrono::days{day}}};
}

core::LocalDay localDayOf(std::chrono::year_month_day date)
{
    return Days{date}.time_since_epoch().count();
}

/// The part of the local day that holds `now` gone, 0 to 1; nothing where the calendar cannot place it.
std::optional<double> partOfDayGone(const core::Calendar& calendar, core::Instant now)
{
    const auto start = calendar.startOfDay(now);
    const auto end = calendar.startOfNextDay(now);
    if (!start || !end || *end <= *start) {
        return std::nullopt;
    }
    return std::clamp((now - *start) / (*end - *start), 0.0, 1.0);
}

/// The fill of a strip of `count` cells whose current cell is `index`, `part` of it gone.
double fillOf(std::int64_t index, double part, int count)
{
    return std::clamp((static_cast<double>(index) + part) / count, 0.0, 1.0);
}

/// The cells of a week (its local days), a month (its days) or a year (its months) from the local
/// dates of `span` and of its instant, each cell filled by its own part gone. Where the calendar
/// cannot place them, the span's fraction fills the cells evenly.
SpanCells spanCells(
    const core::SpanSnapshot& span, const core::Span& followed, const core::Calendar* calendar, const QLocale& locale)
{
    SpanCells cells;
    cells.fraction = span.fraction();
    // The snapshot's own instant, from its bounds and its fraction.
    const core::Instant now = span.start() + span.fraction() * (span.end() - span.start());
    const auto firstDay = calendar ? calendar->localDay(span.start()) : std::nullopt;
    const auto todayDay = calendar ? calendar->localDay(now) : std::nullopt;
    const auto dayGone = calendar ? partOfDayGone(*calendar, now) : std::nullopt;
    // As plain values with one flag: GCC 12 at -O2 warns that the optionals' values, read only
    // where they are set, may be unset.
    const bool placed = firstDay && todayDay && dayGone;
    const core::LocalDay first = firstDay.value_or(0);
    const core::LocalDay today = todayDay.value_or(0);
    const double partOfToday = dayGone.value_or(0.0);
    switch (followed.kind) {
    case core::Span::Kind::day:
        cells.start = l10n::wallTimeLabel(locale, followed.dayStartMinute);
        cells.end = followed.dayStartMinute == 0 ? l10n::dayEndLabel(locale)
                                                 : l10n::wallTimeLabel(locale, followed.dayStartMinute);
        break;
    case core::Span::Kind::window: {
        const core::DailyWindow& window = followed.window;
        const int minutes
            = window.wraps() ? window.endMinute + 1440 - window.startMinute : window.endMinute - window.startMinute;
        cells.count = (minutes + 59) / 60;
        cells.start = l10n::wallTimeLabel(locale, window.startMinute);
        cells.end = l10n::wallTimeLabel(locale, window.endMinute);
        break;
    }
    case core::Span::Kind::week: {
        cells.count = 7;
        for (int i = 0; i < 7; ++i) {
            // Qt counts the days from Monday = 1, as the core's weekdays from Monday = 0.
            const int day = (static_cast<int>(followed.weekStart) + i) % 7 + 1;
            cells.labels.append(locale.dayName(day, QLocale::ShortFormat));
            cells.narrowLabels.append(locale.dayName(day, QLocale::NarrowFormat));
        }
        if (placed) {
            cells.fraction = fillOf(today - first, partOfToday, cells.count);
        }
        break;
    }
    case core::Span::Kind::month: {
        const auto date = dateOf(first);
        const auto last = std::chrono::year_month_day_last{date.year(), std::chrono::month_day_last{date.month()}};
        cells.count = static_cast<int>(static_cast<unsigned>(last.day()));
        cells.start = locale.toString(1);
        cells.end = locale.toString(cells.count);
        if (placed) {
            cells.fraction = fillOf(today - first, partOfToday, cells.count);
        }
        break;
    }
    case core::Span::Kind::year: {
        cells.count = 12;
        for (int month = 1; month <= 12; ++month) {
            cells.labels.append(locale.monthName(month, QLocale::NarrowFormat));
        }
        cells.narrowLabels = cells.labels;
        if (!todayDay) {
            break;
        }
        const auto date = dateOf(today);
        const int index = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
        const auto firstOfMonth = date.year() / date.month() / 1;
        const std::chrono::year_month_day firstOfNext = firstOfMonth + std::chrono::months{1};
        // The month runs from the first instant of its first day to that of the next month's.
        const auto monthStart = index == 0 ? std::optional<core::Instant>(span.start())
                                           : calendar->whenWallClockReaches(localDayOf(firstOfMonth), 0, span.start());
        const auto monthEnd = index == 11 ? std::optional<core::Instant>(span.end())
            : monthStart                  ? calendar->whenWallClockReaches(localDayOf(firstOfNext), 0, *monthStart)
                                          : std::nullopt;
        if (monthStart && monthEnd && *monthEnd > *monthStart) {
            cells.fraction = fillOf(index, std::clamp((now - *monthStart) / (*monthEnd - *monthStart), 0.0, 1.0), 12);
        }
        break;
    }
    }
    return cells;
}

/// The time left as a row draws it: a span of days without its minutes ("4d 3h"), a shorter one
/// in full ("3h 2m"); before, after or off a work day, what the screen says ("starts in 1h").
QString shortRemainingText(const l10n::Translator& translator, const core::SpanSnapshot& span)
{
    if (span.state() != core::SpanSnapshot::State::during) {
        return QString::fromStdString(l10n::spanRemainingText(translator, span));
    }
    core::Duration left = core::duration(span.remainingMinutes());
    if (left.days != 0) {
        left.minutes = 0;
    }
    return QString::fromStdString(l10n::durationText(translator, left));
}
} // namespace

ClockBridge::ClockBridge(
    core::DayClock& clock, core::LoginItemService& loginItems, PopoverActions actions, QObject* parent)
    : QObject(parent), m_clock(clock), m_loginItems(loginItems), m_actions(std::move(actions))
{
    // In the translation the application installed and the user's locale, as the panel item.
    const QLocale locale;
    m_zeroDigit = locale.zeroDigit();
    const auto sign = l10n::percentageParts(QString::fromStdString(l10n::percentagePattern(l10n::QtTranslator())));
    m_percentBefore = sign.before;
    m_percentAfter = sign.after;
    m_dayStartLabel = l10n::dayStartLabel(locale);
    m_dayEndLabel = l10n::dayEndLabel(locale);

    // Each subscription delivers the current value at once, which fills in every field.
    std::vector<core::Subscription> parts;
    parts.push_back(clock.snapshot().subscribe([this](const core::DaySnapshot& snapshot) {
        deliver([&] { storeSnapshots(snapshot); }, &ClockBridge::snapshotChanged);
    }));
    parts.push_back(clock.screen().subscribe([this](core::DayClock::Screen screen) {
        deliver([&] { m_screen = toBridge(screen); }, &ClockBridge::screenChanged);
    }));
    parts.push_back(clock.showPercentage().subscribe(
        [this](bool show) { deliver([&] { m_showPercentage = show; }, &ClockBridge::showPercentageChanged); }));
    parts.push_back(clock.loginStatus().subscribe([this](core::LoginItemStatus status) {
        deliver(
            [&] {
                m_loginStatus = static_cast<LoginStatus>(status);
                // Only the approval link names the place, and looking for the desktops' settings
                // programs walks the whole search path: at every opening it was a third of the
                // opening's own work.
                if (status == core::LoginItemStatus::requiresApproval) {
                    m_loginSettings = static_cast<LoginSettings>(m_loginItems.settingsPlace());
                }
            },
            &ClockBridge::loginStatusChanged);
    }));
    parts.push_back(clock.loginError().subscribe([this](const std::optional<core::LoginItemFailure>& error) {
        deliver([&] { m_loginError = error ? std::optional<QString>(loginFailureText(*error)) : std::nullopt; },
            &ClockBridge::loginErrorChanged);
    }));
    parts.push_back(followProgressSettings());
    m_subscriptions = core::Subscription::all(std::move(parts));
}

void ClockBridge::storeSnapshots(const core::DaySnapshot& day)
{
    const QLocale locale;
    const l10n::QtTranslator translator;
    const core::ProgressSettings& settings = m_clock.progressSettings().get();
    m_countLeft = settings.count == core::Count::left;
    m_cellLabels.clear();
    m_narrowCellLabels.clear();
    // Assigned just before the day's snapshot, so of the same instant.
    const auto& span = m_clock.spanSnapshot().get();
    if (!span || !m_clock.span()) {
        m_spanKind = SpanKind::SpanDay;
        m_workDay = false;
        m_off = false;
        m_fraction = day.fraction();
        // The snapshot keeps the percentage within 0...99.
        const auto gone = static_cast<int>(day.percentage());
        m_percentage = m_countLeft ? 100 - gone : gone;
        m_remainingText
            = QString::fromStdString(l10n::remainingText(translator, core::remainingTime(day.remainingMinutes())));
        m_cellCount = 24;
        m_cellFraction = m_fraction;
        m_scaleStart = m_dayStartLabel;
        m_scaleEnd = m_dayEndLabel;
    } else {
        const core::Span& followed = *m_clock.span();
        m_spanKind = static_cast<SpanKind>(followed.kind);
        m_workDay = followed.kind == core::Span::Kind::window;
        m_off = span->state() == core::SpanSnapshot::State::off;
        m_fraction = span->fraction();
        // Two digits on the screen while counting what is gone: past a window the strip is full
        // and it says 99. The part left is 100 in the span's first percent.
        const std::int64_t counted = core::countedPercentage(*span, settings.count);
        m_percentage = static_cast<int>(m_countLeft ? counted : std::min<std::int64_t>(counted, 99));
        m_remainingText = QString::fromStdString(l10n::spanRemainingText(translator, *span));
        // Only a week, a month or a year is divided into the calendar's local days or months; the
        // day and the work day need no calendar of their own, at every refresh.
        const bool byDates = followed.kind == core::Span::Kind::week || followed.kind == core::Span::Kind::month
            || followed.kind == core::Span::Kind::year;
        const auto calendar = byDates ? m_clock.currentCalendar() : nullptr;
        const SpanCells cells = spanCells(*span, followed, calendar.get(), locale);
        m_cellCount = cells.count;
        m_cellFraction = cells.fraction;
        m_cellLabels = cells.labels;
        m_narrowCellLabels = cells.narrowLabels;
        m_scaleStart = cells.start;
        m_scaleEnd = cells.end;
    }
    m_percentageDigits = locale.toString(m_percentage);
    m_spokenPercentage = spokenPercentageText(m_spanKind, m_off, m_countLeft, m_percentageDigits);
    const QString spokenLeft = span && m_clock.span()
        ? QString::fromStdString(l10n::spokenSpanRemainingText(translator, *span))
        : QString::fromStdString(l10n::spokenRemainingText(translator, core::remainingTime(day.remainingMinutes())));
    //: The day's state as a screen reader says it: %1 the percentage ("42 percent of today
    //: elapsed", "Off today"), %2 the time left ("13 hours 55 minutes remaining").
    m_spokenState = tr("%1, %2", "spoken state: percentage, time left").arg(m_spokenPercentage, spokenLeft);

    m_alsoShown.clear();
    for (const core::SpanSnapshot& row : m_clock.alsoShown().get()) {
        const auto percentage = static_cast<int>(core::countedPercentage(row, settings.count));
        QVariantMap values;
        values.insert(QStringLiteral("kind"), static_cast<int>(row.kind()));
        values.insert(QStringLiteral("fraction"), core::countedFraction(row, settings.count));
        values.insert(QStringLiteral("percentage"), percentage);
        values.insert(QStringLiteral("percentageDigits"), locale.toString(percentage));
        values.insert(QStringLiteral("off"), row.state() == core::SpanSnapshot::State::off);
        values.insert(
            QStringLiteral("remainingText"), QString::fromStdString(l10n::spanRemainingText(translator, row)));
        values.insert(QStringLiteral("shortRemainingText"), shortRemainingText(translator, row));
        m_alsoShown.append(values);
    }
}

QString ClockBridge::spokenPercentageText(SpanKind kind, bool off, bool left, const QString& digits)
{
    if (off) {
        return tr("Off today");
    }
    switch (kind) {
    case SpanKind::SpanWorkDay:
        return left ? tr("%1 percent of the work day left").arg(digits)
                    : tr("%1 percent of the work day elapsed").arg(digits);
    case SpanKind::SpanWeek:
        return left ? tr("%1 percent of this week left").arg(digits)
                    : tr("%1 percent of this week elapsed").arg(digits);
    case SpanKind::SpanMonth:
        return left ? tr("%1 percent of this month left").arg(digits)
                    : tr("%1 percent of this month elapsed").arg(digits);
    case SpanKind::SpanYear:
        return left ? tr("%1 percent of this year left").arg(digits)
                    : tr("%1 percent of this year elapsed").arg(digits);
    case SpanKind::SpanDay:
        break;
    }
    return left ? tr("%1 percent of today left").arg(digits) : tr("%1 percent of today elapsed").arg(digits);
}

template <class Store> void ClockBridge::deliver(Store store, void (ClockBridge::*notify)())
{
    store();
    (this->*notify)();
}

bool ClockBridge::launchAtLogin() const noexcept
{
    return core::launchesAtLogin(static_cast<core::LoginItemStatus>(m_loginStatus));
}

// The field is left alone here: m_showPercentage changes when the clock's publish comes back
// through the subscription.
void ClockBridge::setShowPercentage(bool show)
{
    m_clock.setShowPercentage(show);
}

void ClockBridge::setNotice(const QString& notice)
{
    if (notice != m_notice) {
        m_notice = notice;
        emit noticeChanged();
    }
}

void ClockBridge::navigate(Screen screen)
{
    m_clock.refresh();
    m_clock.refreshLoginStatus();
    // The screen is set last, after both refreshes have been asked for, so that the view does not
    // switch ahead of them.
    m_clock.setScreen(toClock(screen));
}

void ClockBridge::setLaunchAtLogin(bool enabled)
{
    m_clock.setLaunchAtLogin(enabled);
}

QString ClockBridge::loginFailureText(const core::LoginItemFailure& failure)
{
    using Kind = core::LoginItemFailure::Kind;
    QString system = QString::fromStdString(failure.systemText);
    QString what;
    switch (failure.kind) {
    case Kind::unspecified:
        return system;
    case Kind::folderNotWritten:
        what = tr("The autostart folder could not be written");
        break;
    case Kind::entryNotWritten:
        what = tr("The autostart entry could not be written");
        break;
    case Kind::linkTargetNotWritten:
        what = tr("The file that the autostart entry links to could not be written");
        break;
    case Kind::entryNotRemoved:
        what = tr("The autostart entry could not be removed");
        break;
    case Kind::copyNotKept:
        //: Before Solvane changes an autostart entry that the user edited, it keeps the old one
        //: beside it, as a copy or renamed.
        what = tr("The autostart entry could not be kept aside before it was changed");
        break;
    case Kind::programNotStartable:
        what = tr("The Solvane program cannot be started");
        break;
    case Kind::programUnknown:
        return tr("The location of the Solvane program is unknown, so it cannot be started at login.");
    case Kind::programPathUnfit:
        return tr("The path of the Solvane program or one of its arguments holds characters that an "
                  "autostart entry cannot hold.");
    case Kind::copyNamesTaken:
        return tr("Every name for a copy of the autostart entry is taken.");
    }

    QString why;
    switch (failure.error) {
    case ENOTDIR:
        //: Why a file or folder could not be written, after "could not be written: ".
        why = tr("a file is where a folder should be");
        break;
    case EISDIR:
        //: Why a file could not be written, after "could not be written: ".
        why = tr("a folder is where a file should be");
        break;
    case EACCES:
    case EPERM:
        //: Why a file or folder could not be written or removed, after "could not be written: ".
        why = tr("the permissions do not allow it");
        break;
    case EROFS:
        //: Why a file or folder could not be written or removed, after "could not be written: ".
        why = tr("the disk is read-only");
        break;
    case ENOSPC:
    case EDQUOT:
        //: Why a file or folder could not be written, after "could not be written: "; also when the
        //: user's share of the disk is used up.
        why = tr("the disk is full");
        break;
    case ELOOP:
        //: Why a file or folder could not be written, after "could not be written: ": its path goes
        //: through symbolic links that lead too far or in a circle.
        why = tr("the path leads through too many links");
        break;
    default:
        break;
    }
    //: What failed (%1, "The autostart folder could not be written"), then why (%2, "the disk is
    //: full").
    const QString sentence = why.isEmpty() ? what : tr("%1: %2", "a failure, then why").arg(what, why);
    if (system.isEmpty()) {
        //: A failure in words (%1) as a whole sentence, where the system gave no text of its own.
        return tr("%1.", "a failure, ended").arg(sentence);
    }
    //: A failure in words (%1), then the system's own text for it (%2, "Not a directory"), which
    //: may be in English.
    return tr("%1 (%2).", "a failure, then the system's text").arg(sentence, system);
}

void ClockBridge::clearLoginError()
{
    // Passing nullopt matters: an empty string would still count as a pending failure.
    m_clock.setLoginError(std::nullopt);
}

void ClockBridge::openLoginItemsSettings()
{
    m_loginItems.openSystemSettings();
}

void ClockBridge::close()
{
    // Calling an empty std::function throws, so an action that was not supplied is skipped.
    if (m_actions.close) {
        m_actions.close();
    }
}

void ClockBridge::quit()
{
    if (m_actions.quit) {
        m_actions.quit();
    }
}

// ---- The progress settings: what is measured and how ----

namespace {
constexpr int kMinutesPerDay = 1440;

/// Minutes past midnight for "HH:MM" (24:00 among them with `endOfDay`), or nothing.
std::optional<int> wallMinute(const QString& text, bool endOfDay)
{
    const QString trimmed = text.trimmed();
    if (endOfDay && trimmed == u"24:00") {
        return kMinutesPerDay;
    }
    const auto parsed = core::parseWallTime(trimmed.toStdString());
    const int* minute = std::get_if<int>(&parsed);
    return minute ? std::optional<int>(*minute) : std::nullopt;
}
} // namespace

core::Subscription ClockBridge::followProgressSettings()
{
    const QLocale locale;
    // Qt numbers the days from Monday = 1, as the core does from Monday = 0.
    const int first = static_cast<int>(locale.firstDayOfWeek());
    for (int i = 0; i < 7; ++i) {
        const int qtDay = (first - 1 + i) % 7 + 1;
        m_weekdayOrder.append(qtDay - 1);
        m_weekdayShortNames.append(locale.dayName(qtDay, QLocale::ShortFormat));
        m_weekdayNames.append(locale.dayName(qtDay, QLocale::LongFormat));
    }
    return m_clock.progressSettings().subscribe([this](const core::ProgressSettings& settings) {
        deliver([&] { m_settings = settings; }, &ClockBridge::progressSettingsChanged);
    });
}

template <class Change> void ClockBridge::changeSettings(Change change)
{
    core::ProgressSettings settings = m_settings;
    change(settings);
    m_clock.setProgressSettings(std::move(settings));
}

bool ClockBridge::followsDayInstead() const noexcept
{
    return m_settings.follow == core::Span::Kind::window && !m_settings.workDay;
}

QString ClockBridge::dayStart() const
{
    return QString::fromStdString(core::formatWallTime(m_settings.dayStartMinute));
}

QString ClockBridge::workDayStart() const
{
    return m_settings.workDay ? QString::fromStdString(core::formatWallTime(m_settings.workDay->startMinute))
                              : QString();
}

QString ClockBridge::workDayEnd() const
{
    return m_settings.workDay ? QString::fromStdString(core::formatWallTime(m_settings.workDay->endMinute)) : QString();
}

int ClockBridge::workDayDays() const noexcept
{
    return m_settings.workDay ? m_settings.workDay->days : core::kEveryDay;
}

QList<int> ClockBridge::alsoShownKinds() const
{
    QList<int> kinds;
    for (const core::Span::Kind kind : m_settings.alsoShow) {
        kinds.append(static_cast<int>(kind));
    }
    return kinds;
}

QString ClockBridge::wallTimeProblem(const QString& text, bool endOfDay) const
{
    if (wallMinute(text, endOfDay)) {
        return {};
    }
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return tr("Enter a time, such as 09:00");
    }
    // Two digits, a colon, two digits: the form is right, the numbers are not.
    static const QRegularExpression form(QStringLiteral("^\\d\\d:\\d\\d$"));
    if (form.match(trimmed).hasMatch()) {
        return endOfDay ? tr("No such time: from 00:00 to 24:00") : tr("No such time: from 00:00 to 23:59");
    }
    return tr("Write the time as HH:MM, such as 09:00");
}

QString ClockBridge::workDayProblem(const QString& start, const QString& end, int days) const
{
    if (QString problem = wallTimeProblem(end, true); !problem.isEmpty()) {
        return problem;
    }
    const auto from = wallMinute(start, false);
    const auto to = wallMinute(end, true);
    // 00:00 to 24:00 is the whole day; the same time twice would be no time at all.
    if (from && to && *from == *to) {
        return tr("It cannot end when it starts");
    }
    return daysProblem(days);
}

QString ClockBridge::daysProblem(int days) const
{
    // The settings file has no way to write no day at all: an empty list reads as every day.
    return (days & core::kEveryDay) == 0 ? tr("Choose at least one day") : QString();
}

bool ClockBridge::wrapsPastMidnight(const QString& start, const QString& end) const
{
    const auto from = wallMinute(start, false);
    const auto to = wallMinute(end, true);
    return from && to && *to < *from;
}

void ClockBridge::setFollow(SpanKind kind)
{
    changeSettings([&](core::ProgressSettings& settings) { settings.follow = static_cast<core::Span::Kind>(kind); });
}

void ClockBridge::setCountsLeft(bool left)
{
    changeSettings(
        [&](core::ProgressSettings& settings) { settings.count = left ? core::Count::left : core::Count::elapsed; });
}

bool ClockBridge::setDayStart(const QString& text)
{
    const auto minute = wallMinute(text, false);
    if (!minute) {
        return false;
    }
    changeSettings([&](core::ProgressSettings& settings) { settings.dayStartMinute = *minute; });
    return true;
}

bool ClockBridge::setWorkDay(const QString& start, const QString& end, int days)
{
    const auto from = wallMinute(start, false);
    if (!from || !workDayProblem(start, end, days).isEmpty()) {
        return false;
    }
    core::DailyWindow window;
    window.startMinute = *from;
    window.endMinute = *wallMinute(end, true);
    window.days = static_cast<core::WeekdaySet>(days & core::kEveryDay);
    changeSettings([&](core::ProgressSettings& settings) { settings.workDay = window; });
    return true;
}

void ClockBridge::clearWorkDay()
{
    changeSettings([](core::ProgressSettings& settings) { settings.workDay.reset(); });
}

bool ClockBridge::setAlsoShown(SpanKind kind, bool shown)
{
    const auto coreKind = static_cast<core::Span::Kind>(kind);
    const auto& shownNow = m_settings.alsoShow;
    const bool isShown = std::find(shownNow.begin(), shownNow.end(), coreKind) != shownNow.end();
    if (shown == isShown) {
        return true;
    }
    if (shown && shownNow.size() >= core::ProgressSettings::kMaxAlsoShown) {
        return false;
    }
    changeSettings([&](core::ProgressSettings& settings) {
        if (shown) {
            settings.alsoShow.push_back(coreKind);
        } else {
            std::erase(settings.alsoShow, coreKind);
        }
    });
    return true;
}

// ---- End of the progress settings ----

QString ClockBridge::notifyBeforeEnd() const
{
    const int minutes = m_settings.notify.beforeEndMinutes;
    return minutes > 0 ? QString::number(minutes) : QString();
}

QVariantList ClockBridge::notifyAt() const
{
    QVariantList percents;
    for (const int percent : m_settings.notify.milestones) {
        percents.append(percent);
    }
    return percents;
}

QString ClockBridge::otherMilestones() const
{
    const QVariantList common = commonMilestones();
    const l10n::QtTranslator translator;
    QStringList others;
    for (const int percent : m_settings.notify.milestones) {
        if (!common.contains(percent)) {
            others.append(QString::fromStdString(l10n::percentageText(translator, percent)));
        }
    }
    //: Between the percentages of a list, as in "10 %, 33 %".
    return others.join(tr(", "));
}

QString ClockBridge::beforeEndProblem(const QString& text) const
{
    if (text.trimmed().isEmpty()) {
        return {};
    }
    if (std::holds_alternative<int>(core::parseBeforeEndMinutes(text.toStdString()))) {
        return {};
    }
    return tr("Enter whole minutes from 1 to 720, or nothing for none");
}

bool ClockBridge::setNotifyBeforeEnd(const QString& text)
{
    if (!beforeEndProblem(text).isEmpty()) {
        return false;
    }
    const auto parsed = core::parseBeforeEndMinutes(text.toStdString());
    const int minutes = std::holds_alternative<int>(parsed) ? std::get<int>(parsed) : 0;
    changeSettings([&](core::ProgressSettings& settings) { settings.notify.beforeEndMinutes = minutes; });
    return true;
}

void ClockBridge::setNotifyAt(int percent, bool chosen)
{
    if (percent < 1 || percent > 100) {
        return;
    }
    changeSettings([&](core::ProgressSettings& settings) {
        auto& milestones = settings.notify.milestones;
        std::erase(milestones, percent);
        if (chosen) {
            milestones.insert(std::lower_bound(milestones.begin(), milestones.end(), percent), percent);
        }
    });
}

void ClockBridge::setNotifyAtStart(bool notify)
{
    changeSettings([&](core::ProgressSettings& settings) { settings.notify.atStart = notify; });
}

} // namespace solvane::ui
