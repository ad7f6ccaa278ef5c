#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace solvane::platform {

/// The whole of a regular file of at most `maxBytes` bytes, for code that has no Qt.
///
/// Opened without blocking and checked with fstat(2) on the open descriptor, so that a FIFO, a
/// socket or a device in the file's place (directly or through a symbolic link) is refused at
/// once instead of waiting for a writer or yielding bytes without end. Read to its end rather
/// than trusting the size fstat(2) gives: files under /proc say 0. On failure `error`, if given,
/// gets a one-line reason in English ("not a regular file", "larger than 4096 bytes", or the
/// system's description of errno), and errno says why: the system's error (ENOENT for no file),
/// EINVAL for a file that is not regular, EFBIG for one past the cap.
std::optional<std::string> readRegularFileBytes(const char* path, std::size_t maxBytes, std::string* error = nullptr);

} // namespace solvane::platform
