// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// A small tooltip shown after the pointer has rested on its parent for a moment: centred under the
// parent, or above it where the window ends first, and kept 4 from the window's edges.
pragma ComponentBehavior: Bound

import QtQuick

Item {
    id: root

    /// The pointer is over the parent; the tip appears once it has rested there.
    property bool shown: false
    property string text
    property font font
    font.pixelSize: 11

    // The desktop's usual resting time before a tooltip, in milliseconds.
    readonly property int restingTime: 700
    readonly property real padding: 5
    /// Least distance from the window's edges.
    readonly property real margins: 4
    /// Between the parent's edge and the tip.
    readonly property real gap: 4

    readonly property bool opened: root.shown && rest.elapsed
    visible: root.opened

    // Drawn in the window's own layer, over every later sibling of the parent, as a popup is.
    Rectangle {
        id: tip

        readonly property Item overlay: root.Window.contentItem
        readonly property Item anchorItem: root.parent

        parent: root.opened && tip.overlay ? tip.overlay : root
        visible: root.opened
        z: 1000
        width: label.implicitWidth + 2 * root.padding
        height: label.implicitHeight + 2 * root.padding
        radius: 4
        color: root.palette.toolTipBase
        border.width: 1
        border.color: Foreground.separator(root.palette.toolTipText)
        Accessible.role: Accessible.ToolTip
        Accessible.name: root.text
        // In the tree only while it shows: a closed tip is no element of the screen.
        Accessible.ignored: !root.opened

        // Worked out each time the tip opens: it never stays open while its parent moves.
        readonly property point below: root.opened && tip.anchorItem && tip.parent === tip.overlay
            ? tip.anchorItem.mapToItem(tip.overlay, (tip.anchorItem.width - tip.width) / 2,
                  tip.anchorItem.height + root.gap)
            : Qt.point(0, 0)
        readonly property real aboveY: tip.below.y - tip.anchorItem.height - 2 * root.gap - tip.height
        readonly property real layerWidth: tip.overlay ? tip.overlay.width : 0
        readonly property real layerHeight: tip.overlay ? tip.overlay.height : 0

        x: Math.max(root.margins, Math.min(tip.below.x, tip.layerWidth - tip.width - root.margins))
        y: tip.below.y + tip.height <= tip.layerHeight - root.margins || tip.aboveY < root.margins
            ? Math.max(root.margins, Math.min(tip.below.y, tip.layerHeight - tip.height - root.margins))
            : tip.aboveY

        Text {
            id: label

            x: root.padding
            y: root.padding
            text: root.text
            font: root.font
            color: root.palette.toolTipText
            Accessible.ignored: true
        }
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
