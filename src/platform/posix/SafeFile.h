// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/posix/ReplaceFile.h"

#include <string>
#include <string_view>
#include <sys/types.h>

namespace solvane::platform {

/// The one way to rewrite a file of the user's without losing it: find the file a write replaces
/// (resolveLinks), keep what was there under a free name (keepCopy, or setAside for what cannot be
/// read), then replace it whole (replaceFile).

/// As many links as the kernel follows in one path (MAXSYMLINKS): a longer chain fails to open with
/// ELOOP, so no file past it is ever read, and none is replaced.
inline constexpr int kMaxLinkHops = 40;

/// How many names for copies of one file are tried before keeping another copy is refused.
inline constexpr int kMaxCopies = 1000;

/// The file that a write of `path` replaces: where its chain of symbolic links ends, which need not
/// exist yet. A user's link into their own files so stays a link, and what it points to gets the
/// new text. Relative targets are taken from the link's folder, as the kernel does; the path is not
/// normalized, since ".." after a linked folder leaves the folder the link points to.
[[nodiscard]] std::string resolveLinks(std::string path);

/// The n-th name (n from 1) for keeping what was at a file: `base`, `base.2`, `base.3`, …
[[nodiscard]] std::string copyName(const std::string& base, int n);

/// What keepCopy or setAside did.
struct KeptFile {
    enum class Outcome {
        kept,
        /// The system refused: `error`, at `name`.
        failed,
        /// All kMaxCopies names hold something else.
        namesTaken,
    };
    Outcome outcome = Outcome::kept;
    int error = 0; ///< errno, when failed
    std::string name; ///< where it is kept, or where keeping it failed
};

/// Writes `bytes` to the first free copy name of `base` (mode 0600, synced before it returns, so
/// that a crash while the original is replaced still leaves the copy), unless a copy holding the
/// same bytes is found on the way. Never replaces a file: a dangling link is no free name.
[[nodiscard]] KeptFile keepCopy(const std::string& base, std::string_view bytes);

/// Renames whatever is at `path` (a link stays a link) to the first free copy name of `base`,
/// without replacing anything there (renameat2 RENAME_NOREPLACE; a new hard link where the file
/// system cannot do that): for what cannot be read, and so cannot be copied.
[[nodiscard]] KeptFile setAside(const std::string& path, const std::string& base);

/// The permission bits that open(2) gives a new file: 0666 less this process's umask.
[[nodiscard]] mode_t newFileMode();

} // namespace solvane::platform
