// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The spans the popover shows as rows besides the one the panel follows: any of them, up to the
// popover's room; once it is full the others wait, with a note that says so.
pragma ComponentBehavior: Bound

import QtQuick
// The module's C++ types (the clock's bridge) are not seen from its own files without it.
import Solvane

Item {
    id: root

    required property ClockBridge clock
    /// Which screen this is, a `ClockBridge.Screen` value.
    readonly property int screen: ClockBridge.AlsoShow
    property bool reduceMotion: false

    /// A control asked for another screen, a `ClockBridge.Screen` value.
    signal navigateRequested(int screen)

    // A named pane: moving the focus into it, a screen reader says which screen it is.
    Accessible.role: Accessible.Pane
    Accessible.name: header.title

    readonly property bool full: root.clock.alsoShownKinds.length >= root.clock.maxAlsoShown

    function isShown(kind: int): bool {
        const shown = root.clock.alsoShownKinds;
        for (let i = 0; i < shown.length; ++i) {
            if (shown[i] === kind)
                return true;
        }
        return false;
    }

    /// Moves the keyboard to the next row `step` away that takes it; the arrows do not check.
    function step(index: int, step: int) {
        const count = choices.count;
        for (let i = 1; i < count; ++i) {
            const row = choices.itemAt((index + step * i + count * i) % count);
            if (row && row.enabled) {
                row.forceActiveFocus();
                return;
            }
        }
    }

    implicitWidth: Math.ceil(Math.max(header.implicitWidth, column.implicitWidth))
    implicitHeight: Math.ceil(column.y + column.implicitHeight)

    NavigationHeader {
        id: header

        objectName: "header"
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Also show")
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
                id: choice

                required property int modelData
                required property int index

                objectName: "choice" + choice.index
                width: column.width
                reduceMotion: root.reduceMotion
                text: SpanNames.name(choice.modelData)
                checked: root.isShown(choice.modelData)
                enabled: choice.checked || !root.full
                onClicked: root.clock.setAlsoShown(choice.modelData, !choice.checked)
                onStepRequested: step => root.step(choice.index, step)
            }
        }

        Item {
            width: column.width
            height: 8
        }

        ScreenText {
            objectName: "note"
            width: column.width
            text: root.full ? qsTr("The popover has room for %1. Uncheck one to choose another.").arg(root.clock.maxAlsoShown)
                            : qsTr("Shown under the progress, in the order checked, up to %1.").arg(root.clock.maxAlsoShown)
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: Foreground.secondary(root.palette.windowText, root.palette.window)
        }
    }
}
