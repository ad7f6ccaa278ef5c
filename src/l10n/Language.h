// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace solvane::l10n {

/// Reads one environment variable: null when it is not set.
using Environment = std::function<const char*(const char* name)>;

/// The languages the user asks for, most wanted first, as GNU programs take them: each entry of
/// LANGUAGE (a list separated by colons), then the first of LC_ALL, LC_MESSAGES and LANG that is set
/// and not empty. Each is a locale name as given ("de_DE.UTF-8@euro"). Unlike gettext, LANGUAGE
/// counts in the "C" locale too, so that `LANGUAGE=de` alone is enough.
[[nodiscard]] std::vector<std::string> requestedLanguages(const Environment& environment);

/// The first of `requested` that `available` ("de", "pt_BR") holds: the name without its codeset and
/// modifier ("pt_BR"), else its language alone ("pt"). Empty for the untranslated (English) texts:
/// when none is available, or when English, "C" or "POSIX" comes first.
[[nodiscard]] std::string chooseLanguage(
    const std::vector<std::string>& requested, std::span<const std::string_view> available);

} // namespace solvane::l10n
