// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/settings/SettingsFileWatcher.h"

#include <QDir>
#include <QFileInfo>

namespace solvane::platform {

SettingsFileWatcher::SettingsFileWatcher(QString filePath, QObject* parent)
    : QObject(parent), m_filePath(std::move(filePath))
{
    const auto onChange = [this] {
        rewatch();
        emit changed();
    };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, onChange);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, onChange);
    rewatch();
}

void SettingsFileWatcher::rewatch()
{
    // A replaced file is a new inode, and a folder made later a new one to watch: start afresh.
    if (const QStringList watched = m_watcher.files() + m_watcher.directories(); !watched.isEmpty()) {
        m_watcher.removePaths(watched);
    }
    const QFileInfo file(m_filePath);
    if (file.exists()) {
        m_watcher.addPath(file.absoluteFilePath());
    }
    QDir folder = file.absoluteDir();
    while (!folder.exists() && !folder.isRoot()) {
        folder.setPath(QFileInfo(folder.absolutePath()).absolutePath());
    }
    if (folder.exists()) {
        m_watcher.addPath(folder.absolutePath());
    }
}

} // namespace solvane::platform
