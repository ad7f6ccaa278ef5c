// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "l10n/qt/Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>
#include <string>

namespace solvane::test {

/// The translations of `language` installed and `locale` the default, for the scope of one case.
class InLocale {
public:
    InLocale(const QString& language, const QString& locale)
        : m_translator(solvane::l10n::loadTranslations(language)), m_before(QLocale())
    {
        if (m_translator) {
            QCoreApplication::installTranslator(m_translator.get());
        }
        QLocale::setDefault(QLocale(locale));
    }
    InLocale(const InLocale&) = delete;
    InLocale& operator=(const InLocale&) = delete;
    ~InLocale() { QLocale::setDefault(m_before); }

    [[nodiscard]] bool translated() const { return m_translator != nullptr; }

private:
    std::unique_ptr<QTranslator> m_translator;
    QLocale m_before;
};

/// A text of the core or the l10n layer as Qt's.
inline QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace solvane::test
