// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// A gear drawn as one shape with a hole, sized like a glyph of the font size `size`.
import QtQuick
import Solvane

GearItem {
    /// The font size, in points, the gear stands in for.
    property real size: 14

    // A symbol glyph's ink is about 0.9 of its font size across.
    implicitWidth: Math.round(size * 0.9)
    implicitHeight: implicitWidth
    Accessible.ignored: true
}
