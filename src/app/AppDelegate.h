// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/Popover.h"
#include "core/DayClock.h"
#include "core/Published.h"
#include "panel/PanelAppearance.h"
#include "panel/PanelSurroundings.h"
#include "panel/StatusItem.h"
#include "panel/tray/PanelItem.h"
#include "platform/desktop/DesktopSettings.h"

#include <QDBusConnection>
#include <QObject>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace solvane::app {

/// The running application: the one day clock, the panel item that shows it, the popover that opens
/// from the item, and what each of them tells the others. Made once; launch() puts the item in the
/// panel; terminate() stops the clock and takes the item away.
///
/// Main thread only, inside the Qt event loop. Whatever the delegate is given outlives it.
class AppDelegate final : public QObject {
    Q_OBJECT

public:
    /// The panel's pixels and the tray's colours are read again with the next redraw after this
    /// long (ms): a panel can change its colours without telling anyone. A quarter of an hour, about the percentage's
    /// cadence: each reading walks the screen's windows, and at the minute's redraw it was more than
    /// half of the idle process's CPU time. Theme and colour-scheme changes, and an activation at
    /// a new place, are read at once.
    static constexpr qint64 kResampleInterval = qint64{15} * 60'000;
    /// After the desktop says that the panel may look different (its own settings, the theme, the
    /// colour scheme, a tray that docked or moved the icon), the panel's colour is read at once
    /// and then every this many milliseconds: xfce4-panel had redrawn 0.3–0.4 s after a switch of
    /// its dark mode under Xvfb, when a reading at once still saw the old look.
    static constexpr int kPanelSettle = 150;
    /// Readings kPanelSettle apart after such a change, at most (1.5 s): they end once one that
    /// differs from the look before the change is confirmed by the next. Until the panel has
    /// redrawn, readings that agree with each other only agree with the old look.
    static constexpr int kSettleReadings = 10;
    /// How long after an opening the work that the popover's first frame need not wait for runs,
    /// in milliseconds: about the fade-in, by when the first frame is on the screen.
    static constexpr int kAfterOpening = 120;
    /// How long after launch the item may be without any panel to take it before the popover opens
    /// by itself and says why, in milliseconds: panels started with the session take it within a
    /// second or two of a Solvane started with it, and a slow login gets the rest.
    static constexpr int kNoTrayDelay = 5'000;

    struct Parts {
        core::DayClock::Services clock;
        /// The session bus, where the panel item lives; disconnected when there is none.
        QDBusConnection bus;
        const platform::DesktopSettings& desktop;
        /// A text value of the settings file ("panelGlyph", "panelShape"); read at launch and
        /// again on settingsChanged().
        std::function<std::optional<QString>(std::string_view key)> settingText;
        /// What can be seen of the panel around the item; null where nothing can (Wayland).
        panel::PanelSurroundings* surroundings = nullptr;
        /// Ends the event loop through the application's normal termination.
        std::function<void()> quit;
        PopoverOptions popover;
        /// Makes the popover at its first opening: the popover module in production.
        PopoverFactory makePopover;
        panel::PanelItem::Options panelItem;
        /// Draws the item's image for a moment of the day; empty: the strip renderer.
        panel::IconDrawing drawIcon;
        /// Runs a task on the main thread after a delay in milliseconds (the look for a panel
        /// after launch); by default a Qt timer of the delegate's.
        std::function<void(int, std::function<void()>)> afterLaunch;
        /// XDG_CURRENT_DESKTOP's value (a colon-separated list): whose advice the note for a
        /// missing panel gives.
        QString currentDesktop;
        /// On Plasma the popover takes KDE's colours (`desktop.kdeColors()`).
        bool plasmaSession = platform::kdeglobals::isPlasmaSession();
    };

    /// Makes the clock (which reads its preference and the login item and arms its first timer); the
    /// popover waits for its first opening.
    explicit AppDelegate(Parts parts, QObject* parent = nullptr);
    ~AppDelegate() override;
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;
    AppDelegate(AppDelegate&&) = delete;
    AppDelegate& operator=(AppDelegate&&) = delete;

    /// Puts the item in the panel and follows the desktop's appearance and motion settings. The
    /// item is drawn once before any host can read it: before this returns, or, for our own item,
    /// once its host is known and before it registers with the panel.
    void launch();

    /// The panel item was clicked at `anchor`: closes an open popover, otherwise opens it there on
    /// the progress screen with the clock in its one-second cadence. A view that cannot be made
    /// (a broken installation) is reported once on standard error, and nothing opens.
    void togglePopover(QPoint anchor, const QString& activationToken = {});

    /// The application was started again, or the item's menu asked for the popover: opens it when
    /// it is closed, else nothing. It opens by the last click on the item while that still lies on
    /// the panel that holds the tray; with no click yet, or once that panel has moved away from it,
    /// at the tray's end of the panel; where no panel window is found, at the far end of the panels
    /// that the free area leaves out.
    void reopen(const QString& activationToken);

    /// Why the item has no panel and what to do about it, in one line, for the desktop named by
    /// `currentDesktop` (XDG_CURRENT_DESKTOP): GNOME Shell needs its AppIndicator extension;
    /// elsewhere a panel with a system tray, or the status line in a bar.
    [[nodiscard]] static QString noTrayNotice(const QString& currentDesktop);

    /// The note the popover shows while no panel has the item, kNoTrayDelay after launch; empty
    /// before and once a panel has taken the item.
    [[nodiscard]] const QString& notice() const { return m_notice; }

    /// Stops the clock and takes the item off the panel. Once; also right before destruction.
    void terminate();

    /// The settings file changed on disk: its percentage preference, glyph, shape and progress
    /// settings are read again and the item redrawn when they differ.
    void settingsChanged();

    /// How the item is drawn now, for inspection.
    [[nodiscard]] const panel::PanelAppearance& panelAppearance() const;

    [[nodiscard]] core::DayClock& clock() noexcept { return *m_clock; }
    /// Null until the first opening has made it.
    [[nodiscard]] Popover* popover() noexcept { return m_popover.get(); }

    /// Makes the popover and its view, once: they hold most of the application's memory, and many
    /// days the popover is never opened. False, reported once on standard error, when they cannot
    /// be made (a missing or broken module, a broken installation); the panel item goes on.
    [[nodiscard]] bool readyPopover();
    [[nodiscard]] panel::PanelItem* panelItem() noexcept { return m_panelItem.get(); }

private:
    /// What goes with every opening: the progress screen, the clock's one-second cadence, and no
    /// tooltip of the item's over the popover.
    void beginOpening();
    /// The panel that holds the tray when `anchor` lies on it, for the popover to keep clear of;
    /// else a null dock.
    [[nodiscard]] TrayDock clickedPanel(QPoint anchor) const;
    void followDesktop();
    /// Gives the application the popover's palette for what the desktop says now.
    void applyPalette();
    void redraw();
    void draw(const core::DaySnapshot& snapshot, bool showPercentage);
    /// Gathers what is known of the panel now; the panel's background is read off the screen again
    /// when `resample`, else at most once every kResampleInterval.
    [[nodiscard]] panel::PanelAppearance currentAppearance(bool resample);
    void readPanelSettings();
    /// Whether the desktop asks for reduced motion: its portal or KDE's settings, or Xfce's
    /// animation switch among the XSETTINGS.
    [[nodiscard]] bool reducesMotion() const;
    /// Gives the popover, where there is one, what reducesMotion() says now.
    void applyMotion();
    /// Whether the popover fades as it opens and closes: where the window system shows a window's
    /// opacity, unless the desktop asks for reduced motion.
    [[nodiscard]] bool fades() const;
    /// Runs `task` after `milliseconds`, on the popover's scheduler when it has one.
    void after(int milliseconds, std::function<void()> task);
    /// The panel may look different from now on: read at once, then kPanelSettle apart until a
    /// new look is read twice, or kSettleReadings have been. A later change starts over.
    void reviewPanelChange();
    /// The `reading`th reading after the change numbered `change`; nothing once another came.
    void settledReading(std::uint64_t change, int reading);
    /// The span the panel follows under `settings`, with the locale's week.
    [[nodiscard]] core::Span followedSpan(const core::ProgressSettings& settings) const;
    /// Takes the appearance of now and redraws when it differs from the one drawn.
    void reviewAppearance(bool resample);
    /// kNoTrayDelay after launch: without a panel for the item, says so on standard error and
    /// opens the popover with the note, once.
    void lookForAPanel();
    /// Opens the popover in the work area's top-right corner, with no panel to open it by.
    void showInCorner();

    Parts m_parts;
    std::unique_ptr<core::DayClock> m_clock;
    std::unique_ptr<Popover> m_popover;
    std::unique_ptr<panel::PanelItem> m_panelItem;
    std::unique_ptr<panel::StatusItem> m_statusItem;
    /// The palette the platform gave before the popover's took its place.
    QPalette m_platformPalette;
    std::optional<QPoint> m_lastAnchor;
    /// The panel that holds m_lastAnchor, as looked up for it.
    std::optional<TrayDock> m_clickedPanel;
    /// The settings file's "panelGlyph" and "panelShape", as last read.
    panel::GlyphSetting m_glyphSetting = panel::GlyphSetting::automatic;
    panel::ShapeSetting m_shapeSetting = panel::ShapeSetting::automatic;
    /// Why the host last drawn for does not take "panelShape", as last said on stderr; empty: it does.
    std::string m_shapeRefusal;
    std::optional<QColor> m_sampledBackground;
    std::optional<QColor> m_sampledTrayForeground;
    /// Counts the changes that reviewPanelChange() follows, so that the readings of an older one stop.
    std::uint64_t m_panelChange = 0;
    /// The panel's colour and the tray's before the change being followed; invalid for none.
    QColor m_backgroundBeforeChange;
    QColor m_trayForegroundBeforeChange;
    /// Where the XEmbed tray last said it put the icon; empty before it docks.
    QRect m_trayIconPlace;
    /// When the panel was last sampled, on the popover's steady clock (ms); none yet.
    std::optional<qint64> m_sampledAt;
    /// Whether the item has had a host since launch.
    bool m_hostKnown = false;
    /// Whether the item has been drawn since launch; until then it shows no image.
    bool m_drawn = false;
    /// Set while launch subscribes to the clock, when the item waits for its host to be drawn.
    bool m_skipFirstDraw = false;
    bool m_terminated = false;
    /// The progress settings' count, as last published.
    core::Count m_count = core::Count::elapsed;
    bool m_reportedLoadFailure = false;
    /// A launch's request to open that came while the popover faded out, with its activation
    /// token: carried out once the closing has ended.
    std::optional<QString> m_reopenAfterClosing;
    /// Why there is no panel item; empty while there is one, or before the look for a panel.
    QString m_notice;
    /// Last: cancelled first, before what they draw on goes.
    core::Subscription m_settingsSubscription;
    core::Subscription m_subscription;
};

} // namespace solvane::app
