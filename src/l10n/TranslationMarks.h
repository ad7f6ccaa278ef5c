// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "l10n/Translator.h"

// The marks that Qt's lupdate finds in plain C++ and copies into the translation files. Defined here
// for code that does not include Qt, where they make a Message; a file that includes Qt must not
// include this one (Translator.h is enough to use a Message).
#ifdef QT_TRANSLATE_NOOP3
#error "l10n/TranslationMarks.h defines the translation marks itself: include it where no Qt header is included"
#endif
// clang-format off
#define QT_TRANSLATE_NOOP3(context, source, disambiguation)                                                      \
    ::solvane::l10n::Message { context, source, disambiguation, false }
#define QT_TRANSLATE_N_NOOP3(context, source, disambiguation)                                                    \
    ::solvane::l10n::Message { context, source, disambiguation, true }
// clang-format on
