// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

namespace solvane::platform {

/// Tells when the settings file may have changed on disk: written in place, replaced (editors and
/// QSaveFile write a new file and rename it over the old one), created or removed, also when its
/// folder does not exist yet. The folder nearest to the file that exists is watched as well, so
/// that a file made later is seen.
class SettingsFileWatcher final : public QObject {
    Q_OBJECT

public:
    explicit SettingsFileWatcher(QString filePath, QObject* parent = nullptr);

signals:
    /// Something at or above the file changed; read it again to see what.
    void changed();

private:
    void rewatch();

    QString m_filePath;
    QFileSystemWatcher m_watcher;
};

} // namespace solvane::platform
