// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/settings/SettingsFileWatcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <sys/stat.h>

namespace solvane::platform {

namespace {

/// Folders watched above the file's own: the configuration folder, and the one that holds it, which
/// alone hears the configuration folder moved away (a folder's own watch does not report its move).
constexpr qsizetype kFoldersAbove = 2;

std::optional<std::pair<dev_t, ino_t>> identityOf(const QString& path)
{
    struct stat status { };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return std::nullopt;
    }
    return std::pair{status.st_dev, status.st_ino};
}

} // namespace

SettingsFileWatcher::SettingsFileWatcher(const QString& filePath, QObject* parent)
    : QObject(parent),
      m_filePath(QFileInfo(filePath).absoluteFilePath()),
      m_folderPath(QFileInfo(m_filePath).absolutePath())
{
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &SettingsFileWatcher::onChange);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &SettingsFileWatcher::onChange);
    rewatch();
}

void SettingsFileWatcher::onChange(const QString& path)
{
    // The folders above see every change of their other entries: only a change of ours counts.
    const bool altered = rewatch();
    if (altered || path == m_filePath || path == m_folderPath) {
        emit changed();
    }
}

bool SettingsFileWatcher::watch(const QString& path, bool& altered)
{
    // Looked at before the watch is added: a path replaced in between shows as changed at the next
    // look, which the watch above it brings.
    const std::optional<Identity> identity = identityOf(path);
    if (!identity) {
        return false;
    }
    if (const auto known = m_watched.find(path); known != m_watched.end()) {
        if (known->second == *identity
            && (m_watcher.files().contains(path) || m_watcher.directories().contains(path))) {
            return true;
        }
        // Removed or moved away and made again: the watch is on what went.
        m_watcher.removePath(path);
        m_watched.erase(known);
        altered = true;
    }
    if (!m_watcher.addPath(path)) {
        return false;
    }
    m_watched.emplace(path, *identity);
    altered = true;
    return true;
}

bool SettingsFileWatcher::rewatch()
{
    // Watch first, then look: what is made after the look is heard through the watch made before
    // it, and what was made before is found by the look. New watches come before the old ones go,
    // so that no moment goes unwatched.
    QStringList folders; // from the root down to the file's folder
    for (QString at = m_folderPath;; at = QFileInfo(at).absolutePath()) {
        folders.prepend(at);
        if (QDir(at).isRoot()) {
            break;
        }
    }
    bool altered = false;
    qsizetype at = std::max<qsizetype>(folders.size() - 1 - kFoldersAbove, 0);
    while (at > 0 && !(QFileInfo(folders[at]).isDir() && watch(folders[at], altered))) {
        --at;
    }
    QStringList wanted;
    if (watch(folders[at], altered)) {
        wanted << folders[at];
        while (++at < folders.size() && QFileInfo(folders[at]).isDir() && watch(folders[at], altered)) {
            wanted << folders[at];
        }
        if (at == folders.size() && QFileInfo(m_filePath).isFile() && watch(m_filePath, altered)) {
            wanted << m_filePath;
        }
    }
    for (auto it = m_watched.begin(); it != m_watched.end();) {
        if (wanted.contains(it->first)) {
            ++it;
        } else {
            m_watcher.removePath(it->first);
            it = m_watched.erase(it);
            altered = true;
        }
    }
    return altered;
}

} // namespace solvane::platform
