// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace solvane::l10n {

/// A text to translate, as Qt's translation files key it: the context, the English source text and
/// the disambiguation. `numerus` texts have one form per plural class of the language.
struct Message {
    const char* context;
    const char* source;
    const char* disambiguation;
    bool numerus;
};

/// Looks texts up in one language, and writes numbers in its digits.
class Translator {
public:
    Translator() = default;
    Translator(const Translator&) = default;
    Translator& operator=(const Translator&) = default;
    virtual ~Translator() = default;

    /// `message` in this language (its source when there is no translation); for a numerus
    /// message, the form for `count`, with `%n` and `%Ln` replaced by it.
    [[nodiscard]] virtual std::string translate(const Message& message, std::int64_t count = -1) const = 0;
    /// `value` in this language's digits, without grouping.
    [[nodiscard]] virtual std::string number(std::int64_t value) const = 0;
};

/// `pattern` with `%1`…`%9` replaced by `values` (one pass: a value's own `%1` stays as it is); a
/// placeholder without a value stays too.
[[nodiscard]] std::string withArguments(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace solvane::l10n
