// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/desktop/DesktopSettings.h"

#include "platform/settings/SettingsFileWatcher.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QFileInfo>
#include <QLoggingCategory>

#include <utility>

namespace solvane::platform {

namespace {

// Only debug output, and off unless enabled: a desktop without a portal is normal.
Q_LOGGING_CATEGORY(lcDesktop, "solvane.desktop", QtInfoMsg)

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
const QString kGnomeInterface = QStringLiteral("org.gnome.desktop.interface");
const QString kEnableAnimations = QStringLiteral("enable-animations");

// xfconfd, which keeps Xfce's settings and announces each change to every client.
const QString kXfconfService = QStringLiteral("org.xfce.Xfconf");
const QString kXfconfPath = QStringLiteral("/org/xfce/Xfconf");
const QString kXfconfInterface = QStringLiteral("org.xfce.Xfconf");
const QString kPanelChannel = QStringLiteral("xfce4-panel");
const QString kPanelsProperty = QStringLiteral("/panels");

// Milliseconds. Nothing waits on it; it only bounds how long a hung portal keeps a call open.
constexpr int kReadTimeout = 5'000;

/// The value inside however many variants wrap it: `Read` wraps once more than `ReadOne`, and a
/// signal's value may arrive wrapped again.
QVariant unwrapped(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

/// 0 is no preference; values a later portal may add are no preference to us either.
ColorScheme colorSchemeOf(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::LongLong:
        break;
    default:
        return ColorScheme::unknown;
    }
    switch (value.toLongLong()) {
    case 1:
        return ColorScheme::preferDark;
    case 2:
        return ColorScheme::preferLight;
    default:
        return ColorScheme::unknown;
    }
}

/// Only an explicit `false` turns animations off.
bool animationsOffOf(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<bool>() && !value.toBool();
}

} // namespace

DesktopSettings::DesktopSettings(QDBusConnection bus, QString kdeGlobalsPath, QString gsettingsProgram, QObject* parent)
    : QObject(parent),
      m_bus(std::move(bus)),
      m_kdeGlobalsPath(std::move(kdeGlobalsPath)),
      m_gnome(std::move(gsettingsProgram))
{
    connect(&m_gnome, &GnomeColorScheme::schemeChanged, this, &DesktopSettings::gnomeColorSchemeChanged);
    if (!m_kdeGlobalsPath.isEmpty()) {
        m_kdeGlobalsWatch = std::make_unique<SettingsFileWatcher>(m_kdeGlobalsPath);
        connect(m_kdeGlobalsWatch.get(), &SettingsFileWatcher::changed, this, &DesktopSettings::reloadKdeGlobals);
        reloadKdeGlobals();
    }

    if (!m_bus.isConnected()) {
        qCDebug(lcDesktop) << "no session bus: no portal settings";
        m_gnome.start();
        return;
    }
    // Listening before asking, so that no change falls between the answer and the subscription.
    // The whole message, not typed arguments: a slot taking a QDBusVariant is refused until that
    // type happens to be registered, and then no change would ever be heard.
    if (!m_bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
            SLOT(onSettingChanged(QDBusMessage)))) {
        qCWarning(lcDesktop) << "cannot follow the portal's settings:" << m_bus.lastError().message();
    }
    read(Setting::colorScheme, false);
    read(Setting::animations, false);
    // Set (PropertyChanged, "ssv") or reset to the panel's default (PropertyRemoved, "ss").
    for (const QString& change : {QStringLiteral("PropertyChanged"), QStringLiteral("PropertyRemoved")}) {
        if (!m_bus.connect(
                kXfconfService, kXfconfPath, kXfconfInterface, change, this, SLOT(onXfconfChanged(QDBusMessage)))) {
            qCWarning(lcDesktop) << "cannot follow Xfce's settings:" << m_bus.lastError().message();
        }
    }
}

DesktopSettings::~DesktopSettings() = default;

void DesktopSettings::read(Setting setting, bool legacyMethod)
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        kService, kPath, kInterface, legacyMethod ? QStringLiteral("Read") : QStringLiteral("ReadOne"));
    if (setting == Setting::colorScheme) {
        message << kAppearance << kColorScheme;
    } else {
        message << kGnomeInterface << kEnableAnimations;
    }
    if (!legacyMethod) {
        ++m_pendingReads;
    }
    auto* call = new QDBusPendingCallWatcher(m_bus.asyncCall(message, kReadTimeout), this);
    connect(call, &QDBusPendingCallWatcher::finished, this,
        [this, setting, legacyMethod](QDBusPendingCallWatcher* finished) { onRead(setting, legacyMethod, finished); });
}

void DesktopSettings::onRead(Setting setting, bool legacyMethod, QDBusPendingCallWatcher* call)
{
    call->deleteLater();
    const QDBusMessage reply = call->reply();
    if (reply.type() == QDBusMessage::ErrorMessage) {
        // Portals before ReadOne only have Read.
        if (!legacyMethod && call->error().type() == QDBusError::UnknownMethod) {
            read(setting, true);
            return;
        }
        qCDebug(lcDesktop) << "the portal has no"
                           << (setting == Setting::colorScheme ? kColorScheme : kEnableAnimations)
                           << "setting:" << call->error().name() << call->error().message();
        if (setting == Setting::colorScheme) {
            m_gnome.start();
        }
    } else {
        const bool stale = setting == Setting::colorScheme ? m_heardColorScheme : m_heardAnimations;
        if (!stale && !reply.arguments().isEmpty()) {
            apply(setting, unwrapped(reply.arguments().constFirst()));
        }
    }
    if (--m_pendingReads == 0) {
        emit settled();
    }
}

void DesktopSettings::onSettingChanged(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    if (message.signature() != u"ssv" || arguments.size() != 3) {
        return;
    }
    const QString group = arguments.at(0).toString();
    const QString key = arguments.at(1).toString();
    const QVariant value = unwrapped(arguments.at(2));
    if (group == kAppearance && key == kColorScheme) {
        m_heardColorScheme = true;
        apply(Setting::colorScheme, value);
    } else if (group == kGnomeInterface && key == kEnableAnimations) {
        m_heardAnimations = true;
        apply(Setting::animations, value);
    }
}

void DesktopSettings::onXfconfChanged(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    if (!message.signature().startsWith(u"ss") || arguments.size() < 2) {
        return;
    }
    const QString property = arguments.at(1).toString();
    // "/panels" itself lists the panels; "/panels/panel-1/..." and "/panels/dark-mode" are theirs.
    if (arguments.at(0).toString() == kPanelChannel
        && (property == kPanelsProperty || property.startsWith(kPanelsProperty + QLatin1Char('/')))) {
        emit panelSettingChanged();
    }
}

void DesktopSettings::apply(Setting setting, const QVariant& value)
{
    if (setting == Setting::animations) {
        setReduceMotion(animationsOffOf(value), m_kdeNoAnimations);
        return;
    }
    const ColorScheme scheme = colorSchemeOf(value);
    if (scheme != m_colorScheme) {
        m_colorScheme = scheme;
        emit colorSchemeChanged();
    }
}

void DesktopSettings::reloadKdeGlobals()
{
    const std::optional<double> factor = kdeglobals::animationDurationFactorOfFile(m_kdeGlobalsPath);
    setReduceMotion(m_portalNoAnimations, factor.has_value() && *factor == 0.0);
    const std::optional<bool> dark = kdeglobals::prefersDarkOfFile(m_kdeGlobalsPath);
    const ColorScheme scheme = !dark ? ColorScheme::unknown
        : *dark                      ? ColorScheme::preferDark
                                     : ColorScheme::preferLight;
    if (scheme != m_kdeColorScheme) {
        m_kdeColorScheme = scheme;
        emit kdeColorSchemeChanged();
    }
    const kdeglobals::SchemeColors colors = kdeglobals::schemeColorsOfFile(m_kdeGlobalsPath);
    if (colors != m_kdeColors) {
        m_kdeColors = colors;
        emit kdeColorsChanged();
    }
}

void DesktopSettings::setReduceMotion(bool portalNoAnimations, bool kdeNoAnimations)
{
    const bool before = reduceMotion();
    m_portalNoAnimations = portalNoAnimations;
    m_kdeNoAnimations = kdeNoAnimations;
    if (reduceMotion() != before) {
        emit reduceMotionChanged();
    }
}

} // namespace solvane::platform
