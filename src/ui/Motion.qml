// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The popover's animation timings: durations in milliseconds and the easing curves they use.
pragma Singleton

import QtQuick

QtObject {
    /// Cross-fade between two screens.
    readonly property int screenChange: 160
    /// Rolling digits of the percentage.
    readonly property int percentageChange: 250
    /// A quiet button's hover highlight.
    readonly property int hoverFade: 120

    // Cubic Bézier control points (x1, y1, x2, y2, then the end point 1, 1) of the common
    // "ease-out" and "ease-in-out" curves, so the timing is that curve exactly rather than a
    // polynomial that resembles it.
    readonly property var easeOut: [0, 0, 0.58, 1, 1, 1]
    readonly property var easeInOut: [0.42, 0, 0.58, 1, 1, 1]
}
