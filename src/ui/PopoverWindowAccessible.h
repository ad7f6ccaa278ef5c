// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QQuickWindow;

namespace solvane::ui {

/// Gives `window` the accessible node of a Qt Quick window whose description is `description`
/// rather than its title: Qt 6.4's own node answers every text with the title, so a screen reader
/// hears the window's name twice. The name stays the title; role, states, children and focus are
/// as Qt Quick's own node gives them.
///
/// Call it before the window's node is first asked for (before the window is shown): the node made
/// then is kept for the window's lifetime. Later calls change the description and tell screen
/// readers of the change. Main thread only.
void setAccessibleDescription(QQuickWindow& window, const QString& description);

} // namespace solvane::ui
