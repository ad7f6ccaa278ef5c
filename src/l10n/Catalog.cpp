// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "l10n/Catalog.h"

#include "l10n/CatalogData.h"

#include <algorithm>

namespace solvane::l10n {
namespace {

// Looks texts up in compiled translation tables and fills counts into them. A Catalog holds one
// pointer to a language's table, null for the untranslated texts; the static functions choose it,
// and translate then finds the entry, picks its plural form and replaces the count marks. A text
// without an entry falls back to its source.
std::size_t formFor(catalog::PluralRule rule, std::int64_t count)
{
    switch (rule) {
    case catalog::PluralRule::oneElseOther:
        return count == 1 ? 0 : 1;
    case catalog::PluralRule::upToOneElseOther:
        return count == 0 || count == 1 ? 0 : 1;
    }
    return 1;
}

/// `text` with every `%n` and `%Ln` replaced by `count`.
std::string withCount(std::string_view text, std::int64_t count)
{
    const std::string digits = std::to_string(count);
    std::string result;
    result.reserve(text.size() + digits.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The index moves past the letters and the loop's own step past the percent sign. Any
        // other percent sign is copied as it stands, and a last one is harmless because substr at
        // the end gives an empty view.
        if (text[i] == '%') {
            const std::string_view rest = text.substr(i + 1);
            if (rest.starts_with('n')) {
                result += digits;
                i += 1;
                continue;
            }
            if (rest.starts_with("Ln")) {
                result += digits;
                i += 2;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

} // namespace

std::span<const std::string_view> Catalog::languages()
{
    return catalog::languageNames();
}

Catalog Catalog::forLanguage(std::string_view language)
{
    const auto all = catalog::languages();
    const auto found
        = std::find_if(all.begin(), all.end(), [&](const catalog::Language& entry) { return entry.name == language; });
    // The name must match in full. The pointer goes to the table's own element, not to a copy, so
    // the tables must outlive the Catalog.
    return found == all.end() ? Catalog() : Catalog(&*found);
}

Catalog Catalog::forEnvironment(const Environment& environment)
{
    return forLanguage(chooseLanguage(requestedLanguages(environment), languages()));
}

std::string_view Catalog::language() const noexcept
{
    return m_language != nullptr ? m_language->name : std::string_view{};
}

std::string Catalog::translate(const Message& message, std::int64_t count) const
{
    std::string_view text = message.source;
    if (m_language != nullptr) {
        // A null disambiguation counts as empty, since a string_view must not be built from a null
        // pointer.
        const std::string_view disambiguation = message.disambiguation != nullptr ? message.disambiguation : "";
        const auto& entries = m_language->entries;
        const auto found = std::find_if(entries.begin(), entries.end(), [&](const catalog::Entry& entry) {
            return entry.source == message.source && entry.context == message.context
                && entry.disambiguation == disambiguation;
        });
        if (found != entries.end()) {
            const std::size_t form = message.numerus ? formFor(m_language->rule, count) : 0;
            // Limits the form to the last one present: form 1 of an entry with a single form reads
            // form 0. This relies on formCount being at least 1.
            text = found->forms.at(std::min<std::size_t>(form, found->formCount - 1U));
        }
    }
    // Counts are filled in even when no translation was found, so a numerus source text still
    // shows its number; other texts keep their percent marks.
    return message.numerus ? withCount(text, count) : std::string(text);
}

std::string Catalog::number(std::int64_t value) const
{
    return std::to_string(value);
}

} // namespace solvane::l10n
