// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// A full-width quiet button row of the settings screen: the title on the leading side and the
// row's children (a chevron, a shortcut's text) on the trailing side, all of it clickable.
pragma ComponentBehavior: Bound

import QtQuick

QuietButton {
    id: root

    default property alias trailing: trailingSlot.data

    font.pixelSize: 13
    Accessible.name: root.text

    contentItem: Item {
        Text {
            id: title

            objectName: "title"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            // Elided before the trailing children: the whole title is in the tooltip.
            width: Math.min(title.implicitWidth, parent.width - trailingSlot.width - (trailingSlot.width > 0 ? 8 : 0))
            elide: Text.ElideRight
            text: root.text
            font: root.font
            color: root.palette.windowText
            // The button carries the text for screen readers.
            Accessible.ignored: true
        }
    }

    // Beside the label rather than in it: the label is built late, and the slot must exist when
    // the row's children arrive.
    Item {
        id: trailingSlot

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: trailingSlot.childrenRect.width
        height: trailingSlot.childrenRect.height
    }

    PopoverToolTip {
        objectName: "toolTip"
        shown: root.hovered && title.truncated
        text: root.text
    }
}
