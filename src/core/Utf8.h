// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <string_view>

namespace solvane::core::utf8 {

/// A code point read from UTF-8: `length` bytes long; a length of 0 when the bytes are no
/// well-formed UTF-8 (a stray or cut-short byte, an overlong form, a UTF-16 surrogate, or past
/// U+10FFFF).
struct Decoded {
    std::size_t length = 0;
    char32_t code = 0;
};

/// The code point at the start of `text`, which is not empty.
[[nodiscard]] Decoded decodeFirst(std::string_view text);

/// What a terminal acts on rather than shows (C0 and C1 controls, DEL), and what makes the rest of
/// a line read other than it is: the marks that reorder text (embeddings, overrides, isolates, the
/// direction marks) and the line and paragraph separators.
[[nodiscard]] bool isHidden(char32_t code);

} // namespace solvane::core::utf8
