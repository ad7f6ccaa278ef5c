// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The popover's first screen: the title with the settings button, the followed span's percentage,
// its strip of cells with their scale or labels, the time left, and a row for each further span.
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
    /// The rows of the further spans, as the popover makes room for them: each row's height, and
    /// the space between the time left and the first row.
    property int rowHeight: 24
    property int rowsGap: 10
    /// The band at the bottom that the rows take; 0 without any.
    readonly property int rowsHeight: root.clock.alsoShown.length === 0 ? 0
        : root.rowsGap + root.clock.alsoShown.length * root.rowHeight

    /// The span's words after the number: "of today", "of this week left".
    readonly property string captionText: {
        if (root.clock.off)
            //: Under the percentage in place of "of today", on a day the work day does not run.
            return qsTr("off");
        const left = root.clock.countLeft;
        switch (root.clock.spanKind) {
        case ClockBridge.SpanWorkDay:
            return left ? qsTr("of the work day left") : qsTr("of the work day");
        case ClockBridge.SpanWeek:
            return left ? qsTr("of this week left") : qsTr("of this week");
        case ClockBridge.SpanMonth:
            return left ? qsTr("of this month left") : qsTr("of this month");
        case ClockBridge.SpanYear:
            return left ? qsTr("of this year left") : qsTr("of this year");
        default:
            return left ? qsTr("of today left") : qsTr("of today");
        }
    }

    /// What a screen reader says for the number: "42 percent of this week elapsed".
    readonly property string spokenPercentage: root.clock.spokenPercentage

    /// A control asked for another screen, a `ClockBridge.Screen` value.
    signal navigateRequested(int screen)

    /// Gives the percentage the keyboard, as the popover opens, so that a screen reader reads the
    /// day's state at once; Tab then goes on to the settings button.
    function focusPercentage() {
        percentageRow.forceActiveFocus();
    }

    implicitWidth: 256
    implicitHeight: scale.y + scale.height + 12 + remaining.height + root.rowsHeight

    // ---- Title and settings button ----
    Item {
        id: header

        objectName: "header"
        anchors.left: parent.left
        anchors.right: parent.right
        height: 20

        ScreenText {
            objectName: "title"
            heading: true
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
            opens: ClockBridge.Settings
            onClicked: root.navigateRequested(settingsButton.opens)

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
        // Static text, which takes focus, for the focus that the popover's opening gives it;
        // Tab passes it by.
        activeFocusOnTab: false
        Accessible.role: Accessible.StaticText
        Accessible.name: root.spokenPercentage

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
        text: root.captionText
        color: Foreground.secondary(root.palette.windowText, root.palette.window)
        font.pixelSize: 13
    }

    HourStrip {
        id: hourStrip

        objectName: "hourStrip"
        anchors.left: parent.left
        anchors.right: parent.right
        y: caption.y + caption.height + 22
        height: 21
        fraction: root.clock.cellFraction
        cellCount: root.clock.cellCount
        remaining: root.clock.countLeft
    }

    // ---- Scale under the strip's two ends ----
    Item {
        id: scale

        objectName: "scale"
        anchors.left: parent.left
        anchors.right: parent.right
        y: hourStrip.y + hourStrip.height + 6
        height: Math.ceil(startLabel.implicitHeight)

        // A label under each cell where the span names its cells (a week's days, a year's months).
        CellLabels {
            objectName: "cellLabels"
            anchors.left: parent.left
            anchors.right: parent.right
            visible: root.clock.cellLabels.length > 0
            cells: hourStrip
            labels: root.clock.cellLabels
            narrowLabels: root.clock.narrowCellLabels
            color: Foreground.secondary(root.palette.windowText, root.palette.window)
            font.pixelSize: 11
        }

        ScreenText {
            id: startLabel

            objectName: "scaleStart"
            anchors.left: parent.left
            visible: root.clock.cellLabels.length === 0
            text: root.clock.scaleStart
            color: Foreground.secondary(root.palette.windowText, root.palette.window)
            font.pixelSize: 11
        }

        ScreenText {
            objectName: "scaleEnd"
            anchors.right: parent.right
            visible: root.clock.cellLabels.length === 0
            text: root.clock.scaleEnd
            color: Foreground.secondary(root.palette.windowText, root.palette.window)
            font.pixelSize: 11
        }
    }

    ScreenText {
        id: remaining

        objectName: "remaining"
        // On the bottom edge above the rows, and never closer than 12 to the scale when the
        // screen is short.
        y: Math.max(scale.y + scale.height + 12, root.height - root.rowsHeight - remaining.height)
        width: Math.ceil(remaining.implicitWidth)
        height: Math.ceil(remaining.implicitHeight)
        text: root.clock.remainingText
        textFormat: Text.PlainText
        color: Foreground.secondary(root.palette.windowText, root.palette.window)
        font.pixelSize: 12
    }

    // ---- The further spans, one row each ----
    Column {
        objectName: "alsoShown"
        anchors.left: parent.left
        anchors.right: parent.right
        y: remaining.y + remaining.height + root.rowsGap
        visible: root.rowsHeight > 0

        Repeater {
            model: root.clock.alsoShown

            AlsoShownRow {
                width: root.width
                height: root.rowHeight
                clock: root.clock
            }
        }
    }
}
