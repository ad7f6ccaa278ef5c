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
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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
    /// How long after an opening the work that the popover's first frame need not wait for runs,
    /// in milliseconds: about the fade-in, by when the first frame is on the screen.
    static constexpr int kAfterOpening = 120;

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
    void redraw();
    void draw(const core::DaySnapshot& snapshot, bool showPercentage);
    /// Gathers what is known of the panel now; the panel's background is read off the screen again
    /// when `resample`, else at most once every kResampleInterval.
    [[nodiscard]] panel::PanelAppearance currentAppearance(bool resample);
    void readPanelSettings();
    /// Whether the popover fades as it opens and closes: where the window system shows a window's
    /// opacity, unless the desktop asks for reduced motion.
    [[nodiscard]] bool fades() const;
    /// Runs `task` kAfterOpening after an opening, on the popover's scheduler when it has one.
    void afterOpening(std::function<void()> task);
    /// The span the panel follows under `settings`, with the locale's week.
    [[nodiscard]] core::Span followedSpan(const core::ProgressSettings& settings) const;
    /// Takes the appearance of now and redraws when it differs from the one drawn.
    void reviewAppearance(bool resample);

    Parts m_parts;
    std::unique_ptr<core::DayClock> m_clock;
    std::unique_ptr<Popover> m_popover;
    std::unique_ptr<panel::PanelItem> m_panelItem;
    std::unique_ptr<panel::StatusItem> m_statusItem;
    /// The palette the platform gave before the popover's took its place.
    QPalette m_platformPalette;
    std::optional<QPoint> m_lastAnchor;
    /// The settings file's "panelGlyph" and "panelShape", as last read.
    panel::GlyphSetting m_glyphSetting = panel::GlyphSetting::automatic;
    panel::ShapeSetting m_shapeSetting = panel::ShapeSetting::automatic;
    std::optional<QColor> m_sampledBackground;
    std::optional<QColor> m_sampledTrayForeground;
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
    /// Last: cancelled first, before what they draw on goes.
    core::Subscription m_settingsSubscription;
    core::Subscription m_subscription;
};

} // namespace solvane::app
