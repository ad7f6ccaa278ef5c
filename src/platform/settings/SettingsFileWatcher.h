// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

#include <map>
#include <sys/types.h>
#include <utility>

namespace solvane::platform {

/// Tells when the settings file may have changed on disk: written in place, replaced (editors and
/// QSaveFile write a new file and rename it over the old one), created or removed, also when its
/// folder does not exist yet, or it and the folders above it are removed, or moved away, and made
/// again. The file, its folder and the two folders above are watched, or as many of them as exist
/// from the top, so that what is made later is seen.
class SettingsFileWatcher final : public QObject {
    Q_OBJECT

public:
    explicit SettingsFileWatcher(const QString& filePath, QObject* parent = nullptr);

signals:
    /// Something at or above the file changed; read it again to see what.
    void changed();

private:
    /// Device and inode: what a path named when it was watched.
    using Identity = std::pair<dev_t, ino_t>;

    void onChange(const QString& path);
    /// Brings the watches in line with what exists; true when one was added, replaced or ended.
    bool rewatch();
    /// Whether `path` is watched now, as it is now: already, or newly.
    bool watch(const QString& path, bool& altered);

    QString m_filePath;
    QString m_folderPath;
    QFileSystemWatcher m_watcher;
    std::map<QString, Identity> m_watched;
};

} // namespace solvane::platform
