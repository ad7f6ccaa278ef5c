// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "core/Shown.h"

#include "core/Utf8.h"

namespace solvane::core {

// Walks the text one decoded code point at a time and, for each, escapes its bytes, doubles it or
// copies it through. The limit counts bytes read, not bytes written, so the result can be longer
// than it: 256 hidden one-byte code points become 1024 bytes.
std::string shown(std::string_view text, std::size_t limit)
{
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string safe;
    // At most four bytes out for each byte in, and the mark of the cut.
    safe.reserve((text.size() < limit ? text.size() : limit) + 16);
    const auto escape = [&](std::string_view bytes) {
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            safe += "\\x";
            safe += kHex[byte >> 4U];
            safe += kHex[byte & 0xfU];
        }
    };
    std::size_t taken = 0;
    while (!text.empty()) {
        const utf8::Decoded decoded = utf8::decodeFirst(text);
        // A decoded length of 0 means the bytes are not UTF-8; taking one byte then keeps the loop
        // moving and retries at the next.
        const std::size_t length = decoded.length == 0 ? 1 : decoded.length;
        if (taken + length > limit) {
            safe += "…";
            break;
        }
        const std::string_view bytes = text.substr(0, length);
        if (decoded.length == 0 || utf8::isHidden(decoded.code)) {
            escape(bytes);
        } else if (decoded.code == U'\\') {
            safe += "\\\\";
        } else {
            safe += bytes;
        }
        taken += length;
        text.remove_prefix(length);
    }
    return safe;
}

} // namespace solvane::core
