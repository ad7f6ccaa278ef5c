// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "l10n/Translator.h"

#include <QString>

namespace solvane::l10n {

/// The texts through the translators installed in the application (installTranslations), the
/// numbers in the default locale's digits (the user's, unless QLocale::setDefault chose another):
/// the panel's side of what the command line takes from its catalog. Holds nothing itself, so the
/// application and the popover's module, each with its own copy of this code, translate alike.
class QtTranslator final : public Translator {
public:
    [[nodiscard]] std::string translate(const Message& message, std::int64_t count = -1) const override;
    [[nodiscard]] std::string number(std::int64_t value) const override;

    [[nodiscard]] static QString translated(const Message& message, std::int64_t count = -1);
};

} // namespace solvane::l10n
