// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "ui/ClockBridge.h"

#include "core/StatusText.h"
#include "l10n/DayTexts.h"
#include "l10n/qt/LocaleFormat.h"
#include "l10n/qt/QtTranslator.h"

#include <QLocale>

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
                m_remainingText = QString::fromStdString(
                    l10n::remainingText(l10n::QtTranslator(), core::remainingTime(snapshot.remainingMinutes())));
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
                m_loginSettings = static_cast<LoginSettings>(m_loginItems.settingsPlace());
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
