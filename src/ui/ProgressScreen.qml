// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The popover's first screen: the title with the settings button, the day's percentage, the hour
// strip with its scale, and the time left.
pragma ComponentBehavior: Bound

import QtQuick
// The module's C++ types (the clock's bridge) are not seen from its own files without it.
import Solvane

// Stacked by hand, top to bottom; every edge falls on a whole pixel so text and strip stay sharp.
Item {
    id: root

    required property ClockBridge clock
    /// Which screen this is, a `ClockBridge.Screen` value.
    readonly property int screen: ClockBridge.Progress
    property bool reduceMotion: false

    /// A control asked for another screen, a `ClockBridge.Screen` value.
    signal navigateRequested(int screen)

    implicitWidth: 256
    implicitHeight: scale.y + scale.height + 12 + remaining.height

    // ---- Title and settings button ----
    Item {
        id: header

        objectName: "header"
        anchors.left: parent.left
        anchors.right: parent.right
        height: 20

        ScreenText {
            objectName: "title"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Solvane")
            color: root.palette.windowText
            font.pixelSize: 13
            font.weight: Font.Medium
        }

        // 24 high in the 20-high row, centred: it reaches 2 beyond the row at each edge.
        QuietButton {
            id: settingsButton

            objectName: "settingsButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            reduceMotion: root.reduceMotion
            Accessible.name: qsTr("Settings")
            onClicked: root.navigateRequested(ClockBridge.Settings)

            contentItem: Item {
                GearSymbol {
                    objectName: "gear"
                    anchors.centerIn: parent
                    size: 14
                    color: settingsButton.palette.windowText
                }
            }

            PopoverToolTip {
                shown: settingsButton.hovered
                text: qsTr("Settings")
            }
        }
    }

    // ---- The percentage, one element for screen readers ----
    Item {
        id: percentageRow

        objectName: "percentageRow"
        anchors.left: parent.left
        anchors.right: parent.right
        y: header.height + 14
        height: 76
        Accessible.role: Accessible.StaticText
        Accessible.name: root.clock.off ? qsTr("Off today")
            : root.clock.workDay ? qsTr("%1 percent of the work day elapsed").arg(root.clock.percentageDigits)
            : qsTr("%1 percent of today elapsed").arg(root.clock.percentageDigits)

        // Anchored rather than laid out: the sign follows the number's width on every frame of
        // its ease, not a frame behind it.
        // Before the number where the language writes the sign first.
        Text {
            id: signBefore

            objectName: "percentSignBefore"
            anchors.left: parent.left
            anchors.baseline: number.baseline
            text: root.clock.percentBefore
            visible: text !== ""
            color: root.palette.windowText
            font.pixelSize: 34
            font.weight: Font.Light
            Accessible.ignored: true
        }

        RollingNumber {
            id: number

            objectName: "number"
            anchors.left: signBefore.visible ? signBefore.right : parent.left
            anchors.verticalCenter: parent.verticalCenter
            value: root.clock.percentage
            zeroDigit: root.clock.zeroDigit
            animated: !root.reduceMotion
            color: root.palette.windowText
            font.pixelSize: 64
            font.weight: Font.Light
            Accessible.ignored: true
        }

        Text {
            objectName: "percentSign"
            anchors.left: number.right
            anchors.leftMargin: 1
            anchors.baseline: number.baseline
            // The language's sign with its spacing (" %" in French and German).
            text: root.clock.percentAfter
            color: root.palette.windowText
            font.pixelSize: 34
            font.weight: Font.Light
            Accessible.ignored: true
        }
    }

    ScreenText {
        id: caption

        objectName: "caption"
        y: percentageRow.y + percentageRow.height
        width: Math.ceil(caption.implicitWidth)
        height: Math.ceil(caption.implicitHeight)
        text: root.clock.off
            //: Under the percentage in place of "of today", on a day the work day does not run.
            ? qsTr("off")
            : root.clock.workDay ? qsTr("of the work day") : qsTr("of today")
        color: Foreground.secondary(root.palette.windowText)
        font.pixelSize: 13
    }

    HourStrip {
        id: hourStrip

        objectName: "hourStrip"
        anchors.left: parent.left
        anchors.right: parent.right
        y: caption.y + caption.height + 22
        height: 21
        fraction: root.clock.fraction
        cellCount: root.clock.hourCount
    }

    // ---- Scale under the strip's two ends ----
    Item {
        id: scale

        objectName: "scale"
        anchors.left: parent.left
        anchors.right: parent.right
        y: hourStrip.y + hourStrip.height + 6
        height: Math.ceil(startLabel.implicitHeight)

        ScreenText {
            id: startLabel

            objectName: "scaleStart"
            anchors.left: parent.left
            text: root.clock.scaleStart
            color: Foreground.secondary(root.palette.windowText)
            font.pixelSize: 11
        }

        ScreenText {
            objectName: "scaleEnd"
            anchors.right: parent.right
            text: root.clock.scaleEnd
            color: Foreground.secondary(root.palette.windowText)
            font.pixelSize: 11
        }
    }

    // Takes the height left over, so the time left sits on the bottom edge.
    Item {
        objectName: "bottomSpacer"
        y: scale.y + scale.height
        height: remaining.y - (scale.y + scale.height)
    }

    ScreenText {
        id: remaining

        objectName: "remaining"
        // On the bottom edge, and never closer than 12 to the scale when the screen is short.
        y: Math.max(scale.y + scale.height + 12, root.height - remaining.height)
        width: Math.ceil(remaining.implicitWidth)
        height: Math.ceil(remaining.implicitHeight)
        text: root.clock.remainingText
        textFormat: Text.PlainText
        color: Foreground.secondary(root.palette.windowText)
        font.pixelSize: 12
    }
}
