// A gear drawn as one shape with a hole, sized like a glyph of the font size `size`.
pragma ComponentBehavior: Bound

import QtQuick

Canvas {
    id: root

    /// The font size, in points, the gear stands in for.
    property real size: 14
    property color color: "black"

    readonly property int teeth: 8

    // A symbol glyph's ink is about 0.9 of its font size across.
    implicitWidth: Math.round(root.size * 0.9)
    implicitHeight: implicitWidth
    Accessible.ignored: true
    // Drawn at the window's pixel density, not scaled up from one point a pixel.
    renderStrategy: Canvas.Immediate

    onColorChanged: root.requestPaint()
    onWidthChanged: root.requestPaint()
    onHeightChanged: root.requestPaint()

    onPaint: {
        const ctx = root.getContext("2d");
        ctx.reset();
        const cx = root.width / 2;
        const cy = root.height / 2;
        const outer = Math.min(root.width, root.height) / 2;
        const body = outer * 0.74;
        const hole = outer * 0.3;
        // Each tooth spans this share of its sector, a little wider at its root than at its tip.
        const step = 2 * Math.PI / root.teeth;
        const tip = step * 0.22;
        const base = step * 0.32;
        ctx.beginPath();
        for (let i = 0; i < root.teeth; ++i) {
            const a = i * step - Math.PI / 2;
            ctx.lineTo(cx + body * Math.cos(a - base), cy + body * Math.sin(a - base));
            ctx.lineTo(cx + outer * Math.cos(a - tip), cy + outer * Math.sin(a - tip));
            ctx.lineTo(cx + outer * Math.cos(a + tip), cy + outer * Math.sin(a + tip));
            ctx.lineTo(cx + body * Math.cos(a + base), cy + body * Math.sin(a + base));
            ctx.arc(cx, cy, body, a + base, a + step - base, false);
        }
        ctx.closePath();
        // The hole as a second subpath, cut out by the even-odd rule.
        ctx.moveTo(cx + hole, cy);
        ctx.arc(cx, cy, hole, 0, 2 * Math.PI, true);
        ctx.closePath();
        ctx.fillStyle = root.color;
        ctx.fillRule = Qt.OddEvenFill;
        ctx.fill();
    }
}
