// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/settings/SettingsPreferenceStore.h"

#include "core/Shown.h"
#include "platform/posix/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QLoggingCategory>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <pwd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace solvane::platform {
namespace {

Q_LOGGING_CATEGORY(lcSettings, "solvane.settings", QtInfoMsg)

using namespace Qt::StringLiterals;

/// Private copies for QSettings to read and write go into a new folder of this name each time.
QString scratchTemplate()
{
    return QDir::tempPath() + u"/solvane-settings-XXXXXX"_s;
}

/// The scratch copies that QSettings renders are read up to here: escapes make its text longer
/// than what it read, though never by this much for a file within the cap.
constexpr qint64 kMaxScratchSize = 16 * SettingsPreferenceStore::kMaxFileSize;

/// How long waitForRelease waits at most for the lock file to go, each time; and how many times:
/// about three seconds in all when the holder never lets go. A try lost to another writer that took
/// the lock again the moment it was free counts too, and on a loaded machine a writer in a hurry can
/// win dozens of those in a row.
constexpr std::chrono::milliseconds kLockWaitSlice{25};
constexpr int kMaxLockRetries = 120;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

/// A warning as it goes to standard error: the paths in it are the user's (or another program's)
/// and may hold what a terminal acts on. Long enough for two whole paths.
QString shownText(const QString& text)
{
    return QString::fromStdString(core::shown(text.toStdString(), 2 * PATH_MAX + 256));
}

QString keyOf(std::string_view key)
{
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

/// QSettings drops slashes at both ends and collapses runs of them; a key of slashes only is none.
bool isStorableKey(const QString& key)
{
    return std::any_of(key.cbegin(), key.cend(), [](QChar c) { return c != u'/'; });
}

QString homeFolder(const QProcessEnvironment& environment)
{
    QString home = environment.value(u"HOME"_s);
    if (!home.isEmpty()) {
        return home;
    }
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
        return QFile::decodeName(found->pw_dir);
    }
    return QDir::rootPath();
}

/// What reading a file gave.
struct FileRead {
    enum class Outcome { read, absent, tooLarge, notRegular, failed };
    Outcome outcome = Outcome::absent;
    QByteArray bytes; ///< when read
    int error = 0; ///< when failed: the errno value
};

/// The whole of the regular file at `path` (through links), if it holds at most `maxBytes`. Opened
/// without blocking and checked on the open descriptor, so that a FIFO or a device in its place is
/// refused at once; read to its end rather than trusting the size, and never past the cap.
FileRead readFile(const QString& path, qint64 maxBytes)
{
    using Outcome = FileRead::Outcome;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        return {error == ENOENT || error == ENOTDIR ? Outcome::absent : Outcome::failed, {}, error};
    }
    FileRead found{Outcome::read, {}, 0};
    struct stat info { };
    if (::fstat(fd, &info) != 0) {
        found = {Outcome::failed, {}, errno};
    } else if (!S_ISREG(info.st_mode)) {
        found = {Outcome::notRegular, {}, 0};
    } else {
        std::array<char, 16384> buffer{};
        for (;;) {
            const ssize_t count = ::read(fd, buffer.data(), buffer.size());
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count < 0) {
                found = {Outcome::failed, {}, errno};
                break;
            }
            if (count == 0) {
                break;
            }
            found.bytes.append(buffer.data(), count);
            if (found.bytes.size() > maxBytes) {
                found = {Outcome::tooLarge, {}, 0};
                break;
            }
        }
    }
    ::close(fd);
    return found;
}

/// The bytes of a file that a write needs, or nothing with the reason in `error`.
std::optional<QByteArray> fileBytes(const QString& path, QString& error, qint64 maxBytes = kMaxScratchSize)
{
    FileRead found = readFile(path, maxBytes);
    switch (found.outcome) {
    case FileRead::Outcome::read:
        return std::move(found.bytes);
    case FileRead::Outcome::absent:
    case FileRead::Outcome::failed:
        error = u"cannot read %1: %2"_s.arg(path, systemError(found.error));
        break;
    case FileRead::Outcome::tooLarge:
        error = u"cannot read %1: it is larger than %2 bytes"_s.arg(path).arg(maxBytes);
        break;
    case FileRead::Outcome::notRegular:
        error = u"%1 is not a regular file"_s.arg(path);
        break;
    }
    return std::nullopt;
}

/// The file that a write of `path` replaces: the end of its chain of links.
QString linkTarget(const QString& path)
{
    return QFile::decodeName(QByteArray::fromStdString(resolveLinks(QFile::encodeName(path).toStdString())));
}

/// Renames an over-large settings file (the file a link points to, not the link) to
/// `<file>.too-large`, and says so. Only the newest is kept: it replaces the one set aside before,
/// so that a program that keeps writing large files there does not fill the folder. Call with the
/// lock held.
void setAsideOverLarge(const QString& path)
{
    const QString target = linkTarget(path);
    // Checked again under the lock: another writer may have replaced it meanwhile.
    struct stat info { };
    const QByteArray targetName = QFile::encodeName(target);
    if (::stat(targetName.constData(), &info) != 0 || !S_ISREG(info.st_mode)
        || info.st_size <= SettingsPreferenceStore::kMaxFileSize) {
        return;
    }
    const QString aside = target + u".too-large"_s;
    const QByteArray asideName = QFile::encodeName(aside);
    // Never over a folder or anything else that is not a file set aside before.
    struct stat before { };
    const bool replaces = ::lstat(asideName.constData(), &before) == 0;
    if (replaces && !S_ISREG(before.st_mode)) {
        qCWarning(lcSettings).noquote() << shownText(
            u"%1 is too large to be a settings file, and %2 is in the way of setting it aside; the defaults are used"_s
                .arg(target, aside));
        return;
    }
    if (::rename(targetName.constData(), asideName.constData()) != 0) {
        qCWarning(lcSettings).noquote() << shownText(
            u"%1 is too large to be a settings file and cannot be set aside (%2); the defaults are used"_s.arg(
                target, systemError(errno)));
        return;
    }
    qCWarning(lcSettings).noquote() << shownText(
        u"%1 is too large to be a settings file (%2 bytes, more than %3): kept as %4%5; the defaults are used"_s
            .arg(target)
            .arg(info.st_size)
            .arg(SettingsPreferenceStore::kMaxFileSize)
            .arg(aside, replaces ? u", in place of the one set aside before"_s : QString()));
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

/// Makes `folder` and its missing parents with mode 0700, as the XDG base directory rules ask.
QString makeFolders(const QString& folder)
{
    const QFileInfo info(folder);
    if (info.isDir()) {
        return {};
    }
    if (info.exists() || info.isSymLink()) {
        return u"%1 is not a folder"_s.arg(folder);
    }
    const QString parent = info.absolutePath();
    if (parent == info.absoluteFilePath()) {
        return u"%1 does not exist"_s.arg(folder);
    }
    if (QString error = makeFolders(parent); !error.isEmpty()) {
        return error;
    }
    if (::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0 && errno != EEXIST) {
        return u"cannot create the folder %1: %2"_s.arg(folder, systemError(errno));
    }
    return {};
}

/// What QSettings makes of a file's bytes.
struct Rendering {
    /// False when Qt reports a format error somewhere in the file.
    bool readable = true;
    /// The bytes QSettings would write for the file as it is: equal to the original exactly when a
    /// rewrite loses nothing.
    QByteArray canonical;
    /// The bytes QSettings writes after setting `changes`.
    QByteArray rewritten;
};

/// Renders through QSettings on copies in a private scratch folder, so that the user's file is
/// neither locked nor touched, and no state QSettings cached for the user's path hides a format
/// error or a change.
std::optional<Rendering> render(
    const QByteArray& original, const std::map<QString, SettingsPreferenceStore::Value>& changes, QString& error)
{
    const QTemporaryDir scratch(scratchTemplate());
    if (!scratch.isValid()) {
        error = u"cannot make a scratch folder: %1"_s.arg(scratch.errorString());
        return std::nullopt;
    }
    const QString asFound = scratch.filePath(u"found.conf"_s);
    const QString asWritten = scratch.filePath(u"written.conf"_s);
    Rendering rendering;
    if (!writeBytes(asFound, original)) {
        error = u"cannot write in the scratch folder %1"_s.arg(scratch.path());
        return std::nullopt;
    }
    {
        QSettings found(asFound, QSettings::IniFormat);
        found.setFallbacksEnabled(false);
        // Qt parses the sections lazily, so errors inside one only show once all are read.
        found.allKeys();
        rendering.readable = found.status() != QSettings::FormatError;
        if (!original.isEmpty()) {
            // QSettings writes only after a change; a key added and removed again leaves the
            // content as read. Its name occurs nowhere in the file, so the checks below are exact.
            QString probe = u"solvane-rewrite-probe"_s;
            while (original.contains(probe.toUtf8())) {
                probe += u'-';
            }
            found.setValue(probe, true);
            found.sync();
            const auto withProbe = fileBytes(asFound, error);
            if (!withProbe || !withProbe->contains(probe.toUtf8())) {
                error = u"cannot write in the scratch folder %1"_s.arg(scratch.path());
                return std::nullopt;
            }
            found.remove(probe);
            found.sync();
            auto canonical = fileBytes(asFound, error);
            if (!canonical || canonical->contains(probe.toUtf8())) {
                error = u"cannot write in the scratch folder %1"_s.arg(scratch.path());
                return std::nullopt;
            }
            rendering.canonical = std::move(*canonical);
        }
    }
    if (!writeBytes(asWritten, rendering.canonical)) {
        error = u"cannot write in the scratch folder %1"_s.arg(scratch.path());
        return std::nullopt;
    }
    {
        QSettings written(asWritten, QSettings::IniFormat);
        written.setFallbacksEnabled(false);
        for (const auto& [key, value] : changes) {
            if (const bool* flag = std::get_if<bool>(&value)) {
                written.setValue(key, *flag);
            } else if (const auto* text = std::get_if<QString>(&value)) {
                written.setValue(key, *text);
            } else {
                written.remove(key);
            }
        }
        written.sync();
        if (written.status() == QSettings::AccessError) {
            error = u"cannot write in the scratch folder %1"_s.arg(scratch.path());
            return std::nullopt;
        }
    }
    auto rewritten = fileBytes(asWritten, error);
    if (!rewritten) {
        return std::nullopt;
    }
    rendering.rewritten = std::move(*rewritten);
    return rendering;
}

/// Copies `bytes` to `base`, or `base.2`, `base.3`, … : the first name that is free, unless a copy
/// with the same bytes is found on the way. Never replaces a file. An empty text, or why not.
QString keepCopy(const QString& base, const QByteArray& bytes)
{
    const KeptFile kept = platform::keepCopy(QFile::encodeName(base).toStdString(), bytes.toStdString());
    switch (kept.outcome) {
    case KeptFile::Outcome::kept:
        break;
    case KeptFile::Outcome::failed:
        return u"cannot keep a copy in %1: %2"_s.arg(
            QFile::decodeName(QByteArray::fromStdString(kept.name)), systemError(kept.error));
    case KeptFile::Outcome::namesTaken:
        return u"cannot keep a copy of the settings: %1 and %2 more names are taken"_s.arg(base).arg(kMaxCopies - 1);
    }
    return {};
}

/// Replaces the file at the end of `path`'s links by `bytes`, with the permission bits of the one
/// it replaces, or those of a new file; a file that may not be written is left as it is.
QString replaceSettingsFile(const QString& path, const QByteArray& bytes)
{
    const std::string target = resolveLinks(QFile::encodeName(path).toStdString());
    struct stat info { };
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (exists && ::access(target.c_str(), W_OK) != 0) {
        return u"cannot write %1: %2"_s.arg(path, systemError(errno));
    }
    const mode_t mode = exists && S_ISREG(info.st_mode) ? (info.st_mode & 0777) : newFileMode();
    if (const int error
        = replaceFileError(target, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), mode)) {
        return u"cannot write %1: %2"_s.arg(path, systemError(error));
    }
    return {};
}

QString lockProblem(const QLockFile& lock, const QString& path)
{
    switch (lock.error()) {
    case QLockFile::LockFailedError:
        return u"the settings are locked (%1)"_s.arg(path);
    case QLockFile::PermissionError:
        return u"cannot create the lock file %1: permission denied"_s.arg(path);
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        break;
    }
    return u"cannot create the lock file %1"_s.arg(path);
}

/// Takes `lock`, asking `retry` while another writer holds it; an empty text once it is taken,
/// else why not.
QString takeLock(QLockFile& lock, const QString& path, const SettingsPreferenceStore::LockRetry& retry)
{
    for (int failed = 1;; ++failed) {
        if (lock.tryLock(0)) {
            return {};
        }
        if (lock.error() != QLockFile::LockFailedError) {
            return lockProblem(lock, path);
        }
        // Only a lock file that another writer holds goes away by waiting; a folder or the like in
        // its place does not. One gone already was let go of since the try.
        struct stat found { };
        const bool present = ::lstat(QFile::encodeName(path).constData(), &found) == 0;
        if ((present && !S_ISREG(found.st_mode)) || (!present && errno != ENOENT) || !retry || !retry(path, failed)) {
            return lockProblem(lock, path);
        }
    }
}

} // namespace

SettingsPreferenceStore::SettingsPreferenceStore(QString filePath, LockRetry retry)
    : m_filePath(std::move(filePath)), m_retry(std::move(retry))
{
}

bool SettingsPreferenceStore::waitForRelease(const QString& lockPath, int failedTries)
{
    if (failedTries > kMaxLockRetries) {
        return false;
    }
    // Woken the moment the holder removes the lock file: a writer that takes the lock again right
    // after letting go would otherwise win nearly every time against a waiter that polls.
    const QFileInfo lock(lockPath);
    const QByteArray name = QFile::encodeName(lock.fileName());
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0
        || ::inotify_add_watch(
               watch, QFile::encodeName(lock.absolutePath()).constData(), IN_DELETE | IN_MOVED_FROM | IN_ONLYDIR)
            < 0) {
        if (watch >= 0) {
            ::close(watch);
        }
        std::this_thread::sleep_for(kLockWaitSlice);
        return true;
    }
    const auto deadline = std::chrono::steady_clock::now() + kLockWaitSlice;
    // Gone between the failed try and the watch: no event is coming.
    struct stat found { };
    bool released = ::lstat(QFile::encodeName(lockPath).constData(), &found) != 0 && errno == ENOENT;
    alignas(inotify_event) std::array<char, 4096> events{};
    while (!released) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{watch, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            break;
        }
        const ssize_t count = ::read(watch, events.data(), events.size());
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= count;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
            released = released || (event->len > 0 && name == event->name);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    ::close(watch);
    return true;
}

QString SettingsPreferenceStore::defaultFilePath(const QProcessEnvironment& environment)
{
    // Relative paths in the XDG variables are invalid and to be ignored.
    QString base = environment.value(u"XDG_CONFIG_HOME"_s);
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        base = homeFolder(environment) + u"/.config"_s;
    }
    return QDir::cleanPath(base + u"/solvane/solvane.conf"_s);
}

std::optional<bool> SettingsPreferenceStore::boolValue(std::string_view key) const
{
    const QString name = keyOf(key);
    if (const auto set = m_values.find(name); set != m_values.end()) {
        if (const bool* flag = std::get_if<bool>(&set->second)) {
            return *flag;
        }
        return std::nullopt;
    }
    const auto text = storedText(name);
    if (text == u"true"_s) {
        return true;
    }
    if (text == u"false"_s) {
        return false;
    }
    return std::nullopt;
}

std::optional<QString> SettingsPreferenceStore::textValue(std::string_view key) const
{
    const QString name = keyOf(key);
    if (const auto set = m_values.find(name); set != m_values.end()) {
        if (const bool* flag = std::get_if<bool>(&set->second)) {
            return *flag ? u"true"_s : u"false"_s;
        }
        if (const auto* text = std::get_if<QString>(&set->second)) {
            return *text;
        }
        return std::nullopt;
    }
    return storedText(name);
}

std::optional<std::string> SettingsPreferenceStore::text(std::string_view key) const
{
    const auto value = textValue(key);
    return value ? std::optional<std::string>(value->toStdString()) : std::nullopt;
}

std::optional<QString> SettingsPreferenceStore::storedText(const QString& name) const
{
    if (!isStorableKey(name)) {
        return std::nullopt;
    }
    // Anything but a regular file within the cap reads as empty.
    FileRead found = readFile(m_filePath, kMaxFileSize);
    if (found.outcome == FileRead::Outcome::tooLarge) {
        QLockFile lock(m_filePath + u".lock"_s);
        if (const QString problem = takeLock(lock, m_filePath + u".lock"_s, m_retry); problem.isEmpty()) {
            setAsideOverLarge(m_filePath);
        } else {
            qCWarning(lcSettings).noquote() << shownText(
                u"%1 is too large to be a settings file and cannot be set aside (%2); the defaults are used"_s.arg(
                    m_filePath, problem));
        }
        return std::nullopt;
    }
    if (found.outcome != FileRead::Outcome::read) {
        return std::nullopt;
    }
    // QSettings keeps what it read of a path for the whole process and reads it again only when
    // size or modification time (to the millisecond) differ, which a rewrite of the same size can
    // miss. A copy at a new path each time is always read afresh.
    const QTemporaryDir scratch(scratchTemplate());
    const QString copy = scratch.filePath(u"read.conf"_s);
    const bool copied = scratch.isValid() && writeBytes(copy, found.bytes);
    QSettings settings(copied ? copy : m_filePath, QSettings::IniFormat);
    settings.setFallbacksEnabled(false);
    const QVariant value = settings.value(name);
    // An unquoted value with commas ("Mon,Wed,Fri") is a list to QSettings: the text as written.
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(u',');
    }
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString();
}

void SettingsPreferenceStore::forgetWrittenValues()
{
    m_values = m_unsaved;
}

void SettingsPreferenceStore::setBool(std::string_view key, bool value)
{
    store(keyOf(key), value);
}

void SettingsPreferenceStore::setText(std::string_view key, std::optional<std::string> value)
{
    store(keyOf(key), value ? Value(QString::fromStdString(*value)) : Value(std::monostate()));
}

void SettingsPreferenceStore::store(const QString& name, const Value& value)
{
    m_values[name] = value;
    if (!isStorableKey(name)) {
        m_lastWriteError = u"an empty key is kept for this run only"_s;
        qCWarning(lcSettings).noquote() << shownText(m_lastWriteError);
        return;
    }
    m_unsaved[name] = value;
    m_lastWriteError = writeUnsaved();
    if (m_lastWriteError.isEmpty()) {
        m_unsaved.clear();
    } else {
        qCWarning(lcSettings).noquote() << shownText(
            u"the settings were not saved: %1; they are kept for this run and go with the next write"_s.arg(
                m_lastWriteError));
    }
}

QString SettingsPreferenceStore::writeUnsaved()
{
    const QFileInfo target(m_filePath);
    if (QString error = makeFolders(target.absolutePath()); !error.isEmpty()) {
        return error;
    }
    const QString lockPath = m_filePath + u".lock"_s;
    QLockFile lock(lockPath);
    if (QString problem = takeLock(lock, lockPath, m_retry); !problem.isEmpty()) {
        return problem;
    }

    QByteArray original;
    FileRead found = readFile(m_filePath, kMaxFileSize);
    switch (found.outcome) {
    case FileRead::Outcome::read:
        original = std::move(found.bytes);
        break;
    case FileRead::Outcome::absent:
        break;
    case FileRead::Outcome::tooLarge:
        // Kept whole under another name rather than copied; written anew as if there were none.
        setAsideOverLarge(m_filePath);
        if (readFile(m_filePath, kMaxFileSize).outcome != FileRead::Outcome::absent) {
            return u"%1 is too large to be a settings file, and cannot be set aside"_s.arg(m_filePath);
        }
        break;
    case FileRead::Outcome::notRegular:
        return u"%1 is not a regular file"_s.arg(m_filePath);
    case FileRead::Outcome::failed:
        // What cannot be read cannot be kept: leave it as it is.
        return u"cannot read %1: %2"_s.arg(m_filePath, systemError(found.error));
    }

    QString error;
    const auto rendering = render(original, m_unsaved, error);
    if (!rendering) {
        return error;
    }
    if (!original.isEmpty() && (!rendering->readable || rendering->canonical != original)) {
        const QString suffix = rendering->readable ? u".orig"_s : u".unreadable"_s;
        if (QString copyError = keepCopy(m_filePath + suffix, original); !copyError.isEmpty()) {
            return copyError;
        }
    }

    if (rendering->rewritten.size() > kMaxFileSize) {
        return u"the settings would be larger than %1 bytes, more than is read back"_s.arg(kMaxFileSize);
    }
    return replaceSettingsFile(m_filePath, rendering->rewritten);
}

} // namespace solvane::platform
