// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "l10n/qt/Translations.h"

#include "l10n/Catalog.h"

#include <QCoreApplication>
#include <QTranslator>

#include <array>

namespace solvane::l10n {
namespace {

// Qt writes a shortcut's key names ("Ctrl+Q", as the settings screen's Quit row shows it) through
// translations of its own under this context, which are not installed with it: ours carry the few
// the popover shows, so that German reads "Strg+Q" as the desktop's own menus do.
[[maybe_unused]] constexpr std::array kKeyNames{
    QT_TRANSLATE_NOOP("QShortcut", "Ctrl"),
    QT_TRANSLATE_NOOP("QShortcut", "Shift"),
    QT_TRANSLATE_NOOP("QShortcut", "Alt"),
};

} // namespace

std::unique_ptr<QTranslator> loadTranslations(const QString& language)
{
    auto translator = std::make_unique<QTranslator>();
    // Built in by qt_add_translations under this prefix, one file a language.
    if (language.isEmpty() || !translator->load(QStringLiteral(":/i18n/solvane_%1.qm").arg(language))) {
        return nullptr;
    }
    return translator;
}

QString installTranslations(const Environment& environment)
{
    // The command line's catalog is compiled from the same files: the languages are the same.
    QString language = QString::fromStdString(chooseLanguage(requestedLanguages(environment), Catalog::languages()));
    auto translator = loadTranslations(language);
    if (!translator || QCoreApplication::instance() == nullptr) {
        return {};
    }
    // Owned by the application, which outlives every text it translates.
    translator->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(translator.release());
    return language;
}

} // namespace solvane::l10n
