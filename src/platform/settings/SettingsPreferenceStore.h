// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/PreferenceStore.h"

#include <QProcessEnvironment>
#include <QString>

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace solvane::platform {

/// The user's preferences in an INI file read and rendered by QSettings (fallbacks off), normally
/// `$XDG_CONFIG_HOME/solvane/solvane.conf`.
///
/// Reading: only a plain text value that is exactly `true` or `false` (as QSettings writes a bool)
/// counts as a boolean. "yes", "1", "off", other cases, lists, empty values and typed `@Variant`
/// values read as nothing. Values are read even from a file in which Qt reports a format error
/// elsewhere: what Qt could read is what a rewrite would keep.
///
/// Writing: every `setBool` writes the file at once, also when the value did not change. Keys and
/// groups this store does not know are kept. Nothing the user had is lost: unless QSettings would
/// write the file back byte for byte (it drops comments, lines it cannot read, duplicate keys and
/// invalid UTF-8, and it sorts sections and keys), the original bytes are first copied next to it,
/// to `solvane.conf.unreadable` when Qt reports a format error, else to `solvane.conf.orig` (a
/// free name `.2`, `.3`, … when that one holds something else; no new copy when an identical one
/// exists). A file the store has written itself is never copied again.
///
/// The file is replaced atomically (platform/posix/SafeFile.h: what a chain of symbolic links ends
/// at, with its permission bits; a file that may not be written is left alone) while holding
/// QSettings' own lock file. QSettings itself would wait for ever on a lock it cannot remove; here a lock held
/// by another writer is tried again while the injected retry allows (about a second by default),
/// and a lock that waiting cannot free (a folder in its place) is not waited for. A write that
/// cannot be done (lock still held, folder or file unusable, copy impossible) is reported as a
/// warning and in `lastWriteError`; the value is kept for this run, read back by `boolValue`, and
/// written with the next write that succeeds.
///
/// A file larger than `kMaxFileSize` is read as no file: it is renamed aside, to
/// `solvane.conf.too-large` (through a link, the file linked to; the newest only, in place of one
/// set aside before), with a warning, and the defaults are used. Nothing larger is read, copied or
/// written.
class SettingsPreferenceStore final : public core::PreferenceStore {
public:
    /// Settings are a few lines; a larger file is no settings file of ours.
    static constexpr qint64 kMaxFileSize = qint64{64} * 1024;

    /// Asked when the lock file `lockPath` is held by another writer, after `failedTries` tries
    /// (from 1): waits before the next try and answers true, or answers false to give up.
    using LockRetry = std::function<bool(const QString& lockPath, int failedTries)>;

    /// Waits until the lock file is removed, 25 ms at most, and gives up after 40 tries: about a
    /// second in all when the holder never lets go, while another writer of ours holds it for a few
    /// milliseconds.
    static bool waitForRelease(const QString& lockPath, int failedTries);

    /// `filePath` need not exist, nor its folder: both are made by the first write (folders 0700).
    /// Nothing is read or written here.
    explicit SettingsPreferenceStore(QString filePath, LockRetry retry = waitForRelease);

    /// `$XDG_CONFIG_HOME/solvane/solvane.conf` when that variable holds an absolute path, otherwise
    /// under `$HOME/.config` (the account's home folder when HOME is unset or empty).
    [[nodiscard]] static QString defaultFilePath(
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

    /// A value set in this run: a boolean, a text, or none (the key removed).
    using Value = std::variant<std::monostate, bool, QString>;

    [[nodiscard]] std::optional<bool> boolValue(std::string_view key) const override;
    void setBool(std::string_view key, bool value) override;
    /// textValue in UTF-8.
    [[nodiscard]] std::optional<std::string> text(std::string_view key) const override;
    /// Written as setBool writes; a text with commas is written quoted, so that it reads back as
    /// the same text.
    void setText(std::string_view key, std::optional<std::string> value) override;

    /// A plain text value stored under `key` (the application's other settings, such as
    /// "panelGlyph"); nothing when absent or not plain text. A value with commas that QSettings
    /// reads as a list ("Mon,Wed,Fri") is its items joined by commas again.
    [[nodiscard]] std::optional<QString> textValue(std::string_view key) const;

    [[nodiscard]] const QString& filePath() const { return m_filePath; }

    /// The file was changed by someone else: values this run has written are read from it again.
    /// Values not written yet are kept, and go out with the next write.
    void forgetWrittenValues();

    /// Why the last write did not reach the file, in words; empty when it did or before any write.
    [[nodiscard]] const QString& lastWriteError() const { return m_lastWriteError; }

private:
    [[nodiscard]] std::optional<QString> storedText(const QString& name) const;
    /// Writes every unsaved value; an empty text on success, else the reason.
    QString writeUnsaved();
    /// Keeps `value` for this run and writes every unsaved value.
    void store(const QString& name, const Value& value);

    QString m_filePath;
    LockRetry m_retry;
    /// Every value set in this run: what `boolValue` answers for these keys, written or not.
    std::map<QString, Value> m_values;
    /// The values of `m_values` not on disk yet; every write carries them all.
    std::map<QString, Value> m_unsaved;
    QString m_lastWriteError;
};

} // namespace solvane::platform
