// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The popover's About screen: the application's icon, name, version and a short note.
pragma ComponentBehavior: Bound

import QtQuick
// The module's C++ types (the clock's bridge) are not seen from its own files without it.
import Solvane

Item {
    id: root

    required property ClockBridge clock
    /// Which screen this is, a `ClockBridge.Screen` value.
    readonly property int screen: ClockBridge.About
    property bool reduceMotion: false
    /// The application's icon; empty when it has none, which leaves a neutral tile in its place.
    property url iconSource
    /// The application's version as the build gives it; empty when it gives none.
    property string version: Qt.application.version

    /// A control asked for another screen, a `ClockBridge.Screen` value.
    signal navigateRequested(int screen)

    // A named pane: moving the focus into it, a screen reader says which screen it is.
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("About Solvane")

    readonly property real topBarHeight: 24
    readonly property real iconSize: 64
    readonly property string shownVersion: root.version !== "" ? root.version : "1.0"
    // The three spacers take equal shares of the height the rest leaves, each at least its minimum;
    // a share of each is set outright because the layout would otherwise split the free height by
    // the spacers' minimums.
    readonly property real spacerShare: Math.max(0, (root.height - root.topBarHeight - root.iconSize - 10 - nameText.height - 4
        - versionLine.height - note.height) / 3)

    // Tops before rounding; each part's top and bottom are rounded, so all of it sits on whole pixels.
    readonly property real upperTop: root.topBarHeight
    readonly property real iconTop: root.upperTop + Math.max(12, root.spacerShare)
    readonly property real nameTop: root.iconTop + root.iconSize + 10
    readonly property real versionTop: root.nameTop + nameText.height + 4
    readonly property real middleTop: root.versionTop + versionLine.height
    readonly property real noteTop: root.middleTop + Math.max(16, root.spacerShare)
    readonly property real lowerTop: root.noteTop + note.height

    // The left edge, rounded, of a part `width` wide centred across the screen.
    function centredX(width: real): real {
        return Math.round((root.width - width) / 2);
    }

    // The whole-pixel width of a part `width` wide centred across the screen.
    function centredWidth(width: real): real {
        return Math.round((root.width - width) / 2 + width) - root.centredX(width);
    }

    implicitWidth: Math.ceil(Math.max(nameText.implicitWidth, versionLine.implicitWidth, note.implicitWidth, root.iconSize))
    implicitHeight: root.topBarHeight + 12 + root.iconSize + 10 + nameText.height + 4 + versionLine.height + 16 + note.height

    Item {
        objectName: "topBar"
        anchors.left: parent.left
        anchors.right: parent.right
        height: root.topBarHeight

        QuietButton {
            id: backButton

            objectName: "backButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            reduceMotion: root.reduceMotion
            text: qsTr("Back")
            Accessible.name: backButton.text
            font.pixelSize: 12
            onClicked: root.navigateRequested(ClockBridge.Settings)

            contentItem: Row {
                // The arms reach past the chevron's box by about a pixel, and the text has its own
                // bearing: 6 leaves the gap between their ink that the eye reads as a space.
                spacing: 6

                Chevron {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 12
                    color: backButton.palette.windowText
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: backButton.text
                    font: backButton.font
                    color: backButton.palette.windowText
                    Accessible.ignored: true
                }
            }
        }
    }

    // The three spacers share the free height; the icon, name and version sit between the top bar
    // and the note.
    Item {
        objectName: "upperSpacer"
        y: Math.round(root.upperTop)
        height: Math.round(root.iconTop) - Math.round(root.upperTop)
    }

    Item {
        objectName: "icon"
        x: root.centredX(root.iconSize)
        y: Math.round(root.iconTop)
        width: root.centredWidth(root.iconSize)
        height: Math.round(root.iconTop + root.iconSize) - Math.round(root.iconTop)
        Accessible.ignored: true

        Image {
            id: iconImage

            anchors.fill: parent
            source: root.iconSource
            // Asked for at the screen's density, so the icon is drawn sharp.
            sourceSize.width: Math.ceil(root.iconSize * Screen.devicePixelRatio)
            sourceSize.height: Math.ceil(root.iconSize * Screen.devicePixelRatio)
            fillMode: Image.Stretch
            smooth: true
            mipmap: true
            // Asked of the provider each time the screen is made: the screen is seldom shown, and a
            // cached copy would outlive the views for the life of the process.
            cache: false
        }

        // No icon to show: a plain tile keeps the layout and says nothing wrong.
        Rectangle {
            objectName: "iconPlaceholder"
            anchors.fill: parent
            visible: iconImage.status !== Image.Ready
            radius: 14
            color: Foreground.separator(root.palette.windowText)
        }
    }

    ScreenText {
        id: nameText

        objectName: "name"
        heading: true
        x: root.centredX(Math.ceil(nameText.implicitWidth))
        y: Math.round(root.nameTop)
        width: root.centredWidth(Math.ceil(nameText.implicitWidth))
        // Whole pixels, rounded up, so no line is clipped.
        height: Math.ceil(nameText.implicitHeight)
        text: qsTr("Solvane")
        color: root.palette.windowText
        font.pixelSize: 15
        font.weight: Font.Medium
    }

    ScreenText {
        id: versionLine

        objectName: "version"
        x: root.centredX(Math.ceil(versionLine.implicitWidth))
        y: Math.round(root.versionTop)
        width: root.centredWidth(Math.ceil(versionLine.implicitWidth))
        // Whole pixels, rounded up, so no line is clipped.
        height: Math.ceil(versionLine.implicitHeight)
        text: qsTr("Version %1").arg(root.shownVersion)
        color: Foreground.secondary(root.palette.windowText, root.palette.window)
        font.pixelSize: 12
    }

    Item {
        objectName: "middleSpacer"
        y: Math.round(root.middleTop)
        height: Math.round(root.noteTop) - Math.round(root.middleTop)
    }

    ScreenText {
        id: note

        objectName: "note"
        x: root.centredX(Math.ceil(note.implicitWidth))
        y: Math.round(root.noteTop)
        width: root.centredWidth(Math.ceil(note.implicitWidth))
        // Whole pixels, rounded up, so no line is clipped.
        height: Math.ceil(note.implicitHeight)
        text: qsTr("Solvane.\nThat’s it.")
        horizontalAlignment: Text.AlignHCenter
        color: Foreground.secondary(root.palette.windowText, root.palette.window)
        font.pixelSize: 13
    }

    Item {
        objectName: "lowerSpacer"
        // Takes whatever rounding leaves, so the column always ends on the bottom edge.
        y: Math.round(root.lowerTop)
        height: Math.max(0, root.height - Math.round(root.lowerTop))
    }
}
