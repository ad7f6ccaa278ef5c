// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The alert for a change of launch at login that failed: a card over the whole popover with the
// failure's text and one OK button that dismisses it.
pragma ComponentBehavior: Bound

import QtQuick

FocusScope {
    id: root

    /// Whether there is a failure to show; an empty text is a failure too.
    required property bool shown
    /// The failure's text, shown as it is.
    required property string message
    /// The keyboard raised it (the switch was flipped with a key): OK shows its focus ring.
    property bool keyboard: false

    /// The user dismissed the alert, by the button or by Escape.
    signal dismissed

    visible: root.shown
    focus: root.shown
    // Above the screens, and taking every click so that nothing behind it reacts.
    z: 1

    /// The card and what goes with it, made only while shown: most openings never show the alert,
    /// and the first would otherwise build it, and lay out its title in a font face of its own,
    /// before its first frame. (Qt 6.4's Loader cannot make a component of a file with bound
    /// components; createObject can.)
    property Item content: null

    function present() {
        if (root.shown && !root.content) {
            root.content = alert.createObject(root);
        } else if (!root.shown && root.content) {
            root.content.destroy();
            root.content = null;
        }
    }

    Component.onCompleted: root.present()
    onShownChanged: root.present()

    Component {
        id: alert

        FocusScope {
            anchors.fill: parent
            focus: true
            Component.onCompleted: okButton.takeFocus(root.keyboard)

            Rectangle {
                objectName: "scrim"
                anchors.fill: parent
                color: Qt.rgba(0, 0, 0, 0.2)
            }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                hoverEnabled: true
                onWheel: wheel => wheel.accepted = true
            }

            Shortcut {
                objectName: "dismissShortcut"
                sequence: "Esc"
                enabled: root.shown
                onActivated: root.dismissed()
            }

            Rectangle {
                id: card

                objectName: "card"
                anchors.centerIn: parent
                width: 236
                height: column.implicitHeight + 2 * 16
                radius: 10
                color: root.palette.window
                border.width: 1
                border.color: Foreground.separator(root.palette.windowText)
                Accessible.role: Accessible.AlertMessage
                Accessible.name: title.text
                Accessible.description: body.text

                Column {
                    id: column

                    x: 16
                    y: 16
                    width: card.width - 32
                    spacing: 8

                    Text {
                        id: title

                        objectName: "title"
                        Accessible.ignored: true
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: qsTr("Couldn’t update launch at login")
                        color: root.palette.windowText
                        font.pixelSize: 13
                        font.weight: Font.Bold
                    }

                    Text {
                        id: body

                        objectName: "message"
                        Accessible.ignored: true
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: root.message
                        textFormat: Text.PlainText
                        color: root.palette.windowText
                        font.pixelSize: 11
                    }

                    Item {
                        width: parent.width
                        height: 4
                    }

                    ButtonBase {
                        id: okButton

                        objectName: "okButton"
                        width: parent.width
                        height: 24
                        text: qsTr("OK")
                        onClicked: root.dismissed()

                        contentItem: Text {
                            text: okButton.text
                            Accessible.ignored: true
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: 13
                            color: okButton.palette.windowText
                        }

                        background: Rectangle {
                            radius: 5
                            color: Qt.rgba(okButton.palette.windowText.r, okButton.palette.windowText.g,
                                    okButton.palette.windowText.b, okButton.down ? 0.16 : 0.08)
                        }

                        FocusRing {
                            shown: okButton.visualFocus
                            radius: 5
                        }
                    }
                }
            }
        }
    }
}
