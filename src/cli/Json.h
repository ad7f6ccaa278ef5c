// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace solvane::cli {

/// One JSON object written member by member, in the order given.
class JsonObject {
public:
    JsonObject& add(std::string_view name, std::string_view text);
    JsonObject& add(std::string_view name, const char* text) { return add(name, std::string_view(text)); }
    JsonObject& add(std::string_view name, std::int64_t number);
    /// The shortest text that reads back as the same double, in plain digits (never an exponent).
    /// JSON has no token for a value that is not finite: those are written as null.
    JsonObject& add(std::string_view name, double number);
    /// An array of strings.
    JsonObject& add(std::string_view name, std::span<const std::string> texts);

    [[nodiscard]] std::string text() const { return m_text + '}'; }

private:
    void key(std::string_view name);

    std::string m_text = "{";
};

/// `text`, UTF-8, as a JSON string literal, quotes included. Controls and the other hidden code
/// points of utf8::isHidden are escaped as \uXXXX, and a byte that is no UTF-8 becomes U+FFFD, so
/// that the result is valid JSON and safe to show on a terminal.
[[nodiscard]] std::string jsonString(std::string_view text);

/// The shortest decimal text that reads back as exactly `number`, in plain digits with a point
/// before a fraction, never in exponent form: "1800000000", "0.00000317", "-62167219200".
[[nodiscard]] std::string shortestDecimal(double number);

} // namespace solvane::cli
