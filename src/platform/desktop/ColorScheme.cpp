// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/desktop/ColorScheme.h"

#include <QRegularExpression>

namespace solvane::platform {

bool isDarkGtkThemeName(const QString& name)
{
    // GTK's own convention is a "-dark" variant; some themes write "_dark" or "Dark" after a dash.
    static const QRegularExpression dark(
        QStringLiteral(R"((^|[-_ ])dark($|[-_ :.]))"), QRegularExpression::CaseInsensitiveOption);
    return dark.match(name).hasMatch();
}

} // namespace solvane::platform
