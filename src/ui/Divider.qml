// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// A thin horizontal separator line across its column.
import QtQuick
import QtQuick.Layouts

Rectangle {
    id: root

    Layout.fillWidth: true
    implicitHeight: 1
    Layout.preferredHeight: 1
    color: Foreground.separator(root.palette.windowText)
    Accessible.ignored: true
}
