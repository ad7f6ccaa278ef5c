// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace solvane::panel {

/// The item's symbolic icon as a file in a folder of our own, for hosts that load icons by name
/// from a theme path. Hosts cache icons by name, so every new image gets a new file name; only the
/// current file is kept, and it is removed with this object. The first write also removes the
/// files that processes no longer running left by our names.
class SymbolicIconFiles {
public:
    /// `folder`, an absolute path, and its parent are created (mode 0700) where missing, and must
    /// keep the private-folder rule (platform/posix/PrivateFolder.h) at every write: whoever could
    /// change either could put an image of theirs in the panel.
    explicit SymbolicIconFiles(QString folder);
    SymbolicIconFiles(const SymbolicIconFiles&) = delete;
    SymbolicIconFiles& operator=(const SymbolicIconFiles&) = delete;
    SymbolicIconFiles(SymbolicIconFiles&&) = delete;
    SymbolicIconFiles& operator=(SymbolicIconFiles&&) = delete;
    ~SymbolicIconFiles();

    /// `$XDG_RUNTIME_DIR/solvane/icons`; without a runtime folder that keeps the private-folder
    /// rule, `icons` in this user's fallback folder in the temporary folder (`solvane-<uid>`), which
    /// the single instance shares.
    [[nodiscard]] static QString defaultFolder();

    /// Makes `svg` the current icon and removes the previous file. The file is written whole under a
    /// hidden name and renamed, without being synced: it lasts no longer than the process. Nothing on success;
    /// otherwise why the file could not be written (or the folders are refused), and the previous icon stays current.
    std::optional<QString> write(const QByteArray& svg);

    /// Removes the current file; afterwards there is no current icon.
    void clear();

    [[nodiscard]] const QString& folder() const { return m_folder; }
    /// The current icon's name as a theme lookup takes it: the file name without `.svg`. Empty
    /// when there is none.
    [[nodiscard]] const QString& iconName() const { return m_iconName; }
    [[nodiscard]] QString currentPath() const;

private:
    QString m_folder;
    QString m_iconName;
    /// Names differ within one run even for images that repeat: a host may have cached the name
    /// while the file was gone.
    quint64 m_serial = 0;
    bool m_swept = false;

    /// Removes what processes that have ended left in `folder` (a descriptor of it).
    void removeLeftovers(int folder);
};

} // namespace solvane::panel
