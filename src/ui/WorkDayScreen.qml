// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The work day: its start and end (an end before the start is on the next day), the days it runs
// in the locale's week, and the way to clear it. Stored only as a whole and only when valid.
pragma ComponentBehavior: Bound

import QtQuick
// The module's C++ types (the clock's bridge) are not seen from its own files without it.
import Solvane

Item {
    id: root

    required property ClockBridge clock
    /// Which screen this is, a `ClockBridge.Screen` value.
    readonly property int screen: ClockBridge.WorkDay
    property bool reduceMotion: false

    /// A control asked for another screen, a `ClockBridge.Screen` value.
    signal navigateRequested(int screen)

    // A named pane: moving the focus into it, a screen reader says which screen it is.
    Accessible.role: Accessible.Pane
    Accessible.name: header.title

    // What the user has entered and not had refused: stored once it makes a whole work day. Without
    // one stored, the days start as Monday to Friday.
    property string startText: root.clock.workDayStart
    property string endText: root.clock.workDayEnd
    property int days: root.clock.hasWorkDay ? root.clock.workDayDays : 0x1f
    readonly property string daysProblem: root.clock.daysProblem(root.days)

    function commitStart(text: string) {
        startField.problem = root.clock.wallTimeProblem(text, false);
        if (startField.problem === "") {
            root.startText = text;
            root.store();
        }
    }

    function commitEnd(text: string) {
        endField.problem = root.clock.wallTimeProblem(text, true);
        if (endField.problem === "") {
            root.endText = text;
            root.store();
        }
    }

    function toggleDay(bit: int) {
        root.days = root.days ^ (1 << bit);
        root.store();
    }

    // Each part waits for the others: a start alone, or hours without a day, are not a work day.
    function store() {
        if (root.startText === "" || root.endText === "")
            return;
        if (root.clock.wallTimeProblem(root.startText, false) !== "")
            return;
        endField.problem = root.clock.workDayProblem(root.startText, root.endText, 0x7f);
        if (endField.problem === "" && root.daysProblem === "")
            root.clock.setWorkDay(root.startText, root.endText, root.days);
    }

    implicitWidth: Math.ceil(Math.max(header.implicitWidth, startField.implicitWidth, endField.implicitWidth,
        dayRow.implicitWidth, clearRow.implicitWidth))
    implicitHeight: Math.ceil(column.y + column.implicitHeight)

    Connections {
        target: root.clock

        // What is stored is what the fields show from then on.
        function onProgressSettingsChanged() {
            root.startText = root.clock.workDayStart;
            root.endText = root.clock.workDayEnd;
            if (root.clock.hasWorkDay)
                root.days = root.clock.workDayDays;
        }
    }

    NavigationHeader {
        id: header

        objectName: "header"
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Work day")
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

        TimeField {
            id: startField

            objectName: "startField"
            width: column.width
            title: qsTr("Starts at")
            value: root.clock.workDayStart
            placeholder: "09:00"
            onCommitted: text => root.commitStart(text)
        }

        TimeField {
            id: endField

            objectName: "endField"
            width: column.width
            title: qsTr("Ends at")
            value: root.clock.workDayEnd
            placeholder: "17:00"
            note: root.clock.wrapsPastMidnight(root.startText, root.endText) ? qsTr("Ends the next day, past midnight")
                                                                          : ""
            onCommitted: text => root.commitEnd(text)
        }

        Divider {
            width: column.width
        }

        Item {
            width: column.width
            height: 8
        }

        // The days in the locale's week, each named as short as the locale names it.
        Row {
            id: dayRow

            objectName: "dayRow"
            readonly property real dayWidth: Math.floor((column.width - 6 * dayRow.spacing) / 7)

            spacing: 4

            Repeater {
                model: root.clock.weekdayOrder

                delegate: ButtonBase {
                    id: dayToggle

                    required property int modelData
                    required property int index
                    readonly property bool checked: (root.days & (1 << dayToggle.modelData)) !== 0

                    objectName: "day" + dayToggle.modelData
                    width: dayRow.dayWidth
                    height: 26
                    text: root.clock.weekdayShortNames[dayToggle.index]
                    font.pixelSize: 11
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: root.clock.weekdayNames[dayToggle.index]
                    Accessible.checkable: true
                    Accessible.checked: dayToggle.checked
                    onClicked: root.toggleDay(dayToggle.modelData)

                    background: Rectangle {
                        radius: 5
                        color: dayToggle.checked ? dayToggle.palette.windowText : "transparent"
                        border.width: 1
                        border.color: dayToggle.checked ? dayToggle.palette.windowText
                            : Foreground.control(dayToggle.palette.windowText, dayToggle.palette.window)
                        opacity: dayToggle.pressed ? 0.8 : 1
                    }
                    FocusRing {
                        shown: dayToggle.visualFocus
                        radius: 5
                    }

                    contentItem: Text {
                        text: dayToggle.text
                        font: dayToggle.font
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        color: dayToggle.checked ? dayToggle.palette.window : dayToggle.palette.windowText
                        Accessible.ignored: true
                    }
                }
            }
        }

        ScreenText {
            objectName: "daysProblem"
            width: column.width
            visible: root.daysProblem !== ""
            topPadding: 4
            text: root.daysProblem
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignRight
            font.pixelSize: 11
            color: Foreground.problem(root.palette.window)
        }

        ScreenText {
            objectName: "notSetNote"
            width: column.width
            visible: !root.clock.hasWorkDay
            topPadding: 6
            text: qsTr("No work day yet: enter its start and end to set it.")
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: Foreground.secondary(root.palette.windowText, root.palette.window)
        }

        Item {
            width: column.width
            height: 8
        }

        Divider {
            width: column.width
        }

        SettingsRowButton {
            id: clearRow

            objectName: "clearRow"
            width: column.width
            height: 32
            enabled: root.clock.hasWorkDay
            opacity: clearRow.enabled ? 1 : 0.4
            reduceMotion: root.reduceMotion
            text: qsTr("Clear the Work Day")
            onClicked: root.clock.clearWorkDay()
        }
    }
}
