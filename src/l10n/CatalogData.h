// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

// The shape of the tables that the build writes from the translation files.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace solvane::l10n::catalog {

/// How a language picks a numerus form for a count: the rules Qt's translation files use.
enum class PluralRule : std::uint8_t {
    /// Form 0 for 1, form 1 otherwise (English, German, Spanish).
    oneElseOther,
    /// Form 0 for 0 and 1, form 1 otherwise (French).
    upToOneElseOther,
};

/// One translated text; `forms` holds `formCount` forms, one unless the text is numerus.
struct Entry {
    std::string_view context;
    std::string_view source;
    std::string_view disambiguation;
    std::array<std::string_view, 2> forms;
    std::uint8_t formCount;
};

struct Language {
    std::string_view name;
    PluralRule rule;
    std::span<const Entry> entries;
};

/// Every language the translation files hold, in their order.
[[nodiscard]] std::span<const Language> languages();
/// Their names, in the same order.
[[nodiscard]] std::span<const std::string_view> languageNames();

} // namespace solvane::l10n::catalog
