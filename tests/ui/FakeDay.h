// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/DayClock.h"
#include "support/FakeServices.h"
#include "ui/ClockBridge.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

namespace solvane::test {

/// A day clock on fakes with the popover's bridge around it, for the QML tests: they set the time
/// and the login item, and read what the views asked of the clock and of the application.
///
/// The default day is UTC; the clock starts at 12:00:30, 50 %.
class FakeDay final : public QObject {
    Q_OBJECT
    Q_PROPERTY(solvane::ui::ClockBridge* clock READ clock NOTIFY reset)
    Q_PROPERTY(int refreshes READ refreshes NOTIFY reset)
    Q_PROPERTY(int loginStatusReads READ loginStatusReads NOTIFY reset)
    Q_PROPERTY(int closes READ closes NOTIFY reset)
    Q_PROPERTY(int quits READ quits NOTIFY reset)
    Q_PROPERTY(QStringList loginRequests READ loginRequests NOTIFY reset)
    Q_PROPERTY(QStringList preferenceWrites READ preferenceWrites NOTIFY reset)
    Q_PROPERTY(QStringList textWrites READ textWrites NOTIFY reset)

public:
    static constexpr double kDay = 1'797'552'000.0; // 2026-12-18 00:00 UTC
    static constexpr double kStart = kDay + 43'230.0;

    explicit FakeDay(QObject* parent = nullptr);
    ~FakeDay() override;

    [[nodiscard]] ui::ClockBridge* clock() const;
    /// Snapshots the clock published since the last restart, the first one excluded.
    [[nodiscard]] int refreshes() const;
    [[nodiscard]] int loginStatusReads() const;
    [[nodiscard]] int closes() const;
    [[nodiscard]] int quits() const;
    [[nodiscard]] QStringList loginRequests() const;
    /// "key=true" or "key=false", one per write.
    [[nodiscard]] QStringList preferenceWrites() const;
    /// The text settings written, one per write: "key=value", or "key removed".
    [[nodiscard]] QStringList textWrites() const;

    /// A new clock, bridge and fakes, as at start: the views made before keep the old bridge.
    Q_INVOKABLE void restart();
    /// Makes `name` ("en_US", "de_DE") the default locale and restarts, so that the bridge reads
    /// it; an empty name gives back the locale the program started in.
    Q_INVOKABLE void setLocale(const QString& name);
    /// Moves time to `seconds` after the day's midnight and lets the clock refresh.
    Q_INVOKABLE void setTimeOfDay(double seconds);
    /// Follows the work day `window` ("09:00-17:30", with days after a space: "09:00-17:30 Mon-Fri"),
    /// or the calendar day again for an empty text.
    Q_INVOKABLE void setWorkDay(const QString& window);
    /// Follows `span` as the application does, through the settings: "day" (with its start after a
    /// space: "day 04:00"), "week" (from Monday, or the day after a space: "week Sun"), "month",
    /// "year"; the window keeps setWorkDay.
    Q_INVOKABLE void follow(const QString& span);
    /// Counts what is left (`left`) or what is gone, and shows rows for `alsoShow`, a comma list
    /// of span names as the settings file has it ("week,month,year"; "" for none).
    Q_INVOKABLE void setProgress(bool left, const QString& alsoShow);
    /// Shows `screen` the way the popover's host does on opening: outside navigation.
    Q_INVOKABLE void setScreen(solvane::ui::ClockBridge::Screen screen);
    /// The login item's status as the service will report it next, read at once by the clock.
    Q_INVOKABLE void setLoginStatus(solvane::ui::ClockBridge::LoginStatus status);
    /// What the service says it opens for the login items, read with the status it reads at once.
    Q_INVOKABLE void setLoginSettings(solvane::ui::ClockBridge::LoginSettings settings);
    /// Every change of the login item fails, saying no more than `text` (which the alert shows as
    /// it is); null lets them succeed again.
    Q_INVOKABLE void refuseLoginChanges(const QVariant& text);
    /// Puts a failure that says no more than `text` in the clock, as a refused change would; null
    /// clears it.
    Q_INVOKABLE void setLoginError(const QVariant& text);

signals:
    void reset();

private:
    struct Rig;
    std::unique_ptr<Rig> m_rig;
    QLocale m_startLocale;
};

} // namespace solvane::test
