// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "l10n/Language.h"

#include <QString>

#include <memory>

class QTranslator;

namespace solvane::l10n {

/// The translations built into the program for `language` ("de"), or null when there are none.
[[nodiscard]] std::unique_ptr<QTranslator> loadTranslations(const QString& language);

/// Installs in the application the translations the user's environment asks for (see
/// requestedLanguages), for the QML texts and the C++ ones alike. Call it once, before any QML
/// engine exists, so that the popover's texts are translated from their first showing. Returns the
/// language chosen, empty for the untranslated texts (and without an application).
QString installTranslations(const Environment& environment);

} // namespace solvane::l10n
