// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/instance/SingleInstance.h"

#include "platform/bus/NameRelease.h"
#include "platform/instance/ActivationLine.h"
#include "platform/instance/FreedesktopApplication.h"
#include "platform/instance/PeerUser.h"
#include "platform/posix/Descriptor.h"
#include "platform/posix/PrivateFolder.h"
#include "platform/socket/LocalConnection.h"
#include "platform/socket/LocalListener.h"
#include "platform/socket/UnixSocket.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QFile>
#include <QLoggingCategory>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace solvane::platform {

namespace {

Q_LOGGING_CATEGORY(lcInstance, "solvane.instance", QtInfoMsg)

using namespace std::chrono_literals;

const QString kApplicationInterface = QStringLiteral("org.freedesktop.Application");

/// Rounds of "take the name, else hand over to its owner", for owners that go away in between.
constexpr int kAttempts = 5;

/// Between tries to reach a socket that nobody listens on yet: doubling from the first to the last.
constexpr std::chrono::milliseconds kFirstPause = 10ms;
constexpr std::chrono::milliseconds kLongestPause = 200ms;

/// Bytes. An activation line is a word and a token of a few dozen characters.
constexpr auto kLongestLine = static_cast<qint64>(activation::kLongestLine);

/// org.freedesktop.Application's path for an id: dots become slashes, and '-', which a path cannot
/// hold, '_'.
QString objectPathOf(const QString& appId)
{
    QString path = QLatin1Char('/') + appId;
    path.replace(QLatin1Char('.'), QLatin1Char('/'));
    path.replace(QLatin1Char('-'), QLatin1Char('_'));
    return path;
}

/// Milliseconds left, for Qt's waits: at least 1, since 0 would not wait at all and -1 for ever.
int remainingOf(const QDeadlineTimer& deadline)
{
    return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1));
}

/// Errors that say the holder of the name went away after we asked for it: it may be free now.
bool holderVanished(const QDBusMessage& reply)
{
    const QDBusError::ErrorType type = QDBusError(reply).type();
    // NoReply also comes from the daemon when the holder disconnects with our call unanswered.
    return type == QDBusError::ServiceUnknown || type == QDBusError::NoReply
        || reply.errorName() == QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner");
}

/// Where the lock and the socket go: a folder that only this user can enter, so that nobody else
/// can take the lock or put a socket of theirs in our socket's place. Nothing when there is none.
std::optional<QString> privateFolderOf(const InstanceEnvironment& environment, uid_t self)
{
    const privatefolder::RuntimeFolder folder
        = privatefolder::runtimeFolder(QFile::encodeName(environment.runtimeDir).toStdString(),
            QFile::encodeName(environment.tempDir).toStdString(), self);
    if (folder.path.empty()) {
        return std::nullopt;
    }
    const QString path = QFile::decodeName(QByteArray::fromStdString(folder.path));
    if (folder.fallback) {
        if (const auto problem = privatefolder::make(folder.path, self)) {
            qCWarning(lcInstance) << path << problem->c_str();
            return std::nullopt;
        }
    }
    return path;
}

/// Hands this launch to the instance listening at `path`: true once it has acknowledged.
bool activateOverSocket(const QString& path, const QString& token, std::chrono::milliseconds timeout)
{
    return activation::handOver(QFile::encodeName(path).toStdString(), token.toStdString(), timeout);
}

} // namespace

SingleInstance::SingleInstance(QString appId, QDBusConnection bus, InstanceEnvironment environment,
    core::Scheduler& scheduler, InstanceTimeouts timeouts, QObject* parent)
    : QObject(parent),
      m_appId(std::move(appId)),
      m_objectPath(objectPathOf(m_appId)),
      m_bus(std::move(bus)),
      m_environment(std::move(environment)),
      m_scheduler(scheduler),
      m_timeouts(timeouts)
{
}

SingleInstance::~SingleInstance()
{
    if (m_application != nullptr) {
        // Released at once rather than when the connection closes, which may be later than the
        // next launch when the connection is shared; without waiting on the daemon.
        releaseName(m_bus, m_appId);
        m_bus.unregisterObject(m_objectPath);
    }
    for (const Waiting& waiting : m_waiting) {
        m_scheduler.cancel(waiting.timer);
    }
    // Closing the server removes its socket file, which must happen while the lock is still ours:
    // after it, the socket there may be a new primary's.
    m_server.reset();
    if (m_lock >= 0) {
        ::close(m_lock);
    }
}

SingleInstance::Role SingleInstance::claim()
{
    if (!m_claimed) {
        m_claimed = true;
        m_role = m_bus.isConnected() ? claimOnBus() : claimLocally();
    }
    return m_role;
}

SingleInstance::Role SingleInstance::claimOnBus()
{
    // Served before the name is ours, so that a launch that finds us the owner finds the object too.
    auto* application = new FreedesktopApplication(::geteuid(), this);
    if (!m_bus.registerObject(m_objectPath, application, QDBusConnection::ExportScriptableSlots)) {
        qCWarning(lcInstance) << "cannot serve" << m_objectPath << "on the session bus:" << m_bus.lastError().message();
        delete application;
        return Role::unavailable;
    }
    const QDeadlineTimer deadline(m_timeouts.reply);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> request = m_bus.interface()->registerService(
            m_appId, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
        if (!request.isValid()) {
            qCWarning(lcInstance) << "the session bus refused the name" << m_appId << request.error().message();
            break;
        }
        if (request.value() == QDBusConnectionInterface::ServiceRegistered) {
            m_application = application;
            connect(application, &FreedesktopApplication::activated, this, &SingleInstance::activateRequested);
            return Role::primary;
        }
        if (deadline.hasExpired()) {
            qCWarning(lcInstance) << "the owner of" << m_appId << "did not answer in time";
            break;
        }
        QDBusMessage activate
            = QDBusMessage::createMethodCall(m_appId, m_objectPath, kApplicationInterface, QStringLiteral("Activate"));
        // A service file for the name would otherwise have the daemon start another instance.
        activate.setAutoStartService(false);
        activate << FreedesktopApplication::platformDataOf(m_environment.activationToken, m_environment.startupId);
        const QDBusMessage reply = m_bus.call(activate, QDBus::Block, remainingOf(deadline));
        if (reply.type() == QDBusMessage::ReplyMessage) {
            m_bus.unregisterObject(m_objectPath);
            delete application;
            return Role::secondary;
        }
        if (!holderVanished(reply)) {
            qCWarning(lcInstance).nospace()
                << "the owner of " << m_appId << " did not take the activation: " << reply.errorName() << ": "
                << reply.errorMessage();
            break;
        }
        qCDebug(lcInstance) << "the owner of" << m_appId << "went away; trying again:" << reply.errorName();
    }
    m_bus.unregisterObject(m_objectPath);
    delete application;
    return Role::unavailable;
}

SingleInstance::Role SingleInstance::claimLocally()
{
    const uid_t self = ::geteuid();
    const std::optional<QString> folder = privateFolderOf(m_environment, self);
    if (!folder) {
        qCWarning(lcInstance) << "no session bus and no private folder: other launches are not kept out";
        return Role::unavailable;
    }
    const QString base = *folder + QLatin1Char('/') + m_appId;
    const QString socketPath = base + QStringLiteral(".socket");
    // Never removed: a launch that locked a removed file would not exclude one that locks its
    // replacement. Close-on-exec, since a child holding a copy would hold the lock past our end.
    Descriptor lock(::open(QFile::encodeName(base + QStringLiteral(".lock")).constData(),
        O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (lock.get() < 0) {
        qCWarning(lcInstance) << "cannot open the lock file in" << *folder << std::strerror(errno);
        return Role::unavailable;
    }
    const QDeadlineTimer startup(m_timeouts.startup);
    std::chrono::milliseconds pause = kFirstPause;
    for (;;) {
        if (::flock(lock.get(), LOCK_EX | LOCK_NB) == 0) {
            return listenLocally(lock.release(), socketPath);
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            qCWarning(lcInstance) << "cannot lock" << base << std::strerror(errno);
            return Role::unavailable;
        }
        if (activateOverSocket(socketPath, m_environment.token(), m_timeouts.reply)) {
            return Role::secondary;
        }
        if (startup.hasExpired()) {
            qCWarning(lcInstance) << "the running instance does not answer on" << socketPath;
            return Role::unavailable;
        }
        std::this_thread::sleep_for(std::min(pause, std::chrono::milliseconds(remainingOf(startup))));
        pause = std::min(pause * 2, kLongestPause);
    }
}

SingleInstance::Role SingleInstance::listenLocally(int lock, const QString& socketPath)
{
    Descriptor held(lock);
    // Whatever is there was left by an instance that ended without removing it: only the holder
    // of the lock listens there.
    ::unlink(QFile::encodeName(socketPath).constData());
    LocalListener::Attempt server = LocalListener::listenAt(socketPath, m_scheduler);
    if (!server.listener) {
        qCWarning(lcInstance) << "cannot listen on" << socketPath << std::strerror(server.error);
        return Role::unavailable;
    }
    connect(server.listener.get(), &LocalListener::pending, this, &SingleInstance::acceptLocalConnections);
    m_server = std::move(server.listener);
    m_lock = held.release();
    return Role::primary;
}

void SingleInstance::acceptLocalConnections()
{
    // As many at a turn of the event loop as may wait: the lines of those taken are read in between,
    // before newer ones push them out.
    for (std::size_t taken = 0; taken < kMostWaiting; ++taken) {
        std::unique_ptr<LocalConnection> accepted = m_server->nextPendingConnection();
        if (!accepted) {
            return;
        }
        const std::optional<uid_t> peer = peeruser::ofSocket(accepted->descriptor());
        if (!peeruser::mayActivate(peer, ::geteuid())) {
            qCWarning(lcInstance) << "refused an activation over the socket from"
                                  << (peer ? QStringLiteral("user %1").arg(*peer) : QStringLiteral("an unknown user"));
            continue;
        }
        // Ours until it closes, it is dropped, or we end.
        LocalConnection* connection = accepted.release();
        connection->setParent(this);
        connect(connection, &LocalConnection::closed, this, [this, connection] {
            stopWaiting(connection);
            connection->deleteLater();
        });
        connect(connection, &LocalConnection::readable, this, [this, connection] { readLocalActivation(connection); });
        m_waiting.push_back({.connection = connection,
            .timer = m_scheduler.arm(kLineWait, 0.0, [this, connection] { drop(connection); })});
        // A launch writes its line as soon as it is connected, often before it is taken: then it
        // waits no longer, and pushes none of the others out.
        connection->readArrived();
        if (m_waiting.size() > kMostWaiting) {
            drop(m_waiting.front().connection);
        }
    }
}

void SingleInstance::readLocalActivation(LocalConnection* connection)
{
    if (!connection->canReadLine()) {
        if (connection->bytesAvailable() > kLongestLine) {
            drop(connection);
        }
        return;
    }
    const std::optional<std::string> line
        = activation::tokenOfLine(connection->readLine(kLongestLine + 1).toStdString());
    const std::optional<QString> token = line ? std::optional(QString::fromStdString(*line)) : std::nullopt;
    if (!token) {
        drop(connection);
        return;
    }
    stopWaiting(connection);
    connection->write(
        QByteArray(activation::kAcknowledged.data(), static_cast<qsizetype>(activation::kAcknowledged.size())));
    connection->closeAfterWriting();
    emit activateRequested(*token);
}

void SingleInstance::stopWaiting(LocalConnection* connection)
{
    const auto waiting = std::find_if(m_waiting.begin(), m_waiting.end(),
        [connection](const Waiting& each) { return each.connection == connection; });
    if (waiting != m_waiting.end()) {
        m_scheduler.cancel(waiting->timer);
        m_waiting.erase(waiting);
    }
}

void SingleInstance::drop(LocalConnection* connection)
{
    stopWaiting(connection);
    connection->abort();
    connection->deleteLater();
}

} // namespace solvane::platform
