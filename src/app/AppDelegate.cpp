// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "app/AppDelegate.h"

#include "app/PopoverDesktop.h"
#include "core/Shown.h"
#include "l10n/SpanTexts.h"
#include "l10n/qt/QtTranslator.h"
#include "panel/PanelHost.h"
#include "panel/strip/PanelInk.h"
#include "panel/strip/StripRenderer.h"
#include "ui/PopoverPalette.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace solvane::app {
namespace {

/// A stored setting that is not one of its values, on standard error: the value as outside
/// input, escaped.
void reportBadSetting(const core::SettingWarning& warning)
{
    std::fprintf(stderr, "solvane: the settings file's %s %s: %s; using its default\n", warning.key.c_str(),
        core::shown(warning.value).c_str(), warning.reason.c_str());
}

} // namespace

AppDelegate::AppDelegate(Parts parts, QObject* parent)
    : QObject(parent), m_parts(std::move(parts)), m_platformPalette(QGuiApplication::palette())
{
    if (!m_parts.clock.warn) {
        m_parts.clock.warn = reportBadSetting;
    }
    m_clock = std::make_unique<core::DayClock>(m_parts.clock);
    // The panel always follows a span, the calendar day being one: its texts and its count are
    // the span's.
    m_clock->setSpan(followedSpan(m_clock->progressSettings().get()));
    // Told before the clock stores the settings: what draws reads them from here.
    m_settingsSubscription = m_clock->progressSettings().subscribe([this](const core::ProgressSettings& settings) {
        m_count = settings.count;
        const core::Span span = followedSpan(settings);
        if (span != m_clock->span()) {
            m_clock->setSpan(span); // publishes, and so redraws
        } else {
            redraw();
        }
    });
}

core::Span AppDelegate::followedSpan(const core::ProgressSettings& settings) const
{
    return core::followedSpan(settings, m_clock->weekStart());
}

AppDelegate::~AppDelegate()
{
    terminate();
}

void AppDelegate::launch()
{
    m_panelItem = std::make_unique<panel::PanelItem>(m_parts.bus, m_parts.panelItem);
    connect(m_panelItem.get(), &panel::PanelItem::activated, this,
        [this](QPoint anchor) { togglePopover(anchor, m_panelItem->takeActivationToken()); });
    // The menu's "Open" has no point of its own: where the pointer is, is on the host's menu, below
    // the panel.
    connect(m_panelItem.get(), &panel::PanelItem::openRequested, this,
        [this] { reopen(m_panelItem->takeActivationToken()); });
    connect(m_panelItem.get(), &panel::PanelItem::quitRequested, this, [this] {
        if (m_parts.quit) {
            m_parts.quit();
        }
    });
    m_statusItem = std::make_unique<panel::StatusItem>(*m_panelItem, panel::PanelAppearance{}, m_parts.drawIcon);
    readPanelSettings();
    // Put in the panel undrawn: its form decides how it is drawn, and no host reads it before this
    // returns to the event loop (our own item not before its host is known).
    {
        panel::PanelIcon undrawn;
        undrawn.accessibleLabel = QStringLiteral("Solvane");
        undrawn.title = undrawn.accessibleLabel;
        m_panelItem->show(undrawn);
    }
    // An item that arrives with a panel started later is drawn from the clock's current state, for
    // that panel.
    connect(m_panelItem.get(), &panel::PanelItem::kindChanged, this, [this] {
        // A panel that comes late takes the item: the note of its absence goes.
        if (m_panelItem->hasItem() && !m_notice.isEmpty()) {
            m_notice.clear();
            if (m_popover) {
                m_popover->setNotice(m_notice);
            }
        }
        reviewAppearance(true);
        redraw();
    });
    // Another host may be on another panel, which is sampled again; not the first, found moments
    // after the sample below, of the panel the item has just gone into.
    connect(m_panelItem.get(), &panel::PanelItem::hostChanged, this,
        [this] { reviewAppearance(std::exchange(m_hostKnown, true)); });
    // The first look, taken before the tray had the icon, saw the screen's edge; trayer, say, sits
    // elsewhere on it, and looks otherwise.
    connect(m_panelItem.get(), &panel::PanelItem::trayIconPlaced, this, [this](QRect geometry) {
        if (geometry.isValid() && geometry != std::exchange(m_trayIconPlace, geometry)) {
            reviewPanelChange();
        }
    });
    connect(m_panelItem.get(), &panel::PanelItem::hostLookedUp, this, [this] {
        if (!m_drawn) {
            redraw();
        }
    });
    m_statusItem->setAppearance(currentAppearance(true));

    followDesktop();

    // Our own item, whose host is still being looked up, is drawn once that host is known.
    m_skipFirstDraw = m_panelItem->kind() == panel::PanelItem::Kind::statusNotifierItem && !m_drawn;
    // Every new snapshot or preference redraws the item, at once for the current ones.
    m_subscription = core::combineLatest(
        m_clock->snapshot(), m_clock->showPercentage(), [this](const core::DaySnapshot& snapshot, bool showPercentage) {
            m_statusItem->setAppearance(currentAppearance(false));
            if (!std::exchange(m_skipFirstDraw, false)) {
                draw(snapshot, showPercentage);
            }
        });
    m_skipFirstDraw = false;

    if (m_parts.afterLaunch) {
        m_parts.afterLaunch(kNoTrayDelay, [this] { lookForAPanel(); });
    } else {
        // Precise: a coarse timer, Qt's choice for 2 s and more, may fire 5 % early.
        QTimer::singleShot(kNoTrayDelay, Qt::PreciseTimer, this, [this] { lookForAPanel(); });
    }
}

QString AppDelegate::noTrayNotice(const QString& currentDesktop)
{
    if (currentDesktop.contains(QLatin1String("GNOME"))) {
        return QCoreApplication::translate("solvane::app::AppDelegate",
            "No panel item: GNOME Shell shows none without its AppIndicator extension. Install the Debian package "
            "gnome-shell-extension-appindicator and switch on AppIndicator in Extensions.");
    }
    return QCoreApplication::translate("solvane::app::AppDelegate",
        "No panel item: no panel with a system tray is running. Start one, or show \"solvane status --watch\" "
        "in a bar of its own.");
}

void AppDelegate::lookForAPanel()
{
    if (m_terminated || !m_panelItem || m_panelItem->hasItem()) {
        return;
    }
    m_notice = noTrayNotice(m_parts.currentDesktop);
    std::fprintf(stderr, "solvane: %s\n", qUtf8Printable(m_notice));
    if (m_popover && m_popover->isShown()) {
        m_popover->setNotice(m_notice);
        return;
    }
    showInCorner();
}

void AppDelegate::showInCorner()
{
    if (!readyPopover()) {
        return;
    }
    m_clock->setScreen(core::DayClock::Screen::progress);
    m_clock->setVisible(true);
    m_popover->showInCorner(fades());
}

panel::PanelAppearance AppDelegate::currentAppearance(bool resample)
{
    panel::PanelAppearance appearance;
    appearance.ink.glyph = m_glyphSetting;
    appearance.shape = m_shapeSetting;
    appearance.ink.portalScheme = m_parts.desktop.colorScheme();
    appearance.ink.kdeScheme = m_parts.desktop.kdeColorScheme();
    // The highest of the screens': a panel on any of them scales the image down, never up.
    if (const auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        appearance.deviceScale = gui->devicePixelRatio();
    }
    if (m_panelItem) {
        const bool xembed = m_panelItem->kind() == panel::PanelItem::Kind::trayIcon;
        const std::string hostName = xembed ? std::string("the XEmbed tray") : m_panelItem->hostProcess().toStdString();
        appearance.host = xembed ? panel::xembedTrayTraits() : panel::hostTraitsOf(hostName);
        // Once for each host that refuses the setting, not at every redraw.
        std::string refusal = panel::shapeRefusal(m_shapeSetting, appearance.host, hostName);
        if (!refusal.empty() && refusal != m_shapeRefusal) {
            std::fprintf(stderr, "solvane: the settings file's panelShape %s: %s\n", core::shown("wide").c_str(),
                refusal.c_str());
        }
        m_shapeRefusal = std::move(refusal);
    }
    if (panel::PanelSurroundings* surroundings = m_parts.surroundings) {
        const qint64 now = m_parts.popover.steadyNow ? m_parts.popover.steadyNow() : 0;
        if (resample || !m_sampledAt || now - *m_sampledAt >= kResampleInterval) {
            const QRect trayIcon = m_panelItem ? m_panelItem->trayIconGeometry() : QRect();
            m_sampledBackground = surroundings->panelBackground(trayIcon, m_lastAnchor);
            // The tray's colours with the panel's: two round trips to the X server at every
            // drawing were a tenth of the idle process's CPU time.
            m_sampledTrayForeground = surroundings->trayForeground();
            m_sampledAt = now;
        }
        appearance.ink.panelBackground = m_sampledBackground;
        appearance.ink.trayForeground = m_sampledTrayForeground;
        appearance.ink.gtkThemeName = surroundings->gtkThemeName();
    }
    return appearance;
}

// Does nothing before launch() has made the status item, so settings and desktop signals may
// arrive early. The comparison spares the host a redraw when a change leaves the look as it was.
void AppDelegate::reviewAppearance(bool resample)
{
    if (!m_statusItem) {
        return;
    }
    panel::PanelAppearance appearance = currentAppearance(resample);
    if (appearance != m_statusItem->appearance()) {
        m_statusItem->setAppearance(std::move(appearance));
        redraw();
    }
}

void AppDelegate::reviewPanelChange()
{
    const std::uint64_t change = ++m_panelChange;
    // Plain values: an invalid colour stands for none.
    m_backgroundBeforeChange = m_sampledBackground.value_or(QColor());
    m_trayForegroundBeforeChange = m_sampledTrayForeground.value_or(QColor());
    // Some changes are on the screen already: the tray's own colours, a panel quick to redraw.
    reviewAppearance(true);
    after(kPanelSettle, [this, change] { settledReading(change, 1); });
}

void AppDelegate::settledReading(std::uint64_t change, int reading)
{
    if (change != m_panelChange || m_terminated) {
        return;
    }
    const QColor background = m_sampledBackground.value_or(QColor());
    const QColor trayForeground = m_sampledTrayForeground.value_or(QColor());
    reviewAppearance(true);
    const QColor backgroundNow = m_sampledBackground.value_or(QColor());
    const QColor trayForegroundNow = m_sampledTrayForeground.value_or(QColor());
    // The reading at once confirms nothing: it may have caught the panel half redrawn.
    const bool confirmed = reading > 1 && backgroundNow == background && trayForegroundNow == trayForeground
        && (backgroundNow != m_backgroundBeforeChange || trayForegroundNow != m_trayForegroundBeforeChange);
    if (confirmed || reading >= kSettleReadings) {
        return;
    }
    after(kPanelSettle, [this, change, reading] { settledReading(change, reading + 1); });
}

// A missing reader and an unset key both reach the parsers as empty text, so the parsers alone
// decide the defaults.
void AppDelegate::readPanelSettings()
{
    const auto text = [this](std::string_view key) {
        return m_parts.settingText ? m_parts.settingText(key).value_or(QString()).toStdString() : std::string();
    };
    m_glyphSetting = panel::glyphSettingFromText(text("panelGlyph"));
    m_shapeSetting = panel::shapeSettingFromText(text("panelShape"));
}

void AppDelegate::settingsChanged()
{
    readPanelSettings();
    m_clock->reloadProgressSettings(); // publishes, and so redraws, only on a change
    m_clock->reloadShowPercentage(); // publishes, and so redraws, only on a change
    reviewAppearance(false);
}

const panel::PanelAppearance& AppDelegate::panelAppearance() const
{
    // The fallback is static because a reference is returned, and callers may ask before launch()
    // has created the status item.
    static const panel::PanelAppearance none;
    return m_statusItem ? m_statusItem->appearance() : none;
}

void AppDelegate::followDesktop()
{
    const platform::DesktopSettings& desktop = m_parts.desktop;
    applyMotion();
    applyPalette();
    connect(&desktop, &platform::DesktopSettings::reduceMotionChanged, this, &AppDelegate::applyMotion);
    connect(&desktop, &platform::DesktopSettings::colorSchemeChanged, this, [this] {
        applyPalette();
        reviewPanelChange();
    });
    connect(&desktop, &platform::DesktopSettings::kdeColorSchemeChanged, this, [this] { reviewPanelChange(); });
    // Xfce's dark mode and its panels' backgrounds change with no theme or scheme telling.
    connect(&desktop, &platform::DesktopSettings::panelSettingChanged, this, [this] { reviewPanelChange(); });
    connect(&desktop, &platform::DesktopSettings::kdeColorsChanged, this, &AppDelegate::applyPalette);
    connect(&desktop, &platform::DesktopSettings::gnomeColorSchemeChanged, this, &AppDelegate::applyPalette);
    if (m_parts.surroundings) {
        connect(m_parts.surroundings, &panel::PanelSurroundings::changed, this, [this] {
            applyMotion();
            applyPalette();
            reviewPanelChange();
        });
    }
}

void AppDelegate::applyPalette()
{
    const platform::DesktopSettings& desktop = m_parts.desktop;
    ui::DesktopColours colours;
    colours.portalScheme = desktop.colorScheme();
    colours.gnomeScheme = desktop.gnomeColorScheme();
    if (m_parts.surroundings != nullptr) {
        colours.gtkThemeName = m_parts.surroundings->gtkThemeName();
    }
    if (m_parts.plasmaSession) {
        colours.kdeColors = desktop.kdeColors();
    }
    const QPalette palette = ui::popoverPalette(colours, m_platformPalette);
    // Setting an equal palette still sends every window a change, and the view redraws.
    if (palette != QGuiApplication::palette()) {
        QGuiApplication::setPalette(palette);
    }
}

void AppDelegate::redraw()
{
    if (!m_statusItem) {
        return;
    }
    draw(m_clock->snapshot().get(), m_clock->showPercentage().get());
}

void AppDelegate::draw(const core::DaySnapshot& snapshot, bool showPercentage)
{
    m_drawn = m_drawn || m_panelItem->hasItem();
    if (const auto& span = m_clock->spanSnapshot().get()) {
        const core::Count count = m_count;
        // The strip's digits are laid out for two: where the count reaches 100 (past a window,
        // or at the first instant counting what is left) they say 99.
        const std::int64_t shown = std::min<std::int64_t>(core::countedPercentage(*span, count), 99);
        const l10n::QtTranslator translator;
        m_statusItem->updateStatus(core::countedFraction(*span, count), shown, span->remainingMinutes(), showPercentage,
            panel::StatusItem::SpanTexts{l10n::spanTooltipText(translator, *span, count),
                l10n::spanAccessibilityLabel(translator, *span, count), l10n::spanItemTitle(translator, *span, count)});
        return;
    }
    m_statusItem->updateStatus(snapshot.fraction(), snapshot.percentage(), snapshot.remainingMinutes(), showPercentage);
}

void AppDelegate::togglePopover(QPoint anchor, const QString& activationToken)
{
    if (m_popover && m_popover->isShown()) {
        m_popover->performClose();
        return;
    }
    // The click on the item that took the activation from the open popover has closed it already.
    if (m_popover && m_popover->justClosedByAClickAt(anchor)) {
        return;
    }
    if (!readyPopover()) {
        return;
    }
    const bool newPlace = m_lastAnchor != anchor;
    m_lastAnchor = anchor;
    // The panel's windows are looked up for a click at a new place only: the walk of the screen's
    // windows took 15 ms of an opening that takes 9 without it.
    if (newPlace || !m_clickedPanel) {
        m_clickedPanel = clickedPanel(anchor);
    }
    beginOpening();
    m_popover->show(anchor, *m_clickedPanel, fades(), activationToken);
    if (newPlace) {
        // The panel that was clicked is the one to stand out from. Read once the popover is on
        // the screen: the reading takes milliseconds, and only the item's ink depends on it.
        after(kAfterOpening, [this] { reviewAppearance(true); });
    }
}

void AppDelegate::beginOpening()
{
    m_clock->setScreen(core::DayClock::Screen::progress);
    m_clock->setVisible(true);
    if (m_panelItem) {
        m_panelItem->holdTooltip(true);
    }
}

TrayDock AppDelegate::clickedPanel(QPoint anchor) const
{
    PopoverDesktop* desktop = m_parts.popover.desktop;
    if (desktop == nullptr) {
        return {};
    }
    const QRect trayIcon = m_panelItem ? m_panelItem->trayIconGeometry() : QRect();
    // A plain copy: GCC 12 at -O2 takes the optional's value for unset where it is read in place.
    const TrayDock found = desktop->trayDock(anchor, trayIcon).value_or(TrayDock{});
    return found.dock.contains(anchor) ? found : TrayDock{};
}

bool AppDelegate::reducesMotion() const
{
    if (m_parts.desktop.reduceMotion()) {
        return true;
    }
    // XSETTINGS that do not say leave animations as they are.
    return m_parts.surroundings != nullptr && !m_parts.surroundings->animationsEnabled().value_or(true);
}

void AppDelegate::applyMotion()
{
    if (m_popover) {
        m_popover->setReduceMotion(reducesMotion());
    }
}

bool AppDelegate::fades() const
{
    if (reducesMotion()) {
        return false;
    }
    // Where there is no desktop of ours (Wayland, offscreen), Qt's platform has no window opacity
    // at all, and says so on stderr at each step of a fade.
    PopoverDesktop* const windows = m_parts.popover.desktop;
    return windows != nullptr && windows->showsOpacity();
}

void AppDelegate::after(int milliseconds, std::function<void()> task)
{
    if (m_parts.popover.afterDelay) {
        m_parts.popover.afterDelay(milliseconds, std::move(task));
        return;
    }
    QTimer::singleShot(milliseconds, this, std::move(task));
}

bool AppDelegate::readyPopover()
{
    QString errors;
    if (!m_popover) {
        PopoverMade made = m_parts.makePopover ? m_parts.makePopover(PopoverParts{
                               .clock = *m_clock,
                               .loginItems = m_parts.clock.loginItems,
                               .quit =
                                   [this] {
                                       if (m_parts.quit) {
                                           m_parts.quit();
                                       }
                                   },
                               .didClose =
                                   [this] {
                                       m_clock->setVisible(false);
                                       if (m_panelItem) {
                                           m_panelItem->holdTooltip(false);
                                       }
                                       if (auto token = std::exchange(m_reopenAfterClosing, std::nullopt)) {
                                           reopen(*token);
                                       }
                                   },
                               .options = m_parts.popover,
                           })
                                               : PopoverMade{.popover = nullptr, .error = QStringLiteral("no popover")};
        m_popover = std::move(made.popover);
        errors = made.error;
        applyMotion();
    }
    if (m_popover) {
        errors = m_popover->load();
        m_popover->setNotice(m_notice);
    }
    if (!errors.isEmpty() && !m_reportedLoadFailure) {
        m_reportedLoadFailure = true;
        std::fprintf(stderr, "solvane: the popover cannot be shown: %s\n", qPrintable(errors));
    }
    return errors.isEmpty();
}

void AppDelegate::reopen(const QString& activationToken)
{
    if (m_popover && m_popover->isShown()) {
        // Fading out (the panel that started took the keyboard, say): the launch still asks for
        // it open, and gets it once the closing has ended.
        if (m_popover->isClosing()) {
            m_reopenAfterClosing = activationToken;
        }
        return;
    }
    // Where no panel has the item, it opens where it opened by itself.
    if (!m_notice.isEmpty() && !m_lastAnchor) {
        showInCorner();
        return;
    }
    PopoverDesktop* desktop = m_parts.popover.desktop;
    const QRect trayIcon = m_panelItem ? m_panelItem->trayIconGeometry() : QRect();
    const std::optional<TrayDock> panel = desktop != nullptr ? desktop->trayDock(m_lastAnchor, trayIcon) : std::nullopt;
    if (panel && !(m_lastAnchor && panel->dock.contains(*m_lastAnchor))) {
        if (!readyPopover()) {
            return;
        }
        beginOpening();
        m_popover->showAtTray(*panel, fades(), activationToken);
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (m_lastAnchor || screen == nullptr) {
        togglePopover(m_lastAnchor.value_or(QPoint()), activationToken);
        return;
    }
    // No panel window to find (GNOME Shell's top bar is drawn by the compositor): the panels are
    // where the free area ends, and the tray at their far end.
    if (!readyPopover()) {
        return;
    }
    beginOpening();
    m_popover->showAtTray(
        panelsOfTheFreeArea(screen->geometry(), screen->availableGeometry()), fades(), activationToken);
}

void AppDelegate::terminate()
{
    if (m_terminated) {
        return;
    }
    m_terminated = true;
    m_subscription = {};
    m_settingsSubscription = {};
    m_clock->stop();
    if (m_panelItem) {
        m_panelItem->hide();
    }
}

} // namespace solvane::app
