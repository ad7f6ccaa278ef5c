// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// A text of a popover screen that screen readers read out as it is shown.
import QtQuick

Text {
    id: root

    Accessible.role: Accessible.StaticText
    Accessible.name: root.text
}
