#include "platform/settings/SettingsPreferenceStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace solvane::platform {
namespace {

using namespace Qt::StringLiterals;

/// Private copies for QSettings to read and write go into a new folder of this name each time.
QString scratchTemplate()
{
    return QDir::tempPath() + u"/solvane-settings-XXXXXX"_s;
}

/// How many copies of one kind the store keeps side by side before it stops writing.
constexpr int kMaxCopies = 1000;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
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

std::optional<QByteArray> fileBytes(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = u"cannot read %1: %2"_s.arg(path, file.errorString());
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = u"cannot read %1: %2"_s.arg(path, file.errorString());
        return std::nullopt;
    }
    return bytes;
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
std::optional<Rendering> render(const QByteArray& original, const std::map<QString, bool>& changes, QString& error)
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
            written.setValue(key, value);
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
/// with the same bytes is found on the way. Never replaces a file.
QString keepCopy(const QString& base, const QByteArray& bytes)
{
    for (int n = 1; n <= kMaxCopies; ++n) {
        const QString name = n == 1 ? base : u"%1.%2"_s.arg(base).arg(n);
        QFile copy(name);
        if (copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            // On disk before the original is replaced, so that a crash in between still leaves the copy.
            if (copy.write(bytes) != bytes.size() || !copy.flush() || ::fsync(copy.handle()) != 0) {
                const QString error = u"cannot keep a copy in %1: %2"_s.arg(name, copy.errorString());
                copy.close();
                copy.remove();
                return error;
            }
            return {};
        }
        const QFileInfo existing(name);
        if (!existing.exists() && !existing.isSymLink()) {
            return u"cannot keep a copy in %1: %2"_s.arg(name, copy.errorString());
        }
        QString ignored;
        if (existing.isFile() && existing.size() == bytes.size() && fileBytes(name, ignored) == bytes) {
            return {};
        }
    }
    return u"cannot keep a copy of the settings: %1 and %2 more names are taken"_s.arg(base).arg(kMaxCopies - 1);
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

} // namespace

SettingsPreferenceStore::SettingsPreferenceStore(QString filePath) : m_filePath(std::move(filePath))
{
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
        return set->second;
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
        return set->second ? u"true"_s : u"false"_s;
    }
    return storedText(name);
}

std::optional<QString> SettingsPreferenceStore::storedText(const QString& name) const
{
    // Anything but a regular file reads as empty; opening a named pipe would block.
    if (!isStorableKey(name) || !QFileInfo(m_filePath).isFile()) {
        return std::nullopt;
    }
    QString error;
    const auto bytes = fileBytes(m_filePath, error);
    if (!bytes) {
        return std::nullopt;
    }
    // QSettings keeps what it read of a path for the whole process and reads it again only when
    // size or modification time (to the millisecond) differ, which a rewrite of the same size can
    // miss. A copy at a new path each time is always read afresh.
    const QTemporaryDir scratch(scratchTemplate());
    const QString copy = scratch.filePath(u"read.conf"_s);
    const bool copied = scratch.isValid() && writeBytes(copy, *bytes);
    QSettings settings(copied ? copy : m_filePath, QSettings::IniFormat);
    settings.setFallbacksEnabled(false);
    const QVariant value = settings.value(name);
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
    const QString name = keyOf(key);
    m_values[name] = value;
    if (!isStorableKey(name)) {
        m_lastWriteError = u"an empty key is kept for this run only"_s;
        return;
    }
    m_unsaved[name] = value;
    m_lastWriteError = writeUnsaved();
    if (m_lastWriteError.isEmpty()) {
        m_unsaved.clear();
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
    if (!lock.tryLock(0)) {
        return lockProblem(lock, lockPath);
    }

    QByteArray original;
    const QFileInfo found(m_filePath);
    if (found.exists()) {
        if (!found.isFile()) {
            return u"%1 is not a regular file"_s.arg(m_filePath);
        }
        QString error;
        auto bytes = fileBytes(m_filePath, error);
        if (!bytes) {
            // What cannot be read cannot be kept: leave it as it is.
            return error;
        }
        original = std::move(*bytes);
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

    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        return u"cannot write %1: %2"_s.arg(m_filePath, file.errorString());
    }
    if (file.write(rendering->rewritten) != rendering->rewritten.size() || !file.commit()) {
        return u"cannot write %1: %2"_s.arg(m_filePath, file.errorString());
    }
    return {};
}

} // namespace solvane::platform
