#include "cli/Json.h"

#include <array>
#include <charconv>
#include <cmath>

namespace solvane::cli {

std::string jsonString(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (byte < 0x20 || byte == 0x7f) {
                constexpr std::string_view kHex = "0123456789abcdef";
                quoted += "\\u00";
                quoted += kHex[byte >> 4U];
                quoted += kHex[byte & 0xfU];
            } else {
                quoted += c;
            }
        }
    }
    quoted += '"';
    return quoted;
}

std::string shortestDecimal(double number)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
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

} // namespace solvane::cli
