// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The one span the panel follows, today to this year; while the work day has no hours, why the
// panel follows today and the way to set them.
pragma ComponentBehavior: Bound

import QtQuick
// The module's C++ types (the clock's bridge) are not seen from its own files without it.
import Solvane

Item {
    id: root

    required property ClockBridge clock
    /// Which screen this is, a `ClockBridge.Screen` value.
    readonly property int screen: ClockBridge.Follow
    property bool reduceMotion: false

    /// A control asked for another screen, a `ClockBridge.Screen` value.
    signal navigateRequested(int screen)

    // A named pane: moving the focus into it, a screen reader says which screen it is.
    Accessible.role: Accessible.Pane
    Accessible.name: header.title

    /// Chooses the span `step` rows away from the row at `index`, as the arrows of a group of
    /// radio buttons do, and moves the keyboard there.
    function step(index: int, step: int) {
        const kinds = SpanNames.kinds;
        const next = (index + step + kinds.length) % kinds.length;
        root.clock.setFollow(kinds[next]);
        const row = choices.itemAt(next);
        if (row)
            row.forceActiveFocus();
    }

    implicitWidth: Math.ceil(Math.max(header.implicitWidth, column.implicitWidth))
    implicitHeight: Math.ceil(column.y + column.implicitHeight)

    NavigationHeader {
        id: header

        objectName: "header"
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Panel follows")
        destination: ClockBridge.Measure
        reduceMotion: root.reduceMotion
        onNavigateRequested: screen => root.navigateRequested(screen)
    }

    Column {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        y: 36

        Divider {
            width: column.width
        }

        Repeater {
            id: choices

            model: SpanNames.kinds

            delegate: SettingsChoiceRow {
                required property int modelData
                required property int index

                objectName: "choice" + index
                width: column.width
                exclusive: true
                reduceMotion: root.reduceMotion
                text: SpanNames.name(modelData)
                checked: root.clock.follow === modelData
                onClicked: root.clock.setFollow(modelData)
                onStepRequested: step => root.step(index, step)
            }
        }

        Item {
            width: column.width
            height: 8
            visible: root.clock.followsDayInstead
        }

        ScreenText {
            objectName: "followsDayNote"
            width: column.width
            visible: root.clock.followsDayInstead
            text: qsTr("The panel follows today: the work day has no hours yet. Set the work day’s hours to follow it.")
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: Foreground.secondary(root.palette.windowText, root.palette.window)
        }

        Item {
            width: column.width
            height: 4
            visible: root.clock.followsDayInstead
        }

        ButtonBase {
            id: setHoursLink

            objectName: "setHoursLink"
            visible: root.clock.followsDayInstead
            width: Math.min(Math.ceil(setHoursLink.implicitWidth), column.width)
            height: Math.ceil(setHoursText.implicitHeight)
            text: qsTr("Set the Work Day’s Hours…")
            font.pixelSize: 11
            opens: ClockBridge.WorkDay
            onClicked: root.navigateRequested(setHoursLink.opens)

            contentItem: Text {
                id: setHoursText

                text: setHoursLink.text
                Accessible.ignored: true
                font.pixelSize: setHoursLink.font.pixelSize
                font.underline: setHoursLink.hovered
                color: setHoursLink.palette.link
                wrapMode: Text.Wrap
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            // Off the text's ink: the link has no frame to put it on.
            FocusRing {
                shown: setHoursLink.visualFocus
                outset: 2
                radius: 3
            }
        }
    }
}
