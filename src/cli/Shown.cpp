// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "cli/Shown.h"

#include "cli/Utf8.h"

namespace solvane::cli {

// Walks the input one code point at a time and copies it, doubles it or writes it as hex escapes,
// as utf8::decodeFirst and utf8::isHidden decide.
std::string shown(std::string_view text)
{
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string safe;
    safe.reserve(text.size());
    const auto escape = [&](std::string_view bytes) {
        for (const char c : bytes) {
            // Without the cast, a byte from 0x80 up could be negative where char is signed, and so
            // index outside kHex.
            const auto byte = static_cast<unsigned char>(c);
            safe += "\\x";
            safe += kHex[byte >> 4U];
            safe += kHex[byte & 0xfU];
        }
    };
    while (!text.empty()) {
        const utf8::Decoded decoded = utf8::decodeFirst(text);
        if (decoded.length == 0) {
            // Only one byte is consumed, because the next may begin a valid character: ff 41 gives
            // \xff and then A.
            escape(text.substr(0, 1));
            text.remove_prefix(1);
            continue;
        }
        const std::string_view bytes = text.substr(0, decoded.length);
        if (decoded.code == U'\\') {
            safe += "\\\\";
        } else if (utf8::isHidden(decoded.code)) {
            escape(bytes);
        } else {
            safe += bytes;
        }
        text.remove_prefix(decoded.length);
    }
    return safe;
}

} // namespace solvane::cli
