// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/desktop/ColorScheme.h"
#include "platform/desktop/GnomeColorScheme.h"
#include "platform/desktop/KdeGlobals.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <memory>

class QDBusPendingCallWatcher;
class QDBusMessage;

namespace solvane::platform {

class SettingsFileWatcher;

/// The desktop's appearance and motion settings that Qt does not expose: the colour scheme and
/// whether animations are to be avoided, kept current while the application runs.
///
/// Both come from the desktop portal's Settings on `bus`, asked without blocking: until it answers,
/// and for good without a bus or a portal, the scheme is unknown and the portal asks for no
/// reduction. Motion is reduced as well where KDE's settings file (`kdeGlobalsPath`) sets
/// `[KDE] AnimationDurationFactor` to 0; the file is watched, through its folders too, because
/// editors and KConfig replace it rather than write into it and the folder may be removed and made
/// again, and its colour scheme followed.
/// Where the portal has no colour scheme (none answers, or without a bus), GNOME's own setting is
/// read through `gsettingsProgram`, where one is given. Xfce's panel, whose look its own settings
/// decide (xfconf's `xfce4-panel` channel, dark mode among them), is followed on `bus` too.
class DesktopSettings final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged)

public:
    explicit DesktopSettings(QDBusConnection bus = QDBusConnection::sessionBus(),
        QString kdeGlobalsPath = kdeglobals::defaultPath(),
        QString gsettingsProgram = GnomeColorScheme::sessionProgram(), QObject* parent = nullptr);
    ~DesktopSettings() override;
    DesktopSettings(const DesktopSettings&) = delete;
    DesktopSettings& operator=(const DesktopSettings&) = delete;
    DesktopSettings(DesktopSettings&&) = delete;
    DesktopSettings& operator=(DesktopSettings&&) = delete;

    [[nodiscard]] ColorScheme colorScheme() const noexcept { return m_colorScheme; }
    /// KDE's colour scheme, from its settings file: the panel's colours on Plasma.
    [[nodiscard]] ColorScheme kdeColorScheme() const noexcept { return m_kdeColorScheme; }
    /// KDE's colours, from its settings file, Breeze's where it has none.
    [[nodiscard]] const kdeglobals::SchemeColors& kdeColors() const noexcept { return m_kdeColors; }
    /// GNOME's `color-scheme`, where the portal has none to give; unknown elsewhere.
    [[nodiscard]] ColorScheme gnomeColorScheme() const noexcept { return m_gnome.scheme(); }
    [[nodiscard]] bool reduceMotion() const noexcept { return m_portalNoAnimations || m_kdeNoAnimations; }

signals:
    /// Only on a real change of `colorScheme()`.
    void colorSchemeChanged();
    /// Only on a real change of `kdeColorScheme()`.
    void kdeColorSchemeChanged();
    /// Only on a real change of `kdeColors()`.
    void kdeColorsChanged();
    /// Only on a real change of `gnomeColorScheme()`.
    void gnomeColorSchemeChanged();
    /// Only on a real change of `reduceMotion()`.
    void reduceMotionChanged();
    /// The portal has answered the first questions, or cannot (no portal, errors); not raised
    /// without a bus, where nothing is asked.
    void settled();
    /// One of Xfce's panel settings (`/panels/...` of xfconf's `xfce4-panel` channel) was set or
    /// reset: the panel may look different once it has drawn itself again. Each change is told.
    void panelSettingChanged();

private slots:
    void onSettingChanged(const QDBusMessage& message);
    void onXfconfChanged(const QDBusMessage& message);

private:
    enum class Setting { colorScheme, animations };

    void read(Setting setting, bool legacyMethod);
    void onRead(Setting setting, bool legacyMethod, QDBusPendingCallWatcher* call);
    void apply(Setting setting, const QVariant& value);
    void reloadKdeGlobals();
    void setReduceMotion(bool portalNoAnimations, bool kdeNoAnimations);

    QDBusConnection m_bus;
    QString m_kdeGlobalsPath;
    /// Null without a kdeglobals path.
    std::unique_ptr<SettingsFileWatcher> m_kdeGlobalsWatch;
    ColorScheme m_colorScheme = ColorScheme::unknown;
    ColorScheme m_kdeColorScheme = ColorScheme::unknown;
    kdeglobals::SchemeColors m_kdeColors = kdeglobals::breezeColors(false);
    GnomeColorScheme m_gnome;
    bool m_portalNoAnimations = false;
    bool m_kdeNoAnimations = false;
    int m_pendingReads = 0;
    /// Per setting: whether a change was heard while its first read was under way; that answer
    /// is then older than what we have.
    bool m_heardColorScheme = false;
    bool m_heardAnimations = false;
};

} // namespace solvane::platform
