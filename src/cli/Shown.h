// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace solvane::cli {

/// Outside input echoed in a message, so that it can neither drive the terminal nor pass for other
/// text: every byte of a hidden code point, and every byte that is no UTF-8, is written as \xNN,
/// and a backslash is doubled so that the escapes read back one way only.
[[nodiscard]] std::string shown(std::string_view text);

} // namespace solvane::cli
