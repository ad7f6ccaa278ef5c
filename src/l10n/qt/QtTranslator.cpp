// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "l10n/qt/QtTranslator.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <limits>

namespace solvane::l10n {

QString QtTranslator::translated(const Message& message, std::int64_t count)
{
    // Qt counts in int; the day's counts are far below its limit. %Ln is written in the default
    // locale's digits, %n in ASCII ones.
    const int n
        = message.numerus ? static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max())) : -1;
    return QCoreApplication::translate(message.context, message.source, message.disambiguation, n);
}

std::string QtTranslator::translate(const Message& message, std::int64_t count) const
{
    return translated(message, count).toStdString();
}

std::string QtTranslator::number(std::int64_t value) const
{
    return QLocale().toString(static_cast<qlonglong>(value)).toStdString();
}

} // namespace solvane::l10n
