// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The hour strip's cells: their levels, bottom alignment, widths and colours, read from the item tree.
import QtQuick
import QtTest
import Solvane

SolvaneTestCase {
    id: testCase

    name: "HourStrip"
    width: 300
    height: 100

    Component {
        id: stripComponent

        HourStrip {}
    }

    function createStrip(properties: var): var {
        return testCase.make(stripComponent, properties);
    }

    function cell(strip: var, hour: int): var {
        return testCase.part(strip, "cell" + hour);
    }

    // `full` cells from hour 0 are full; `partialHour`, if any, has `partialLevel`; the rest are empty.
    function test_levels_data() {
        return [
            { tag: "start of the day", fraction: 0, full: 0, partialHour: -1, partialLevel: 0 },
            { tag: "midday", fraction: 0.5, full: 12, partialHour: -1, partialLevel: 0 },
            { tag: "just past midday", fraction: 0.51, full: 12, partialHour: 12, partialLevel: 0.24 },
            { tag: "start of hour 6 leaves cell 6 empty", fraction: 0.25, full: 6, partialHour: -1, partialLevel: 0 },
            { tag: "first minutes", fraction: 1 / 1440, full: 0, partialHour: 0, partialLevel: 1 / 60 },
            { tag: "last hour, half gone", fraction: 23.5 / 24, full: 23, partialHour: 23, partialLevel: 0.5 },
            { tag: "end of the day", fraction: 1, full: 24, partialHour: -1, partialLevel: 0 },
            { tag: "not a number draws empty tracks", fraction: NaN, full: 0, partialHour: -1, partialLevel: 0 },
        ];
    }

    function test_levels(data) {
        const stripHeight = 21;
        const strip = testCase.createStrip({ fraction: data.fraction, width: 256, height: stripHeight });
        for (let hour = 0; hour < 24; ++hour) {
            const expected = hour < data.full ? 1 : hour === data.partialHour ? data.partialLevel : 0;
            const c = testCase.cell(strip, hour);
            const fill = testCase.part(c, "fill");
            const where = "hour " + hour;
            testCase.fuzzyCompare(c.level, expected, 1e-9, where + " level");
            testCase.fuzzyCompare(fill.height, stripHeight * expected, 1e-9, where + " fill height");
            // The fill grows from the bottom and keeps the cell's whole width.
            testCase.fuzzyCompare(fill.y + fill.height, c.height, 1e-9, where + " fill bottom");
            testCase.compare(fill.x, 0, where + " fill x");
            testCase.compare(fill.width, c.width, where + " fill width");
        }
    }

    // The fill is a slice of a shape as large as the track, so its lower corners are the track's.
    function test_fillShapeCoversTrack() {
        const strip = testCase.createStrip({ fraction: 0.51, width: 256, height: 21 });
        const c = testCase.cell(strip, 12);
        const track = testCase.part(c, "track");
        const shape = testCase.part(c, "fillShape");
        const fill = testCase.part(c, "fill");
        testCase.verify(fill.clip, "the fill must clip its shape to the elapsed part");
        const shapeInCell = shape.mapToItem(c, 0, 0, shape.width, shape.height);
        testCase.compare(Qt.rect(shapeInCell.x, shapeInCell.y, shapeInCell.width, shapeInCell.height),
                         Qt.rect(track.x, track.y, track.width, track.height));
        testCase.compare(shape.radius, track.radius);
        testCase.verify(track.radius > 0, "the track has rounded corners");
    }

    function test_geometry_data() {
        return [
            { tag: "progress screen, 256 x 21", width: 256, height: 21 },
            { tag: "wider, 300 x 40", width: 300, height: 40 },
            { tag: "exactly the gaps, 138 wide", width: 138, height: 21 },
        ];
    }

    // 24 cells of (W - 138) / 24 with gaps of 6 span the width exactly, each as high as the strip.
    function test_geometry(data) {
        const strip = testCase.createStrip({ fraction: 0.5, width: data.width, height: data.height });
        const cellWidth = (data.width - 138) / 24;
        for (let hour = 0; hour < 24; ++hour) {
            const c = testCase.cell(strip, hour);
            const inStrip = c.mapToItem(strip, 0, 0, c.width, c.height);
            const where = "hour " + hour;
            testCase.fuzzyCompare(inStrip.x, hour * (cellWidth + 6), 1e-9, where + " x");
            testCase.fuzzyCompare(inStrip.width, cellWidth, 1e-9, where + " width");
            testCase.fuzzyCompare(inStrip.y, 0, 1e-9, where + " y");
            testCase.fuzzyCompare(inStrip.height, data.height, 1e-9, where + " height");
        }
        const last = testCase.cell(strip, 23);
        testCase.fuzzyCompare(last.mapToItem(strip, last.width, 0).x, data.width, 1e-9, "no margin at the right end");
        testCase.compare(testCase.findChild(strip, "cell24"), null, "exactly 24 cells");
    }

    // Where the strip's parent has no room for the gaps, cells are empty, never of negative width.
    function test_tooNarrowForTheGaps() {
        const strip = testCase.createStrip({ fraction: 1, width: 100, height: 21 });
        testCase.compare(testCase.cell(strip, 0).width, 0);
    }

    // The levels follow a new fraction: the progress screen hands the strip each new snapshot.
    function test_followsFraction() {
        const strip = testCase.createStrip({ fraction: 0, width: 256, height: 21 });
        strip.fraction = 0.75;
        testCase.compare(testCase.cell(strip, 17).level, 1);
        testCase.compare(testCase.cell(strip, 18).level, 0);
    }

    function test_colours_data() {
        return [
            { tag: "light appearance", text: "#000000" },
            { tag: "dark appearance", text: "#ffffff" },
            { tag: "tinted theme", text: "#336699" },
        ];
    }

    // Tracks are the window text at 0.1, fills the window text at full strength, whatever the palette.
    function test_colours(data) {
        const strip = testCase.createStrip({ fraction: 0.51, width: 256, height: 21 });
        strip.palette.windowText = data.text;
        const c = testCase.cell(strip, 12);
        const track = testCase.part(c, "track");
        const shape = testCase.part(c, "fillShape");
        testCase.verify(Qt.colorEqual(track.color, data.text), "track colour " + track.color);
        testCase.verify(Qt.colorEqual(shape.color, data.text), "fill colour " + shape.color);
        testCase.fuzzyCompare(track.opacity, 0.1, 1e-9);
        testCase.compare(shape.opacity, 1);
        testCase.compare(testCase.part(c, "fill").opacity, 1);
    }

    function test_hiddenFromAccessibility() {
        const strip = testCase.createStrip({ fraction: 0.5, width: 256, height: 21 });
        testCase.verify(strip.Accessible.ignored);
    }
}
