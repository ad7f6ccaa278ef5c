// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "ui/ClockBridge.h"

#include "core/StatusText.h"
#include "l10n/DayTexts.h"
#include "l10n/SpanTexts.h"
#include "l10n/qt/LocaleFormat.h"
#include "l10n/qt/QtTranslator.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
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
    }
    return core::DayClock::Screen::progress;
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
        deliver(
            [&] {
                m_fraction = snapshot.fraction();
                // The snapshot keeps the percentage within 0...99.
                m_percentage = static_cast<int>(snapshot.percentage());
                const l10n::QtTranslator translator;
                m_remainingText = QString::fromStdString(
                    l10n::remainingText(translator, core::remainingTime(snapshot.remainingMinutes())));
                m_workDay = false;
                m_off = false;
                m_hourCount = 24;
                m_scaleStart = m_dayStartLabel;
                m_scaleEnd = m_dayEndLabel;
                // Assigned just before the day's snapshot, so of the same instant.
                const auto& span = m_clock.spanSnapshot().get();
                if (span && m_clock.span() && m_clock.span()->kind == core::Span::Kind::window) {
                    const core::DailyWindow& window = m_clock.span()->window;
                    const QLocale wallClock;
                    m_workDay = true;
                    m_off = span->state() == core::SpanSnapshot::State::off;
                    m_fraction = span->fraction();
                    // Two digits on the screen: past the window the strip is full and it says 99.
                    m_percentage = static_cast<int>(std::min<std::int64_t>(span->percentage(), 99));
                    m_remainingText = QString::fromStdString(l10n::spanRemainingText(translator, *span));
                    const int minutes = window.wraps() ? window.endMinute + 1440 - window.startMinute
                                                       : window.endMinute - window.startMinute;
                    m_hourCount = (minutes + 59) / 60;
                    m_scaleStart = l10n::wallTimeLabel(wallClock, window.startMinute);
                    m_scaleEnd = l10n::wallTimeLabel(wallClock, window.endMinute);
                }
                m_percentageDigits = QLocale().toString(m_percentage);
            },
            &ClockBridge::snapshotChanged);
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
    parts.push_back(clock.loginError().subscribe([this](const std::optional<std::string>& error) {
        deliver([&] { m_loginError = error ? std::optional<QString>(QString::fromStdString(*error)) : std::nullopt; },
            &ClockBridge::loginErrorChanged);
    }));
    parts.push_back(followProgressSettings());
    m_subscriptions = core::Subscription::all(std::move(parts));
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

void ClockBridge::setShowPercentage(bool show)
{
    m_clock.setShowPercentage(show);
}

void ClockBridge::navigate(Screen screen)
{
    m_clock.refresh();
    m_clock.refreshLoginStatus();
    m_clock.setScreen(toClock(screen));
}

void ClockBridge::setLaunchAtLogin(bool enabled)
{
    m_clock.setLaunchAtLogin(enabled);
}

void ClockBridge::clearLoginError()
{
    m_clock.setLoginError(std::nullopt);
}

void ClockBridge::openLoginItemsSettings()
{
    m_loginItems.openSystemSettings();
}

void ClockBridge::close()
{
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

QList<int> ClockBridge::alsoShown() const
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

} // namespace solvane::ui
