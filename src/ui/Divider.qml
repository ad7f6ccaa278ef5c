// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// A thin horizontal separator line across its column.
import QtQuick

Rectangle {
    id: root

    implicitHeight: 1
    color: Foreground.separator(root.palette.windowText)
    Accessible.ignored: true
}
