// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// One further span under the progress screen's main content: its name, a thin bar, the counted
// percentage and the time left, read by screen readers as one element.
import QtQuick
import Solvane

Item {
    id: root

    required property ClockBridge clock
    /// One of the bridge's `alsoShown` maps.
    required property var modelData

    readonly property string spanName: {
        switch (root.modelData.kind) {
        case ClockBridge.SpanWorkDay:
            return qsTr("Work day");
        case ClockBridge.SpanWeek:
            return qsTr("This week");
        case ClockBridge.SpanMonth:
            return qsTr("This month");
        case ClockBridge.SpanYear:
            return qsTr("This year");
        default:
            return qsTr("Today");
        }
    }

    objectName: "alsoShownRow"
    implicitWidth: 256
    implicitHeight: 24
    // A paragraph: Qt Quick offers the focus to static text, which Tab never gives it.
    Accessible.role: Accessible.Paragraph
    Accessible.name: root.modelData.off
        //: A row under the percentage on a day the work day does not run: %1 is the span's name
        //: ("Work day"), %2 when the next one starts ("next work day in 2d 15h").
        ? qsTr("%1, off, %2").arg(root.spanName).arg(root.modelData.remainingText)
        : root.clock.countLeft
        //: A row under the percentage: %1 is the span's name ("This week"), %2 a number of percent,
        //: %3 the time left ("4d 3h left").
        ? qsTr("%1, %2 percent left, %3").arg(root.spanName).arg(root.modelData.percentageDigits).arg(root.modelData.remainingText)
        : qsTr("%1, %2 percent elapsed, %3").arg(root.spanName).arg(root.modelData.percentageDigits).arg(root.modelData.remainingText)

    Text {
        id: name

        objectName: "name"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 78
        elide: Text.ElideRight
        text: root.spanName
        color: root.palette.windowText
        font.pixelSize: 12
        Accessible.ignored: true
    }

    // The track, and the counted part in full ink over it.
    Rectangle {
        id: bar

        objectName: "bar"
        anchors.left: name.right
        anchors.leftMargin: 4
        anchors.right: percentage.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        height: 4
        radius: 2
        color: Foreground.control(root.palette.windowText, root.palette.window)

        Rectangle {
            objectName: "barFill"
            height: parent.height
            radius: parent.radius
            width: Math.round(parent.width * Math.max(0, Math.min(1, root.modelData.fraction)))
            visible: width > 0
            color: root.palette.windowText
        }
    }

    Text {
        id: percentage

        objectName: "percentage"
        anchors.right: remaining.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 38
        horizontalAlignment: Text.AlignRight
        text: root.modelData.off
            //: In place of a row's percentage on a day the work day does not run. Keep it short.
            ? qsTr("off")
            : root.clock.percentBefore + root.modelData.percentageDigits + root.clock.percentAfter
        color: root.palette.windowText
        font.pixelSize: 12
        Accessible.ignored: true
    }

    Text {
        id: remaining

        objectName: "remaining"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        // Room for "12d 23h"; a longer wait ("next work day in 2d 15h") takes what it needs.
        width: Math.max(52, Math.ceil(remaining.implicitWidth))
        horizontalAlignment: Text.AlignRight
        text: root.modelData.shortRemainingText
        textFormat: Text.PlainText
        color: Foreground.secondary(root.palette.windowText, root.palette.window)
        font.pixelSize: 12
        Accessible.ignored: true
    }
}
