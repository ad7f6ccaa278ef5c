// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// A settings row: the title on the leading side, a small switch on the trailing side.
pragma ComponentBehavior: Bound

import QtQuick

Item {
    id: root

    /// Shown as given, not looked up as a translation key; also the switch's accessible name.
    required property string title
    /// The value the switch shows; the owner changes it in answer to `toggled`.
    required property bool isOn

    /// Shown when the pointer rests on the row, and told to screen readers with the switch.
    property string toolTip

    /// The user flipped the switch; `value` is the state asked for.
    signal toggled(bool value)

    // Size of the small switch, in points.
    readonly property real trackWidth: 26
    readonly property real trackHeight: 15
    readonly property real knobInset: 1.5

    readonly property real spacing: 8

    implicitWidth: title.implicitWidth + root.spacing + control.implicitWidth
    implicitHeight: Math.max(title.implicitHeight, control.implicitHeight)

    Text {
        id: title

        objectName: "title"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        // Elided before the switch: the whole title is in the tooltip.
        width: Math.min(title.implicitWidth, root.width - root.spacing - control.width)
        elide: Text.ElideRight
        text: root.title
        textFormat: Text.PlainText
        color: root.palette.windowText
        font.pixelSize: 13
        // The switch carries the title for screen readers; the text itself is not read twice.
        Accessible.ignored: true
    }

    ButtonBase {
        id: control

        /// The state shown; a click asks for the other one.
        readonly property bool checked: root.isOn

        objectName: "switch"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        Accessible.role: Accessible.CheckBox
        Accessible.name: root.title
        Accessible.description: root.toolTip
        Accessible.checkable: true
        Accessible.checked: control.checked
        implicitWidth: root.trackWidth
        implicitHeight: root.trackHeight
        font.pixelSize: 13

        // The owner decides: report the asked-for state and keep showing the owner's value, so
        // the switch never drifts from it when the owner refuses.
        onClicked: root.toggled(!control.checked)

        // Round the track with a pixel's gap, so that the switch's own shape stays as it is.
        FocusRing {
            shown: control.visualFocus
            outset: 3
            radius: height / 2
        }

        contentItem: Rectangle {
            objectName: "track"
            implicitWidth: root.trackWidth
            implicitHeight: root.trackHeight
            radius: height / 2
            // On is drawn in the window text colour rather than an accent colour; off, light enough
            // for the knob to stand out, dark enough for the track to stand out from the window.
            color: control.checked ? control.palette.windowText
                                   : Foreground.control(control.palette.windowText, control.palette.window)
            opacity: control.enabled ? 1 : 0.4

            Rectangle {
                objectName: "knob"
                readonly property real diameter: parent.height - 2 * root.knobInset
                x: control.checked ? parent.width - width - root.knobInset : root.knobInset
                y: root.knobInset
                width: diameter
                height: diameter
                radius: diameter / 2
                color: control.palette.window
                border.width: 0.5
                border.color: Qt.rgba(0, 0, 0, 0.15)
            }
        }
    }

    HoverHandler {
        id: rowHover
    }

    PopoverToolTip {
        objectName: "toolTip"
        shown: rowHover.hovered && (root.toolTip !== "" || title.truncated)
        text: root.toolTip !== "" ? root.toolTip : root.title
    }
}
