// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// A span as a row of cells, each filling from the bottom as its share passes (24 for the day, one
// per hour of a work day, a week's days, a month's, a year's months), in the window's text colour.
import QtQuick
import Solvane

HourCells {
    id: root

    required fraction

    color: root.palette.windowText
    trackOpacity: Foreground.controlOpacity(root.palette.windowText, root.palette.window)
    // A month's 31 cells keep about the width of the day's 24 with narrower gaps.
    gap: root.cellCount > 24 ? 3 : 6
    // Drawing only: the progress screen says the span's progress in words.
    Accessible.ignored: true
    implicitWidth: 256
    implicitHeight: 21
}
