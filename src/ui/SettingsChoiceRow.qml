// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// A full-width settings row to choose: one of a group (a dot on the trailing side when chosen) or
// any of several (a tick); Space or Enter chooses it, the arrows ask for the group's next row.
pragma ComponentBehavior: Bound

import QtQuick

QuietButton {
    id: root

    /// Whether it is chosen; the owner changes it in answer to `clicked`.
    required property bool checked
    /// One of a group (a radio button) rather than one of several (a check box).
    property bool exclusive: false

    /// Up or Left (-1), Down or Right (+1): the owner moves to that row of the group.
    signal stepRequested(int step)

    readonly property real spacing: 8
    readonly property real markSize: 14

    font.pixelSize: 13
    implicitHeight: 26
    Accessible.role: root.exclusive ? Accessible.RadioButton : Accessible.CheckBox
    Accessible.name: root.text
    Accessible.checkable: true
    Accessible.checked: root.checked

    Keys.onUpPressed: root.stepRequested(-1)
    Keys.onLeftPressed: root.stepRequested(-1)
    Keys.onDownPressed: root.stepRequested(1)
    Keys.onRightPressed: root.stepRequested(1)

    contentItem: Item {
        implicitWidth: title.implicitWidth + root.spacing + root.markSize
        implicitHeight: 26

        Text {
            id: title

            objectName: "title"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            // Elided before the mark: the whole title is in the tooltip.
            width: Math.min(title.implicitWidth, parent.width - root.spacing - root.markSize)
            elide: Text.ElideRight
            text: root.text
            font: root.font
            color: root.palette.windowText
            opacity: root.enabled ? 1 : 0.4
            // The row carries the text for screen readers.
            Accessible.ignored: true
        }

        // The mark's frame: a ring for one of a group, a rounded square for one of several.
        Rectangle {
            objectName: "mark"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: root.markSize
            height: root.markSize
            radius: root.exclusive ? root.markSize / 2 : 3
            color: !root.exclusive && root.checked ? root.palette.windowText : "transparent"
            border.width: 1.5
            // A ring of 1.5 is nowhere wholly covered: the secondary level keeps it above 3 : 1.
            border.color: root.checked ? root.palette.windowText
                                       : Foreground.secondary(root.palette.windowText, root.palette.window)
            opacity: root.enabled ? 1 : 0.4
            Accessible.ignored: true

            Rectangle {
                objectName: "dot"
                visible: root.exclusive && root.checked
                anchors.centerIn: parent
                width: 6
                height: 6
                radius: 3
                color: root.palette.windowText
            }

            // A tick of two strokes, in the window's colour on the filled square.
            Item {
                objectName: "tick"
                visible: !root.exclusive && root.checked
                anchors.fill: parent

                Rectangle {
                    x: 2.6
                    y: 6.6
                    width: 4.2
                    height: 1.6
                    radius: 0.8
                    rotation: 45
                    transformOrigin: Item.Left
                    antialiasing: true
                    color: root.palette.window
                }
                Rectangle {
                    x: 5.2
                    y: 9.4
                    width: 7.4
                    height: 1.6
                    radius: 0.8
                    rotation: -50
                    transformOrigin: Item.Left
                    antialiasing: true
                    color: root.palette.window
                }
            }
        }
    }

    PopoverToolTip {
        objectName: "toolTip"
        shown: root.hovered && title.truncated
        text: root.text
    }
}
