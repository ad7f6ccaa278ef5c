// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// A chevron pointing left or right, drawn from two strokes, sized like a glyph of the font size `size`.
pragma ComponentBehavior: Bound
import QtQuick

Item {
    id: root

    /// The font size, in points, the chevron stands in for.
    property real size: 13
    property color color: "black"
    property bool pointsRight: false
    /// A medium weight draws a slightly heavier stroke than the regular one.
    property int weight: Font.Normal

    // Proportions of a regular-weight chevron glyph: about 0.85 of the size high, half that wide.
    readonly property real strokeWidth: Math.max(1, root.size * (root.weight >= Font.Medium ? 0.14 : 0.12))
    readonly property real armLength: root.size * 0.6

    implicitWidth: Math.round(root.size * 0.45)
    implicitHeight: Math.round(root.size * 0.85)
    Accessible.ignored: true
    rotation: root.pointsRight ? 180 : 0

    Repeater {
        model: [-45, 45]

        delegate: Rectangle {
            required property real modelData

            // Each arm turns about its end at the chevron's point, half-way down the left edge.
            x: root.strokeWidth / 2
            y: root.height / 2 - root.strokeWidth / 2
            width: root.armLength
            height: root.strokeWidth
            radius: root.strokeWidth / 2
            color: root.color
            antialiasing: true
            transformOrigin: Item.Left
            rotation: modelData
        }
    }
}
