// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The desktop notifications of the followed span: some minutes before it ends, at chosen shares of
// it, and at the start of the work day (only with one). Each stored at once when valid.
pragma ComponentBehavior: Bound

import QtQuick
// The module's C++ types (the clock's bridge) are not seen from its own files without it.
import Solvane

Item {
    id: root

    required property ClockBridge clock
    /// Which screen this is, a `ClockBridge.Screen` value.
    readonly property int screen: ClockBridge.Notifications
    property bool reduceMotion: false

    /// A control asked for another screen, a `ClockBridge.Screen` value.
    signal navigateRequested(int screen)

    // A named pane: moving the focus into it, a screen reader says which screen it is.
    Accessible.role: Accessible.Pane
    Accessible.name: header.title

    /// Refuses minutes that are none, with the reason under the field; stores the ones that are.
    function commitBeforeEnd(text: string) {
        const problem = root.clock.beforeEndProblem(text);
        beforeEndField.problem = problem;
        if (problem === "")
            root.clock.setNotifyBeforeEnd(text);
    }

    function notifiesAt(percent: int): bool {
        const chosen = root.clock.notifyAt;
        for (let i = 0; i < chosen.length; ++i) {
            if (chosen[i] === percent)
                return true;
        }
        return false;
    }

    implicitWidth: Math.ceil(Math.max(header.implicitWidth, beforeEndField.implicitWidth, startSwitch.implicitWidth))
    implicitHeight: Math.ceil(column.y + column.implicitHeight)

    NavigationHeader {
        id: header

        objectName: "header"
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Notifications")
        destination: ClockBridge.Settings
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
            id: beforeEndField

            objectName: "beforeEndField"
            width: column.width
            title: qsTr("Minutes before the end")
            value: root.clock.notifyBeforeEnd
            placeholder: qsTr("None")
            note: qsTr("Empty for none")
            onCommitted: text => root.commitBeforeEnd(text)
        }

        Divider {
            width: column.width
        }

        ScreenText {
            objectName: "milestonesTitle"
            width: column.width
            topPadding: 6
            bottomPadding: 6
            text: qsTr("When this share is gone")
            font.pixelSize: 13
            Accessible.ignored: true
        }

        // The common shares, each a toggle, in the look of the work day's days.
        Row {
            id: milestoneRow

            objectName: "milestoneRow"
            readonly property int count: root.clock.commonMilestones.length
            readonly property real toggleWidth: Math.floor((column.width - (milestoneRow.count - 1) * milestoneRow.spacing)
                / milestoneRow.count)

            spacing: 4

            Repeater {
                model: root.clock.commonMilestones

                delegate: ButtonBase {
                    id: toggle

                    required property int modelData
                    readonly property bool checked: root.notifiesAt(toggle.modelData)

                    objectName: "milestone" + toggle.modelData
                    width: milestoneRow.toggleWidth
                    height: 26
                    text: root.clock.percentBefore + toggle.modelData + root.clock.percentAfter
                    font.pixelSize: 11
                    Accessible.role: Accessible.CheckBox
                    //: A toggle of the notifications: %1 is a percentage, as "50%".
                    Accessible.name: qsTr("When %1 is gone").arg(toggle.text)
                    Accessible.checkable: true
                    Accessible.checked: toggle.checked
                    onClicked: root.clock.setNotifyAt(toggle.modelData, !toggle.checked)

                    background: Rectangle {
                        radius: 5
                        color: toggle.checked ? toggle.palette.windowText : "transparent"
                        border.width: 1
                        border.color: toggle.checked ? toggle.palette.windowText
                            : Foreground.control(toggle.palette.windowText, toggle.palette.window)
                        opacity: toggle.pressed ? 0.8 : 1
                    }
                    FocusRing {
                        shown: toggle.visualFocus
                        radius: 5
                    }
                    contentItem: Text {
                        text: toggle.text
                        font: toggle.font
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        color: toggle.checked ? toggle.palette.window : toggle.palette.windowText
                        Accessible.ignored: true
                    }
                }
            }
        }

        ScreenText {
            objectName: "otherMilestones"
            width: column.width
            visible: root.clock.otherMilestones !== ""
            topPadding: 4
            //: %1 lists the percentages chosen in solvane.conf that have no toggle, as "10, 33".
            text: qsTr("Also at %1, as solvane.conf says").arg(root.clock.otherMilestones)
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

        SettingsSwitch {
            id: startSwitch

            objectName: "startSwitch"
            width: column.width
            height: 32
            enabled: root.clock.hasWorkDay
            title: qsTr("When the work day starts")
            // Said by screen readers with the switch: why it cannot be turned on.
            toolTip: root.clock.hasWorkDay ? "" : startNote.text
            isOn: root.clock.notifyAtStart && root.clock.hasWorkDay
            onToggled: value => root.clock.setNotifyAtStart(value)
        }

        ScreenText {
            id: startNote

            objectName: "startNote"
            width: column.width
            visible: !root.clock.hasWorkDay
            text: qsTr("Needs a work day: set one under Progress.")
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: Foreground.secondary(root.palette.windowText, root.palette.window)
            // Told with the switch, as its description.
            Accessible.ignored: true
        }
    }
}
