// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace solvane::platform {

/// Writes all of `text` to `fd`, again after an interruption: 0, or the errno of the failure.
[[nodiscard]] int writeAll(int fd, std::string_view text);

/// Replaces the file at `target` by one holding `text`, with permission bits `mode`: written to a
/// hidden temporary file beside it (created 0600 by mkostemp, so no one else reads it half
/// written), synced, then renamed over it, so that a reader sees the old file or the whole new
/// one, also after a crash. A failure removes the temporary file again and returns the system's
/// description of the error; the old file stays as it was. `target` is replaced itself, not
/// followed: a caller that writes through a link resolves it first.
[[nodiscard]] std::optional<std::string> replaceFile(const std::string& target, std::string_view text, mode_t mode);

/// As replaceFile, with the failure's errno (0 on success) for callers that say in their own words
/// what failed and why.
[[nodiscard]] int replaceFileError(const std::string& target, std::string_view text, mode_t mode);

} // namespace solvane::platform
