// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// What the panel and the popover measure: the span the panel follows, counting the time left, when
// the day starts, and the ways to the work day and to the spans also shown.
pragma ComponentBehavior: Bound

import QtQuick
// The module's C++ types (the clock's bridge) are not seen from its own files without it.
import Solvane

Item {
    id: root

    required property ClockBridge clock
    /// Which screen this is, a `ClockBridge.Screen` value.
    readonly property int screen: ClockBridge.Measure
    property bool reduceMotion: false

    /// A control asked for another screen, a `ClockBridge.Screen` value.
    signal navigateRequested(int screen)

    // A named pane: moving the focus into it, a screen reader says which screen it is.
    Accessible.role: Accessible.Pane
    Accessible.name: header.title

    /// Refuses a time that is none, with its reason under the field; stores one that is.
    function commitDayStart(text: string) {
        const problem = root.clock.wallTimeProblem(text, false);
        dayStartField.problem = problem;
        if (problem === "")
            root.clock.setDayStart(text);
    }

    implicitWidth: Math.ceil(Math.max(header.implicitWidth, followRow.implicitWidth, leftSwitch.implicitWidth,
        dayStartField.implicitWidth, workDayRow.implicitWidth, alsoShowRow.implicitWidth))
    implicitHeight: Math.ceil(rows.y + rows.implicitHeight)

    NavigationHeader {
        id: header

        objectName: "header"
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Progress")
        destination: ClockBridge.Settings
        reduceMotion: root.reduceMotion
        onNavigateRequested: screen => root.navigateRequested(screen)
    }

    Column {
        id: rows

        anchors.left: parent.left
        anchors.right: parent.right
        y: 36

        Divider {
            width: rows.width
        }

        SettingsRowButton {
            id: followRow

            objectName: "followRow"
            width: rows.width
            height: 32
            reduceMotion: root.reduceMotion
            text: qsTr("Panel follows")
            Accessible.description: followValue.text
            opens: ClockBridge.Follow
            onClicked: root.navigateRequested(followRow.opens)

            Row {
                spacing: 8

                Text {
                    id: followValue

                    objectName: "value"
                    anchors.verticalCenter: parent.verticalCenter
                    text: SpanNames.name(root.clock.follow)
                    font.pixelSize: 13
                    color: Foreground.secondary(root.palette.windowText, root.palette.window)
                    Accessible.ignored: true
                }
                Chevron {
                    anchors.verticalCenter: parent.verticalCenter
                    pointsRight: true
                    size: 10
                    weight: Font.Medium
                    color: Foreground.secondary(root.palette.windowText, root.palette.window)
                }
            }
        }

        Divider {
            width: rows.width
        }

        SettingsSwitch {
            id: leftSwitch

            objectName: "leftSwitch"
            width: rows.width
            height: 32
            title: qsTr("Show time left")
            isOn: root.clock.countsLeft
            toolTip: qsTr("Count the part of the span still to come")
            onToggled: value => root.clock.setCountsLeft(value)
        }

        Divider {
            width: rows.width
        }

        TimeField {
            id: dayStartField

            objectName: "dayStartField"
            width: rows.width
            title: qsTr("Day starts at")
            value: root.clock.dayStart
            onCommitted: text => root.commitDayStart(text)
        }

        Divider {
            width: rows.width
        }

        SettingsRowButton {
            id: workDayRow

            objectName: "workDayRow"
            width: rows.width
            height: 32
            reduceMotion: root.reduceMotion
            text: qsTr("Work day…")
            Accessible.description: workDayValue.text
            opens: ClockBridge.WorkDay
            onClicked: root.navigateRequested(workDayRow.opens)

            Row {
                spacing: 8

                Text {
                    id: workDayValue

                    objectName: "value"
                    anchors.verticalCenter: parent.verticalCenter
                    // The stored form, the one the fields take.
                    text: root.clock.hasWorkDay ? root.clock.workDayStart + "–" + root.clock.workDayEnd
                                                : qsTr("Not set")
                    font.pixelSize: 13
                    color: Foreground.secondary(root.palette.windowText, root.palette.window)
                    Accessible.ignored: true
                }
                Chevron {
                    anchors.verticalCenter: parent.verticalCenter
                    pointsRight: true
                    size: 10
                    weight: Font.Medium
                    color: Foreground.secondary(root.palette.windowText, root.palette.window)
                }
            }
        }

        Divider {
            width: rows.width
        }

        SettingsRowButton {
            id: alsoShowRow

            objectName: "alsoShowRow"
            width: rows.width
            height: 32
            reduceMotion: root.reduceMotion
            text: qsTr("Also show in the popover…")
            opens: ClockBridge.AlsoShow
            onClicked: root.navigateRequested(alsoShowRow.opens)

            Chevron {
                pointsRight: true
                size: 10
                weight: Font.Medium
                color: Foreground.secondary(root.palette.windowText, root.palette.window)
            }
        }
    }
}
