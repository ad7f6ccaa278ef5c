// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The day as 24 cells, one per twenty-fourth of it, each filling from the bottom as its share passes
// (a work day as one cell per hour of it).
pragma ComponentBehavior: Bound

import QtQuick

Item {
    id: root

    /// Elapsed part of the day, 0 to 1.
    required property real fraction

    /// 24 for the day; a work day's hours, rounded up.
    property int cellCount: 24
    readonly property real gap: 6
    readonly property real cornerRadius: 1.5
    readonly property real trackOpacity: 0.1
    // The 23 gaps take 138, so cells and gaps span the width exactly, with no margin. A strip too
    // narrow for its gaps draws zero-width cells rather than negative ones.
    readonly property real cellWidth: Math.max(0, (width - (cellCount - 1) * gap) / cellCount)

    /// The filled share of cell `hour`: 1 for hours gone, the elapsed part of the current hour, 0 for
    /// hours to come (and for a fraction that is not a number).
    function levelOf(hour: int): real {
        const v = root.fraction * root.cellCount - hour;
        return v > 0 ? Math.min(v, 1) : 0;
    }

    // Drawing only: the progress screen says the day's progress in words.
    Accessible.ignored: true
    implicitWidth: 256
    implicitHeight: 21

    Repeater {
        model: root.cellCount

        // Placed by index rather than by a Row, which would skip cells of zero width.
        delegate: Item {
            id: cell

            required property int index
            readonly property real level: root.levelOf(index)

            objectName: "cell" + index
            x: index * (root.cellWidth + root.gap)
            width: root.cellWidth
            height: root.height

            Rectangle {
                objectName: "track"
                anchors.fill: parent
                radius: root.cornerRadius
                color: root.palette.windowText
                opacity: root.trackOpacity
            }

            // A bottom slice of a rounded shape as large as the track: the slice's lower corners
            // follow the track's rounding, and so do its upper ones once it reaches the top.
            Item {
                objectName: "fill"
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width
                height: root.height * cell.level
                clip: true

                Rectangle {
                    objectName: "fillShape"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: root.height
                    radius: root.cornerRadius
                    color: root.palette.windowText
                }
            }
        }
    }
}
