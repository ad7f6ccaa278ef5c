// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "ui/ClockBridge.h"

#include "core/StatusText.h"
#include "l10n/DayTexts.h"
#include "l10n/SpanTexts.h"
#include "l10n/qt/LocaleFormat.h"
#include "l10n/qt/QtTranslator.h"

#include <QLocale>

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

} // namespace solvane::ui
