// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "FakeDay.h"

#include <QQmlEngine>

namespace solvane::test {
namespace {
/// A failure that says no more than `text`, as the popover shows it unchanged; none for null.
std::optional<core::LoginItemFailure> failureOf(const QVariant& text)
{
    if (text.isNull()) {
        return std::nullopt;
    }
    // Only `systemText` is set; the failure's other fields keep their defaults.
    return core::LoginItemFailure{.systemText = text.toString().toStdString()};
}
} // namespace

// Everything that a restart replaces. Members are destroyed in reverse order: the subscription
// before the counter it raises, the bridge before the clock it was given, and the clock before the
// fakes it runs on. Keep that order when adding one.
struct FakeDay::Rig {
    FakeClockParts parts{kStart};
    FakeLoginItems& loginItems = parts.loginItems;
    int closes = 0;
    int quits = 0;
    int publishes = 0;
    std::unique_ptr<core::DayClock> dayClock;
    std::unique_ptr<ui::ClockBridge> bridge;
    core::Subscription counting;

    Rig()
    {
        dayClock = std::make_unique<core::DayClock>(parts.services());
        // Subscribed before the bridge is made, so snapshots published while it is being set up
        // count too.
        counting = dayClock->snapshot().subscribe([this](const core::DaySnapshot&) { ++publishes; });
        bridge = std::make_unique<ui::ClockBridge>(
            *dayClock, loginItems, ui::PopoverActions{.close = [this] { ++closes; }, .quit = [this] { ++quits; }});
        // The `unique_ptr` owns the bridge; without this the QML engine could take it for its own
        // and delete it a second time.
        QQmlEngine::setObjectOwnership(bridge.get(), QQmlEngine::CppOwnership);
        // Drops the reads made during setup, so tests count from 0.
        loginItems.statusReads = 0;
    }

    // Stops the clock while the bridge, the subscription and the fakes all still exist.
    ~Rig() { dayClock->stop(); }
    // Neither copied nor moved: the callbacks hold `this` and the clock's services point into
    // `parts`.
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;
    Rig(Rig&&) = delete;
    Rig& operator=(Rig&&) = delete;
};

// `m_startLocale` is default-constructed here and so captures the default locale before
// `setLocale` can change it.
FakeDay::FakeDay(QObject* parent) : QObject(parent), m_rig(std::make_unique<Rig>())
{
}

// Defined here because `unique_ptr` needs the complete `Rig` to delete it.
FakeDay::~FakeDay() = default;

ui::ClockBridge* FakeDay::clock() const
{
    return m_rig->bridge.get();
}

int FakeDay::refreshes() const
{
    // Takes off the first snapshot: 1 published reads as 0 refreshes.
    return m_rig->publishes - 1;
}

int FakeDay::loginStatusReads() const
{
    return m_rig->loginItems.statusReads;
}

int FakeDay::closes() const
{
    return m_rig->closes;
}

int FakeDay::quits() const
{
    return m_rig->quits;
}

QStringList FakeDay::loginRequests() const
{
    QStringList result;
    for (const auto& request : m_rig->loginItems.requests) {
        result.append(QString::fromStdString(request));
    }
    return result;
}

QStringList FakeDay::preferenceWrites() const
{
    QStringList result;
    for (const auto& [key, value] : m_rig->parts.preferences.writes) {
        result.append(QString::fromStdString(key) + (value ? QStringLiteral("=true") : QStringLiteral("=false")));
    }
    return result;
}

QStringList FakeDay::textWrites() const
{
    QStringList result;
    for (const auto& [key, value] : m_rig->parts.preferences.textWrites) {
        // The optional keeps a removal apart from an empty text, which reads "key=".
        result.append(QString::fromStdString(key)
            + (value ? QStringLiteral("=") + QString::fromStdString(*value) : QStringLiteral(" removed")));
    }
    return result;
}

void FakeDay::setLocale(const QString& name)
{
    // The default must change before `restart`, since the new bridge is made there.
    QLocale::setDefault(name.isEmpty() ? m_startLocale : QLocale(name));
    restart();
}

void FakeDay::restart()
{
    // The old bridge goes after the new one is announced, so no view reads a dangling one.
    auto old = std::exchange(m_rig, std::make_unique<Rig>());
    // `m_rig` is already the new one, so bindings that read again on this signal get the new
    // bridge and counters.
    emit reset();
    old.reset();
}

void FakeDay::setTimeOfDay(double seconds)
{
    m_rig->parts.time.now = kDay + seconds;
    // Changing the fake time fires no timer, so the clock has to be told to look.
    m_rig->dayClock->refresh();
}

void FakeDay::setWorkDay(const QString& window)
{
    if (window.isEmpty()) {
        m_rig->dayClock->setSpan(std::nullopt);
        return;
    }
    const QStringList words = window.split(u' ');
    core::Span span;
    span.kind = core::Span::Kind::window;
    // `std::get` throws when the parser returned an error instead, so a mistyped window cannot
    // pass unnoticed.
    span.window = std::get<core::DailyWindow>(core::parseWindow(words[0].toStdString()));
    if (words.size() > 1) {
        span.window.days = std::get<core::WeekdaySet>(core::parseWeekdays(words[1].toStdString()));
    }
    m_rig->dayClock->setSpan(span);
}

void FakeDay::follow(const QString& span)
{
    const QStringList words = span.split(u' ');
    // A copy, changed and set back whole, so the count and the extra rows survive.
    auto settings = m_rig->dayClock->progressSettings().get();
    settings.follow = *core::settingsSpanKind(words[0].toStdString());
    auto weekStart = core::Weekday::monday;
    // The second word is a time for "day" and a weekday for any other span. For "day" without one,
    // `dayStartMinute` stays as the settings had it.
    if (words.size() > 1 && settings.follow == core::Span::Kind::day) {
        settings.dayStartMinute = std::get<int>(core::parseWallTime(words[1].toStdString()));
    } else if (words.size() > 1) {
        weekStart = std::get<core::Weekday>(core::parseWeekday(words[1].toStdString()));
    }
    m_rig->dayClock->setProgressSettings(settings);
    // As the application does: the clock follows the followed span.
    m_rig->dayClock->setSpan(core::followedSpan(settings, weekStart));
}

void FakeDay::setProgress(bool left, const QString& alsoShow)
{
    auto settings = m_rig->dayClock->progressSettings().get();
    settings.count = left ? core::Count::left : core::Count::elapsed;
    // The list replaces the earlier rows instead of adding to them.
    settings.alsoShow.clear();
    for (const QString& name : alsoShow.split(u',', Qt::SkipEmptyParts)) {
        // Trimmed, so "week, month" works too; each name must be one that `settingsSpanKind`
        // knows, as the result is dereferenced unchecked.
        settings.alsoShow.push_back(*core::settingsSpanKind(name.trimmed().toStdString()));
    }
    m_rig->dayClock->setProgressSettings(settings);
}

void FakeDay::setScreen(ui::ClockBridge::Screen screen)
{
    // The two enumerations list the screens in the same order.
    m_rig->dayClock->setScreen(static_cast<core::DayClock::Screen>(screen));
}

void FakeDay::setLoginStatus(ui::ClockBridge::LoginStatus status)
{
    // Cast by number, so both enumerations must keep their values in the same order.
    m_rig->loginItems.current = static_cast<core::LoginItemStatus>(status);
    m_rig->dayClock->refreshLoginStatus();
}

void FakeDay::setLoginSettings(ui::ClockBridge::LoginSettings settings)
{
    m_rig->loginItems.place = static_cast<core::LoginSettingsPlace>(settings);
    m_rig->dayClock->refreshLoginStatus();
}

void FakeDay::refuseLoginChanges(const QVariant& text)
{
    // The clock learns nothing yet; the refusal meets the next register or unregister request, and
    // each one after it until cleared.
    m_rig->loginItems.refusal = failureOf(text);
}

void FakeDay::setLoginError(const QVariant& text)
{
    // Goes straight to the clock and leaves `refusal` alone, so a later change can still succeed.
    m_rig->dayClock->setLoginError(failureOf(text));
}

} // namespace solvane::test
