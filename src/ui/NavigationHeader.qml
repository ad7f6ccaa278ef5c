// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The header row of a popover screen: a back button to `destination`, then the screen's title.
pragma ComponentBehavior: Bound

import QtQuick

Item {
    id: root

    /// Shown as given, not looked up as a translation key.
    required property string title
    /// The screen the back button leads to, a `ClockBridge.Screen` value.
    required property int destination
    property bool reduceMotion: false

    /// The back button was clicked; the popover navigates to `screen`.
    signal navigateRequested(int screen)

    readonly property real spacing: 12

    // The row takes the width it is given; button and title keep to the leading edge.
    implicitWidth: backButton.width + root.spacing + title.implicitWidth
    implicitHeight: 24

    QuietButton {
        id: backButton

        objectName: "backButton"
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 24
        reduceMotion: root.reduceMotion
        Accessible.name: qsTr("Back")
        onClicked: root.navigateRequested(root.destination)

        contentItem: Item {
            Chevron {
                objectName: "chevron"
                anchors.centerIn: parent
                size: 13
                color: backButton.palette.windowText
            }
        }
    }

    Text {
        id: title

        objectName: "title"
        anchors.left: backButton.right
        anchors.leftMargin: root.spacing
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        textFormat: Text.PlainText
        color: root.palette.windowText
        font.pixelSize: 13
        font.weight: Font.Medium
        // The screen's title, not a control: a heading, never focused (Qt Quick offers the focus
        // to static text).
        Accessible.role: Accessible.Heading
        Accessible.name: root.title
    }
}
