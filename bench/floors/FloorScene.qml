// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The quick floor's scene: a heading, a row of 24 cells and lines of text, about what a popover shows.
import QtQuick

Rectangle {
    color: "#202124"

    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        Text {
            text: "42%"
            color: "white"
            font.pixelSize: 48
        }
        Row {
            spacing: 2
            Repeater {
                model: 24
                Rectangle {
                    required property int index
                    width: 9
                    height: 18
                    radius: 2
                    color: index < 10 ? "#8ab4f8" : "#5f6368"
                }
            }
        }
        Repeater {
            model: 6
            Text {
                required property int index
                text: "13h 55m remaining · line " + (index + 1)
                color: "#e8eaed"
                font.pixelSize: 14
            }
        }
    }
}
