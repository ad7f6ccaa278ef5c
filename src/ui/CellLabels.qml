// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// One short label centred under each cell of a strip (a week's days, a year's months), in the
// narrow forms when any short one is wider than its cell.
pragma ComponentBehavior: Bound

import QtQuick
import Solvane

Item {
    id: root

    required property HourCells cells
    required property var labels
    required property var narrowLabels
    property font font
    property color color

    /// The widest of the short forms.
    readonly property real widestLabel: {
        let widest = 0;
        for (const label of root.labels)
            widest = Math.max(widest, metrics.advanceWidth(label));
        return widest;
    }
    /// The short forms fit: none wider than a cell and its gap, less a pixel on each side.
    readonly property bool shortFit: root.widestLabel <= root.cellWidth + root.cells.gap - 2
    // From the strip's own inputs, so that it follows each of them.
    readonly property real cellWidth: root.cells.cellCount > 0
        ? Math.max(0, (root.cells.width - (root.cells.cellCount - 1) * root.cells.gap) / root.cells.cellCount) : 0
    readonly property var shown: root.shortFit ? root.labels : root.narrowLabels

    implicitHeight: Math.ceil(metrics.height)

    FontMetrics {
        id: metrics

        font: root.font
    }

    Repeater {
        model: root.shown.length

        ScreenText {
            required property int index

            objectName: "cellLabel" + index
            // Whole pixels: the text stays sharp.
            x: Math.round(index * (root.cellWidth + root.cells.gap) + (root.cellWidth - width) / 2)
            width: Math.ceil(implicitWidth)
            text: root.shown[index] ?? ""
            color: root.color
            font: root.font
            // The progress screen says the span in words; a list of day names would be noise.
            Accessible.ignored: true
        }
    }
}
