// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "cli/Json.h"

#include "core/Utf8.h"

#include <array>
#include <charconv>
#include <cmath>

namespace solvane::cli {

namespace utf8 = core::utf8;

std::string jsonString(std::string_view text)
{
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string quoted = "\"";
    while (!text.empty()) {
        const utf8::Decoded decoded = utf8::decodeFirst(text);
        if (decoded.length == 0) {
            // JSON text is UTF-8 throughout: a byte that is none stands for a character we cannot
            // know, as a decoder would show it.
            quoted += "\\ufffd";
            text.remove_prefix(1);
            continue;
        }
        const char32_t code = decoded.code;
        if (code == U'"') {
            quoted += "\\\"";
        } else if (code == U'\\') {
            quoted += "\\\\";
        } else if (code == U'\n') {
            quoted += "\\n";
        } else if (code == U'\r') {
            quoted += "\\r";
        } else if (code == U'\t') {
            quoted += "\\t";
        } else if (utf8::isHidden(code)) {
            // The same string to a reader, and nothing that drives a terminal showing the line.
            quoted += "\\u";
            for (const unsigned shift : {12U, 8U, 4U, 0U}) {
                quoted += kHex[(code >> shift) & 0xfU];
            }
        } else {
            quoted += text.substr(0, decoded.length);
        }
        text.remove_prefix(decoded.length);
    }
    quoted += '"';
    return quoted;
}

std::string shortestDecimal(double number)
{
    // The shortest digits that read back exactly, in fixed notation: where the shortest of all
    // would take an exponent (1.8e+09, 3.17e-06), its digits written out instead. The longest is
    // the smallest subnormal's: a sign, "0.", 323 zeros and its digit.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::fixed);
    return {buffer.data(), result.ptr};
}

void JsonObject::key(std::string_view name)
{
    if (m_text.size() > 1) {
        m_text += ',';
    }
    m_text += jsonString(name);
    m_text += ':';
}

JsonObject& JsonObject::add(std::string_view name, std::string_view text)
{
    key(name);
    m_text += jsonString(text);
    return *this;
}

JsonObject& JsonObject::add(std::string_view name, std::int64_t number)
{
    key(name);
    m_text += std::to_string(number);
    return *this;
}

JsonObject& JsonObject::add(std::string_view name, double number)
{
    key(name);
    m_text += std::isfinite(number) ? shortestDecimal(number) : "null";
    return *this;
}

JsonObject& JsonObject::add(std::string_view name, std::span<const std::string> texts)
{
    key(name);
    m_text += '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        m_text += (i == 0 ? "" : ",") + jsonString(texts[i]);
    }
    m_text += ']';
    return *this;
}

} // namespace solvane::cli
