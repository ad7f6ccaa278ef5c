// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "l10n/Language.h"

#include <algorithm>

namespace solvane::l10n {
namespace {

/// "de_DE.UTF-8@euro" → "de_DE"; "de-DE" (as some desktops write it) → "de_DE".
std::string localeName(std::string_view name)
{
    // With neither character present, the search gives npos and substr keeps the whole name. A
    // name that starts with one, such as ".UTF-8", becomes empty.
    name = name.substr(0, name.find_first_of(".@"));
    std::string normal(name);
    std::replace(normal.begin(), normal.end(), '-', '_');
    return normal;
}

bool isEnglish(const std::string& name)
{
    // Expects a name already through localeName, so "C.UTF-8" arrives as "C" and "en-GB" as
    // "en_GB".
    return name == "C" || name == "POSIX" || name == "en" || name.starts_with("en_");
}

} // namespace

std::vector<std::string> requestedLanguages(const Environment& environment)
{
    std::vector<std::string> requested;
    if (const char* list = environment("LANGUAGE")) {
        std::string_view rest = list;
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            // Skips the empty entries that stray colons leave: "de::fr" gives "de", then "fr".
            if (const auto entry = rest.substr(0, colon); !entry.empty()) {
                requested.emplace_back(entry);
            }
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = environment(name); value != nullptr && *value != '\0') {
            requested.emplace_back(value);
            break;
        }
    }
    return requested;
}

std::string chooseLanguage(const std::vector<std::string>& requested, std::span<const std::string_view> available)
{
    const auto has
        = [&](std::string_view name) { return std::find(available.begin(), available.end(), name) != available.end(); };
    for (const std::string& entry : requested) {
        std::string name = localeName(entry);
        if (name.empty()) {
            continue;
        }
        // Ends the search rather than skipping the entry: "en_GB:de" must give the source texts,
        // not German.
        if (isEnglish(name)) {
            return {};
        }
        if (has(name)) {
            return name;
        }
        // Tried before the next entry, so "de_AT" then "fr" picks an available "de" over "fr".
        // Without an underscore this repeats the lookup above, with the same result.
        if (std::string language = name.substr(0, name.find('_')); has(language)) {
            return language;
        }
    }
    return {};
}

} // namespace solvane::l10n
