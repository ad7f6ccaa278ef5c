// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "panel/tray/SymbolicIconFiles.h"

#include "platform/posix/Descriptor.h"
#include "platform/posix/PrivateFolder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace solvane::panel {

namespace {
/// Makes `folder` (its parent first) private to this user, or says why it cannot be.
std::optional<QString> makePrivateFolders(const QString& folder)
{
    if (!QDir::isAbsolutePath(folder)) {
        return QStringLiteral("the icon folder \"%1\" is no absolute path").arg(folder);
    }
    const QString clean = QDir::cleanPath(folder);
    for (const QString& each : {QFileInfo(clean).path(), clean}) {
        const std::string path = QFile::encodeName(each).toStdString();
        if (const auto problem = platform::privatefolder::make(path, ::geteuid())) {
            return QStringLiteral("the icon folder %1 %2").arg(each, QString::fromStdString(*problem));
        }
    }
    return std::nullopt;
}

/// Whether `pid` names no process: only then is a file of that process's surely left over. A pid
/// taken again by another process keeps its files until a later sweep.
bool isDead(qint64 pid)
{
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() && ::kill(static_cast<pid_t>(pid), 0) != 0
        && errno == ESRCH;
}

/// Writes `bytes` to `name` in the folder open as `folder`, a new file, created whole: no
/// concurrent reader can see part of it. No durability: the file lives as long as the process.
std::optional<QString> writeNew(
    int folder, const QByteArray& temporary, const QByteArray& name, const QByteArray& bytes)
{
    const platform::Descriptor file(
        ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (file.get() < 0) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    const char* data = bytes.constData();
    auto left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(file.get(), data, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            const int error = written < 0 ? errno : ENOSPC;
            ::unlinkat(folder, temporary.constData(), 0);
            return QString::fromLocal8Bit(std::strerror(error));
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::renameat(folder, temporary.constData(), folder, name.constData()) != 0) {
        const int error = errno;
        ::unlinkat(folder, temporary.constData(), 0);
        return QString::fromLocal8Bit(std::strerror(error));
    }
    return std::nullopt;
}
} // namespace

SymbolicIconFiles::SymbolicIconFiles(QString folder) : m_folder(std::move(folder))
{
}

SymbolicIconFiles::~SymbolicIconFiles()
{
    clear();
}

QString SymbolicIconFiles::defaultFolder()
{
    const platform::privatefolder::RuntimeFolder runtime = platform::privatefolder::runtimeFolder(
        QFile::encodeName(qEnvironmentVariable("XDG_RUNTIME_DIR")).toStdString(),
        QFile::encodeName(QDir::tempPath()).toStdString(), ::geteuid());
    if (runtime.path.empty()) {
        return {};
    }
    const QString base = QFile::decodeName(QByteArray::fromStdString(runtime.path));
    // The fallback is ours alone already; the runtime folder is shared with other programs.
    return base + (runtime.fallback ? QStringLiteral("/icons") : QStringLiteral("/solvane/icons"));
}

QString SymbolicIconFiles::currentPath() const
{
    return m_iconName.isEmpty() ? QString() : m_folder + QLatin1Char('/') + m_iconName + QStringLiteral(".svg");
}

std::optional<QString> SymbolicIconFiles::write(const QByteArray& svg)
{
    // Checked at every write: whoever could change the folder could swap the icon the panel draws.
    if (auto error = makePrivateFolders(m_folder)) {
        return error;
    }
    const QString hash
        = QString::fromLatin1(QCryptographicHash::hash(svg, QCryptographicHash::Sha256).toHex().left(12));
    const QString name
        = QStringLiteral("solvane-%1-%2-%3").arg(QCoreApplication::applicationPid()).arg(++m_serial).arg(hash);
    const QString path = m_folder + QLatin1Char('/') + name + QStringLiteral(".svg");

    const platform::Descriptor folder(
        ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder.get() < 0) {
        return QStringLiteral("cannot open the icon folder %1: %2")
            .arg(m_folder, QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (!m_swept) {
        m_swept = true;
        removeLeftovers(folder.get());
    }
    // Hidden while it is written: hosts that list the folder see only whole icons.
    const QByteArray temporary
        = QStringLiteral(".solvane-%1-%2.tmp").arg(QCoreApplication::applicationPid()).arg(m_serial).toLatin1();
    if (auto error = writeNew(folder.get(), temporary, QFile::encodeName(name + QStringLiteral(".svg")), svg)) {
        return QStringLiteral("cannot write the icon %1: %2").arg(path, *error);
    }
    const QString previous = currentPath();
    m_iconName = name;
    if (!previous.isEmpty()) {
        QFile::remove(previous);
    }
    return std::nullopt;
}

void SymbolicIconFiles::removeLeftovers(int folder)
{
    // Ours alone, by the names write() gives: icons, and files cut off while written.
    static const QRegularExpression ours(
        QStringLiteral(R"(^(?:solvane-(\d+)-\d+-[0-9a-f]+\.svg|\.solvane-(\d+)-\d+\.tmp)$)"));
    const int listing = ::dup(folder);
    if (listing < 0) {
        return;
    }
    DIR* entries = ::fdopendir(listing);
    if (entries == nullptr) {
        ::close(listing);
        return;
    }
    const uid_t self = ::geteuid();
    while (const dirent* entry = ::readdir(entries)) {
        const QRegularExpressionMatch match = ours.match(QFile::decodeName(entry->d_name));
        if (!match.hasMatch()) {
            continue;
        }
        const QString pid = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        struct stat status { };
        // Only regular files of this user's, never what a link leads to.
        if (isDead(pid.toLongLong()) && ::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(status.st_mode) && status.st_uid == self) {
            ::unlinkat(folder, entry->d_name, 0);
        }
    }
    ::closedir(entries);
}

void SymbolicIconFiles::clear()
{
    if (!m_iconName.isEmpty()) {
        QFile::remove(currentPath());
        m_iconName.clear();
    }
}

} // namespace solvane::panel
