// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// A gear drawn as one shape with a hole, sized like a glyph of the font size `size`.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes

// A Shape rather than a Canvas: the scene graph draws it like any other item, so a grab of the
// window (the screenshots, a headless test) shows it as the user sees it.
Shape {
    id: root

    /// The font size, in points, the gear stands in for.
    property real size: 14
    property color color: "black"

    readonly property int teeth: 8

    /// The outline as an SVG path in the item's coordinates: the toothed rim, then the hole as a
    /// second subpath that the even-odd rule cuts out.
    readonly property string outline: {
        const cx = root.width / 2;
        const cy = root.height / 2;
        const outer = Math.min(root.width, root.height) / 2;
        const body = outer * 0.74;
        const hole = outer * 0.3;
        // Each tooth spans this share of its sector, a little wider at its root than at its tip.
        const step = 2 * Math.PI / root.teeth;
        const tip = step * 0.22;
        const base = step * 0.32;
        const at = (radius, angle) => (cx + radius * Math.cos(angle)) + " " + (cy + radius * Math.sin(angle));
        // Angles grow clockwise on screen (y points down), as the arcs' sweep flag 1 does.
        let path = "M " + at(body, -Math.PI / 2 - base);
        for (let i = 0; i < root.teeth; ++i) {
            const a = i * step - Math.PI / 2;
            path += " L " + at(outer, a - tip) + " L " + at(outer, a + tip) + " L " + at(body, a + base)
                + " A " + body + " " + body + " 0 0 1 " + at(body, a + step - base);
        }
        path += " Z M " + at(hole, 0) + " A " + hole + " " + hole + " 0 1 0 " + at(hole, Math.PI)
            + " A " + hole + " " + hole + " 0 1 0 " + at(hole, 0) + " Z";
        return path;
    }

    // A symbol glyph's ink is about 0.9 of its font size across.
    implicitWidth: Math.round(root.size * 0.9)
    implicitHeight: implicitWidth
    antialiasing: true
    Accessible.ignored: true

    ShapePath {
        fillColor: root.color
        fillRule: ShapePath.OddEvenFill
        strokeWidth: -1

        PathSvg {
            path: root.outline
        }
    }
}
