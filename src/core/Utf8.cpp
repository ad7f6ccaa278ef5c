// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "core/Utf8.h"

namespace solvane::core::utf8 {

// Reads one code point at a time from UTF-8 and sorts out those that should not reach a reader
// raw. The lead byte sets the length, the first bits and the least value allowed, and each later
// byte adds six bits. A failure has length 0, so a caller that steps by length must handle it or
// stand still.
Decoded decodeFirst(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) {
        return {1, lead};
    }
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    // 0xc0 and 0xc1 could only begin overlong forms, so they fall to the last branch with the
    // stray continuation bytes.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1fU;
        least = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0fU;
        least = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07U;
        least = 0x10000;
    } else {
        return {};
    }
    if (text.size() < length) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xc0U) != 0x80U) {
            return {};
        }
        // The bytes e2 82 ac build up as 0x2, 0x82, 0x20ac.
        code = (code << 6U) | (next & 0x3fU);
    }
    // Well-shaped bytes can still be wrong: e0 80 80 gives 0, below the least 0x800, and f4 90 80
    // 80 gives 0x110000.
    if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
        return {};
    }
    return {length, code};
}

bool isHidden(char32_t code)
{
    return code < 0x20 || (code >= 0x7f && code <= 0x9f) || code == 0x061c || code == 0x200e || code == 0x200f
        || (code >= 0x2028 && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069);
}

} // namespace solvane::core::utf8
