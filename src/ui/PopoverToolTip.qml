// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// A small tooltip shown after the pointer has rested on its parent for a moment.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

T.ToolTip {
    id: root

    /// The pointer is over the parent; the tip appears once it has rested there.
    property bool shown: false

    // The desktop's usual resting time before a tooltip, in milliseconds.
    readonly property int restingTime: 700

    visible: root.shown && rest.elapsed
    x: (parent ? parent.width - root.width : 0) / 2
    y: parent ? parent.height + 4 : 0
    padding: 5
    margins: 4
    font.pixelSize: 11
    closePolicy: T.Popup.NoAutoClose

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    contentItem: Text {
        text: root.text
        font: root.font
        color: root.palette.toolTipText
    }

    background: Rectangle {
        radius: 4
        color: root.palette.toolTipBase
        border.width: 1
        border.color: Foreground.separator(root.palette.toolTipText)
    }

    Timer {
        id: rest

        property bool elapsed: false

        interval: root.restingTime
        running: root.shown
        onTriggered: rest.elapsed = true
        onRunningChanged: if (!rest.running && !root.shown) rest.elapsed = false
    }
}
