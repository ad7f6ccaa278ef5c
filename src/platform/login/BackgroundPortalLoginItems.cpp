// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/login/BackgroundPortalLoginItems.h"

#include "platform/posix/RegularFile.h"

#include <QCoreApplication>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <atomic>
#include <cstdlib>

namespace solvane::platform {

namespace {

constexpr auto kPortalService = "org.freedesktop.portal.Desktop";
constexpr auto kPortalPath = "/org/freedesktop/portal/desktop";
constexpr auto kBackgroundInterface = "org.freedesktop.portal.Background";
constexpr auto kRequestInterface = "org.freedesktop.portal.Request";
/// The state file holds one word; anything longer is not ours.
constexpr qint64 kStateBytes = 64;
constexpr auto kEnabledWord = "enabled\n";

QString text(const char* source)
{
    return QCoreApplication::translate("BackgroundPortalLoginItems", source);
}

/// The portal's refusal: a whole sentence of ours, with no system error behind it.
core::LoginItemFailure refused(const QString& sentence)
{
    return {.kind = core::LoginItemFailure::Kind::unspecified, .error = 0, .systemText = sentence.toStdString()};
}

/// The object path the portal gives the request made with `token`: the caller's unique name
/// without its ':' and with '_' for '.', then the token (the portal's documented rule, so that
/// the signal can be heard before the call returns).
QString requestPath(const QDBusConnection& bus, const QString& token)
{
    QString sender = bus.baseService();
    sender.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

std::filesystem::path stateHome()
{
    // The XDG rule: a relative or empty XDG_STATE_HOME is ignored.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && state[0] == '/') {
        return state;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return std::filesystem::path(home) / ".local" / "state";
    }
    return {};
}

} // namespace

BackgroundPortalSetup BackgroundPortalSetup::forThisUser()
{
    BackgroundPortalSetup setup;
    if (const auto home = stateHome(); !home.empty()) {
        setup.stateFile = home / "solvane" / "launch-at-login";
    }
    return setup;
}

BackgroundPortalLoginItems::BackgroundPortalLoginItems(BackgroundPortalSetup setup, QObject* parent)
    : QObject(parent), m_setup(std::move(setup))
{
    if (!m_setup.stateFile.empty()) {
        const auto bytes = readRegularFile(QString::fromStdString(m_setup.stateFile.string()), kStateBytes);
        m_enabled = bytes && *bytes == kEnabledWord;
    }
}

BackgroundPortalLoginItems::~BackgroundPortalLoginItems()
{
    stopListening();
}

core::LoginItemStatus BackgroundPortalLoginItems::status() const
{
    const bool enabled = m_pending.value_or(m_enabled);
    return enabled ? core::LoginItemStatus::enabled : core::LoginItemStatus::notRegistered;
}

std::optional<core::LoginItemFailure> BackgroundPortalLoginItems::registerItem()
{
    request(true);
    return std::nullopt;
}

std::optional<core::LoginItemFailure> BackgroundPortalLoginItems::unregisterItem()
{
    request(false);
    return std::nullopt;
}

void BackgroundPortalLoginItems::request(bool autostart)
{
    // Only the latest request's answer counts: an earlier one still waiting is forgotten.
    stopListening();
    m_pending = autostart;
    ++m_requests;
    // Unique among this connection's requests, of every instance: the portal refuses a token
    // whose request object still exists.
    static std::atomic<quint64> tokens{0};
    const QString token = QStringLiteral("solvane_%1").arg(++tokens);
    listen(requestPath(bus(), token));

    QStringList commandLine;
    for (const std::string& word : m_setup.commandLine) {
        commandLine.append(QString::fromStdString(word));
    }
    const QVariantMap options{
        {QStringLiteral("handle_token"), token},
        {QStringLiteral("reason"),
            text(QT_TRANSLATE_NOOP(
                "BackgroundPortalLoginItems", "Solvane starts when you log in, to show the day in the panel."))},
        {QStringLiteral("autostart"), autostart},
        {QStringLiteral("commandline"), commandLine},
    };
    auto call = QDBusMessage::createMethodCall(QString::fromLatin1(kPortalService), QString::fromLatin1(kPortalPath),
        QString::fromLatin1(kBackgroundInterface), QStringLiteral("RequestBackground"));
    // No parent window: the popover's window has no handle the portal could use on every desktop.
    call << QString() << options;
    const quint64 asked = m_requests;
    auto* pending = new QDBusPendingCallWatcher(bus().asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this, asked](QDBusPendingCallWatcher* watcher) {
        watcher->deleteLater();
        if (asked != m_requests) {
            return;
        }
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (reply.isError()) {
            stopListening();
            settle(m_enabled,
                refused(text(QT_TRANSLATE_NOOP(
                                 "BackgroundPortalLoginItems", "The desktop's background portal did not answer: %1"))
                            .arg(reply.error().message())));
            return;
        }
        // A portal older than the rule of the path gives another one: hear that one instead.
        if (const QString path = reply.value().path(); path != m_requestPath) {
            stopListening();
            listen(path);
        }
    });
}

QDBusConnection& BackgroundPortalLoginItems::bus()
{
    if (!m_bus) {
        m_bus = m_setup.bus();
    }
    return *m_bus;
}

void BackgroundPortalLoginItems::listen(const QString& path)
{
    m_requestPath = path;
    bus().connect(QString::fromLatin1(kPortalService), path, QString::fromLatin1(kRequestInterface),
        QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
}

void BackgroundPortalLoginItems::stopListening()
{
    if (m_requestPath.isEmpty()) {
        return;
    }
    bus().disconnect(QString::fromLatin1(kPortalService), m_requestPath, QString::fromLatin1(kRequestInterface),
        QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
    m_requestPath.clear();
}

void BackgroundPortalLoginItems::onResponse(uint response, const QVariantMap& results)
{
    if (!m_pending) {
        return;
    }
    stopListening();
    const bool asked = *m_pending;
    // 0: done, with what it did in `autostart`; 1: the user said no, nothing changed; 2: it ended
    // otherwise, nothing changed.
    const char* refusal = asked
        ? QT_TRANSLATE_NOOP("BackgroundPortalLoginItems", "The desktop did not allow Solvane to start when you log in.")
        : QT_TRANSLATE_NOOP(
            "BackgroundPortalLoginItems", "The desktop did not allow Solvane to stop starting when you log in.");
    if (response == 0) {
        const bool autostart = results.value(QStringLiteral("autostart")).toBool();
        settle(autostart, autostart == asked ? std::nullopt : std::optional(refused(text(refusal))));
    } else if (response == 1) {
        settle(m_enabled, refused(text(refusal)));
    } else {
        settle(m_enabled,
            refused(text(QT_TRANSLATE_NOOP("BackgroundPortalLoginItems",
                "The desktop could not change whether Solvane starts when you log in."))));
    }
}

void BackgroundPortalLoginItems::settle(bool enabled, const std::optional<core::LoginItemFailure>& error)
{
    m_pending.reset();
    if (enabled != m_enabled) {
        remember(enabled);
    }
    if (m_settled) {
        m_settled(error);
    }
}

void BackgroundPortalLoginItems::remember(bool enabled)
{
    m_enabled = enabled;
    if (m_setup.stateFile.empty()) {
        return;
    }
    const QString path = QString::fromStdString(m_setup.stateFile.string());
    if (!enabled) {
        QFile::remove(path);
        return;
    }
    // Written whole or not at all; a failure only costs the next start its memory of the answer.
    QDir().mkpath(QString::fromStdString(m_setup.stateFile.parent_path().string()));
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(kEnabledWord);
        file.commit();
    }
}

} // namespace solvane::platform
