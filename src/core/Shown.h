// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace solvane::core {

/// Outside input echoed in a message (the command line's errors, the settings file's warnings), so
/// that it can neither drive the terminal nor pass for other text: every byte of a hidden code point
/// (utf8::isHidden), and every byte that is no UTF-8, is written as \xNN, and a backslash is doubled
/// so that the escapes read back one way only.
///
/// A message repeats only the start of a long text: past `limit` bytes of `text` (never inside a
/// code point) the rest is left out and "…" marks the cut.
[[nodiscard]] std::string shown(std::string_view text, std::size_t limit = 256);

} // namespace solvane::core
