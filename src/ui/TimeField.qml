// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// A settings row with a 24-hour HH:MM field: the title on the leading side, the field on the
// trailing side, and under them the reason an entry was refused, or else a note.
pragma ComponentBehavior: Bound

import QtQuick

Item {
    id: root

    /// Shown as given; also the field's accessible name.
    required property string title
    /// The value stored: the field shows it again whenever it changes.
    required property string value

    /// Why the entry was refused, shown under the row and told with the field; empty for none.
    property string problem
    /// Shown under the row when there is no problem (e.g. that the time is on the next day).
    property string note
    /// What the field shows while empty.
    property string placeholder: "00:00"
    /// The text in the field, entered or not.
    readonly property alias entered: input.text
    readonly property alias fieldActive: input.activeFocus
    /// Focus that the keyboard brought to the field; a click into it shows the caret only.
    readonly property bool visualFocus: input.activeFocus && !root.pointerFocus

    // The field took its focus from a press of the pointer; cleared when it loses the focus.
    property bool pointerFocus: false

    /// Enter, Return or leaving the field with a changed text: the owner checks `text`, stores it
    /// or sets `problem`.
    signal committed(string text)

    readonly property real spacing: 8
    readonly property real fieldWidth: 58
    readonly property real fieldHeight: 22
    readonly property string message: root.problem !== "" ? root.problem : root.note

    implicitWidth: title.implicitWidth + root.spacing + root.fieldWidth
    implicitHeight: 30 + (root.message !== "" ? messageText.implicitHeight + 2 : 0)

    onValueChanged: {
        input.text = root.value;
        root.problem = "";
    }
    Component.onCompleted: input.text = root.value

    Text {
        id: title

        objectName: "title"
        anchors.left: parent.left
        anchors.verticalCenter: field.verticalCenter
        width: Math.min(title.implicitWidth, root.width - root.spacing - root.fieldWidth)
        elide: Text.ElideRight
        text: root.title
        textFormat: Text.PlainText
        color: root.palette.windowText
        font.pixelSize: 13
        // The field carries the title for screen readers.
        Accessible.ignored: true
    }

    Rectangle {
        id: field

        objectName: "field"
        anchors.right: parent.right
        y: (30 - root.fieldHeight) / 2
        width: root.fieldWidth
        height: root.fieldHeight
        radius: 4
        color: "transparent"
        border.width: input.activeFocus ? 2 : 1
        border.color: root.problem !== "" ? Foreground.problem(root.palette.window)
            : input.activeFocus ? root.palette.windowText
                                : Foreground.control(root.palette.windowText, root.palette.window)

        FocusRing {
            shown: root.visualFocus
            outset: 3
            radius: field.radius + 3
        }

        TextInput {
            id: input

            objectName: "input"
            anchors.fill: parent
            anchors.margins: 3
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
            font.pixelSize: 13
            color: root.palette.windowText
            selectionColor: root.palette.highlight
            selectedTextColor: root.palette.highlightedText
            // HH:MM and a little more, so that a mistyped entry shows as typed.
            maximumLength: 8
            inputMethodHints: Qt.ImhTime | Qt.ImhNoPredictiveText
            // As a button: no stop and no focus offered while disabled.
            activeFocusOnTab: input.enabled
            selectByMouse: true
            clip: true
            Accessible.role: Accessible.EditableText
            Accessible.name: root.title
            Accessible.description: root.message
            Accessible.focusable: input.enabled

            // Typing replaces the whole time, as in the desktop's own time fields.
            onActiveFocusChanged: {
                if (input.activeFocus)
                    input.selectAll();
                else
                    root.pointerFocus = false;
            }
            onAccepted: root.committed(input.text)
            onEditingFinished: if (!input.activeFocus && input.text !== root.value) root.committed(input.text)

            // Notes a press and lets it through to the field, which places the caret itself.
            MouseArea {
                anchors.fill: parent
                onPressed: mouse => {
                    root.pointerFocus = true;
                    mouse.accepted = false;
                }
            }

            Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                visible: input.text === "" && !input.activeFocus
                text: root.placeholder
                font: input.font
                color: Foreground.secondary(root.palette.windowText, root.palette.window)
                Accessible.ignored: true
            }
        }
    }

    ScreenText {
        id: messageText

        objectName: "message"
        visible: root.message !== ""
        anchors.left: parent.left
        anchors.right: parent.right
        y: 32
        text: root.message
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignRight
        font.pixelSize: 11
        color: root.problem !== "" ? Foreground.problem(root.palette.window) : Foreground.secondary(root.palette.windowText, root.palette.window)
        // Told with the field, as its description.
        Accessible.ignored: true
    }
}
