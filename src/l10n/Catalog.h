// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "l10n/Language.h"
#include "l10n/Translator.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace solvane::l10n {

namespace catalog {
struct Language;
}

/// The command line's translations, compiled from the translation files into the program: the same
/// texts Qt's translator gives the panel, without Qt. Digits are ASCII in every language (the C
/// library's number formats have no other digits to give).
class Catalog final : public Translator {
public:
    /// The untranslated texts.
    Catalog() = default;

    /// The languages there are translations for, such as "de".
    [[nodiscard]] static std::span<const std::string_view> languages();
    /// `language`'s translations, or the untranslated texts when there are none for it.
    [[nodiscard]] static Catalog forLanguage(std::string_view language);
    /// The translations the user's environment asks for (see requestedLanguages).
    [[nodiscard]] static Catalog forEnvironment(const Environment& environment);

    /// Empty for the untranslated texts.
    [[nodiscard]] std::string_view language() const noexcept;

    [[nodiscard]] std::string translate(const Message& message, std::int64_t count = -1) const override;
    [[nodiscard]] std::string number(std::int64_t value) const override;

private:
    explicit Catalog(const catalog::Language* language) : m_language(language) { }

    const catalog::Language* m_language = nullptr;
};

} // namespace solvane::l10n
