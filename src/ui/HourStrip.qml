// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The day as 24 cells, one per twenty-fourth of it, each filling from the bottom as its share passes
// (a work day as one cell per hour of it), in the window's text colour.
import QtQuick
import Solvane

HourCells {
    id: root

    required fraction

    color: root.palette.windowText
    // Drawing only: the progress screen says the day's progress in words.
    Accessible.ignored: true
    implicitWidth: 256
    implicitHeight: 21
}
