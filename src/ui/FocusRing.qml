// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// Where the keyboard is: a 2-pixel ring in the palette's highlight round its parent, drawn only for
// focus the keyboard brought. One look for every control of the popover.
import QtQuick

Rectangle {
    id: root

    /// Whether to draw it: the control's `visualFocus`, never its plain focus.
    property bool shown: false
    /// How far the ring lies outside the parent's edge, in points: 0 on the edge (the quiet
    /// buttons, which have no frame of their own), more round a shape it must not cover.
    property real outset: 0
    readonly property real thickness: 2

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -root.outset
    visible: root.shown
    color: "transparent"
    border.width: root.thickness
    border.color: Foreground.focus(root.palette.highlight, root.palette.windowText, root.palette.window)
    // Over what the control draws, and never in a screen reader's way.
    z: 10
    Accessible.ignored: true
}
