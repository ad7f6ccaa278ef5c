// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Instant.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace solvane::platform {

/// The moments notified already, kept in a small file of the user's state folder so that a moment
/// is told once, also across a restart: `<state folder>/told-moments`, one line a moment (when it
/// was, in POSIX seconds, and its id), under a first line that names the format.
///
/// The folder is made 0700 and must keep the private-folder rule (platform/posix/PrivateFolder.h);
/// the file is replaced whole (platform/posix/ReplaceFile.h), 0600. A file that is missing,
/// damaged, larger than kMaxBytes, not a regular file, not this user's or of another format is
/// not trusted at all: the memory starts empty and the next write replaces it.
///
/// Moments are kept for kKeptFor: a moment that passed longer ago is never told again anyway
/// (it is stale), and the days kept cover a clock set back by as much.
class ToldMoments {
public:
    static constexpr std::string_view kFileName = "told-moments";
    static constexpr std::string_view kHeader = "solvane told moments 1";
    static constexpr std::size_t kMaxBytes = std::size_t{64} * 1024;
    /// Two days, in seconds.
    static constexpr core::Seconds kKeptFor = 2 * 86'400.0;
    /// More than the moments of two days of a hundred milestones each, with room for other spans;
    /// the most recent are kept beyond it. Keeps the file within kMaxBytes.
    static constexpr std::size_t kMaxEntries = 600;

    /// `folder`: the state folder (stateFolder()); empty: remembered for this run only.
    explicit ToldMoments(std::string folder);

    /// Whether the moment `id` has been told. The file is read at the first question.
    [[nodiscard]] bool contains(const std::string& id) const;

    /// Remembers the moment `id`, which came at `at`, and writes the file again without the moments
    /// kept long enough by `now`. Nothing when written; else why not (the memory still holds it for
    /// this run).
    std::optional<std::string> add(const std::string& id, core::Instant at, core::Instant now);

    /// Why the file was not trusted when it was read, for the one line that says so; nothing when
    /// it was, or when there was none.
    [[nodiscard]] const std::optional<std::string>& distrusted() const;

    /// The file's text for `moments` (id → instant), and back; nothing for a text that is not one.
    [[nodiscard]] static std::string format(const std::map<std::string, core::Instant>& moments);
    [[nodiscard]] static std::optional<std::map<std::string, core::Instant>> parse(std::string_view text);

    /// `$XDG_STATE_HOME/solvane` where XDG_STATE_HOME is an absolute path, else
    /// `$HOME/.local/state/solvane`; empty without either.
    [[nodiscard]] static std::string stateFolder(const char* xdgStateHome, const char* home);

private:
    void load() const;

    std::string m_folder;
    mutable bool m_loaded = false;
    mutable std::map<std::string, core::Instant> m_moments;
    mutable std::optional<std::string> m_distrusted;
};

} // namespace solvane::platform
