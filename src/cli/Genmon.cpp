// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "cli/Genmon.h"

namespace solvane::cli {

// Looks at each input byte once, so the `&` of an entity it adds is not escaped again. Text that
// is already escaped would be: `&lt;` becomes `&amp;lt;`.
std::string markupEscaped(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::optional<std::string> genmonCommand(std::string_view program)
{
    // The first test also turns away an empty path.
    if (!program.starts_with('/') || program.find('<') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string quoted = "'";
    for (const char c : program) {
        // Closes the quotes, adds an escaped quote and opens them again: `/a'b` becomes
        // `'/a'\''b'`.
        if (c == '\'') {
            quoted += R"('\'')";
        } else {
            quoted += c;
        }
    }
    return quoted + '\'';
}

} // namespace solvane::cli
