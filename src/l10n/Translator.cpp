// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "l10n/Translator.h"

#include <cstddef>
#include <iterator>

namespace solvane::l10n {

// Builds the result byte by byte, copying the pattern and splicing in values where placeholders
// name them.
std::string withArguments(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // One digit only: "%10" with the first value "5" gives "50".
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < values.size()) {
                text += *std::next(values.begin(), static_cast<std::ptrdiff_t>(index));
                // Steps onto the digit; the loop's own increment then passes it, so it is not
                // copied too.
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

} // namespace solvane::l10n
