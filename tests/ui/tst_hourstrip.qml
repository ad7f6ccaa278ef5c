// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The hour strip's cells: their levels, bottom alignment, widths and colours, read from what the
// strip draws (a grab of it) and from its geometry.
import QtQuick
import QtTest
import Solvane

SolvaneTestCase {
    id: testCase

    name: "HourStrip"
    width: 320
    height: 100

    // What the strip is drawn over: grey, which black, white and a tint all stand out from.
    readonly property color backdrop: "#808080"

    Component {
        id: stripComponent

        Rectangle {
            property alias strip: strip

            color: testCase.backdrop
            width: strip.width
            height: strip.height

            HourStrip {
                id: strip

                fraction: 0
            }
        }
    }

    // Black text over the backdrop unless a test says otherwise.
    function createStrip(properties: var): var {
        const strip = testCase.make(stripComponent, {}).strip;
        strip.palette.windowText = "#000000";
        strip.palette.window = testCase.backdrop;
        for (const key in properties)
            strip[key] = properties[key];
        return strip;
    }

    function grab(strip: var): var {
        testCase.waitForRendering(strip);
        return testCase.grabImage(strip);
    }

    /// The ink's cover at (x, y) of the grab, 0 to 1, from the channel where the strip's text
    /// colour differs most from the backdrop.
    function coverAt(image: var, x: real, y: real, ink: var): real {
        const pixel = image.pixel(Math.floor(x), Math.floor(y));
        const text = Qt.color(ink === undefined ? "#000000" : ink);
        const back = Qt.color(testCase.backdrop);
        const channels = [[pixel.r, text.r, back.r], [pixel.g, text.g, back.g], [pixel.b, text.b, back.b]];
        channels.sort((a, b) => Math.abs(b[1] - b[2]) - Math.abs(a[1] - a[2]));
        const [seen, inked, bare] = channels[0];
        return (seen - bare) / (inked - bare);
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

    // Each cell's level, and its drawing: filled from the bottom up to the level, the track above.
    function test_levels(data) {
        const stripHeight = 21;
        const strip = testCase.createStrip({ fraction: data.fraction, width: 256, height: stripHeight });
        const image = testCase.grab(strip);
        for (let hour = 0; hour < 24; ++hour) {
            const expected = hour < data.full ? 1 : hour === data.partialHour ? data.partialLevel : 0;
            const where = "hour " + hour;
            testCase.fuzzyCompare(strip.levelOf(hour), expected, 1e-9, where + " level");
            const cell = strip.cellRect(hour);
            const middle = cell.x + cell.width / 2;
            const fillTop = stripHeight * (1 - expected);
            // Rows clear of the fill's edge and of the rounded corners.
            for (let y = 2; y < stripHeight - 2; ++y) {
                if (Math.abs(y + 0.5 - fillTop) < 1.5)
                    continue;
                const filled = y + 0.5 > fillTop;
                testCase.fuzzyCompare(testCase.coverAt(image, middle, y), filled ? 1 : strip.trackOpacity, 0.02,
                                      where + " row " + y + (filled ? " filled" : " track"));
            }
        }
    }

    // Showing what is left: the cells after the current one full, the current one filled above
    // its part gone, the cells gone bare tracks.
    function test_remaining_data() {
        return [
            { tag: "week, Wednesday a quarter gone", cells: 7, fraction: 2.25 / 7, current: 2, gone: 0.25 },
            { tag: "month of 31, the 10th half gone", cells: 31, fraction: 9.5 / 31, current: 9, gone: 0.5 },
            { tag: "year, March at its start", cells: 12, fraction: 2 / 12, current: 2, gone: 0 },
            { tag: "day, last hour three quarters gone", cells: 24, fraction: 23.75 / 24, current: 23, gone: 0.75 },
        ];
    }

    function test_remaining(data) {
        const stripHeight = 21;
        const strip = testCase.createStrip({
            fraction: data.fraction, cellCount: data.cells, remaining: true, width: 256, height: stripHeight
        });
        const image = testCase.grab(strip);
        for (let cell = 0; cell < data.cells; ++cell) {
            const left = cell < data.current ? 0 : cell > data.current ? 1 : 1 - data.gone;
            const rect = strip.cellRect(cell);
            const middle = rect.x + rect.width / 2;
            // The fill runs from the top down to the edge of the part gone.
            const fillBottom = stripHeight * left;
            for (let y = 2; y < stripHeight - 2; ++y) {
                if (Math.abs(y + 0.5 - fillBottom) < 1.5)
                    continue;
                const filled = y + 0.5 < fillBottom;
                testCase.fuzzyCompare(testCase.coverAt(image, middle, y), filled ? 1 : strip.trackOpacity, 0.02,
                                      "cell " + cell + " row " + y + (filled ? " filled" : " track"));
            }
        }
    }

    function test_remainingOfNotANumberIsEmpty() {
        const strip = testCase.createStrip({ fraction: NaN, cellCount: 7, remaining: true, width: 256, height: 21 });
        const image = testCase.grab(strip);
        for (let cell = 0; cell < 7; ++cell) {
            const rect = strip.cellRect(cell);
            testCase.fuzzyCompare(testCase.coverAt(image, rect.x + rect.width / 2, 10), strip.trackOpacity, 0.02, "cell " + cell);
        }
    }

    // The fill is a slice of a shape as large as the track: its lower corners are rounded as the
    // track's are, and a full cell's upper ones too.
    function test_fillShapeCoversTrack() {
        const strip = testCase.createStrip({ fraction: 0.51, width: 256, height: 21 });
        const image = testCase.grab(strip);
        testCase.verify(strip.cornerRadius > 0, "the track has rounded corners");
        for (const hour of [11, 12]) {
            const cell = strip.cellRect(hour);
            const left = Math.round(cell.x);
            const middle = cell.x + cell.width / 2;
            const bottom = strip.height - 1;
            testCase.fuzzyCompare(testCase.coverAt(image, middle, bottom), 1, 0.02, "hour " + hour + " fills the bottom");
            testCase.verify(testCase.coverAt(image, left, bottom) < 0.9, "hour " + hour + ": a rounded lower corner");
        }
        const full = strip.cellRect(11);
        testCase.verify(testCase.coverAt(image, Math.round(full.x), 0) < 0.9, "a full cell's upper corner is rounded");
        testCase.fuzzyCompare(testCase.coverAt(image, full.x + full.width / 2, 0), 1, 0.02, "and its top filled");
    }

    function test_geometry_data() {
        return [
            { tag: "progress screen, 256 x 21", width: 256, height: 21 },
            { tag: "wider, 300 x 40", width: 300, height: 40 },
            { tag: "exactly the gaps, 138 wide", width: 138, height: 21 },
        ];
    }

    // 24 cells of (W - 138) / 24 with gaps of 6 span the width exactly, each as high as the strip;
    // the drawing has as many cells as that, no more.
    function test_geometry(data) {
        const strip = testCase.createStrip({ fraction: 0.5, width: data.width, height: data.height });
        const cellWidth = (data.width - 138) / 24;
        testCase.fuzzyCompare(strip.cellWidth, cellWidth, 1e-9);
        for (let hour = 0; hour < 24; ++hour) {
            const cell = strip.cellRect(hour);
            const where = "hour " + hour;
            testCase.fuzzyCompare(cell.x, hour * (cellWidth + 6), 1e-9, where + " x");
            testCase.fuzzyCompare(cell.width, cellWidth, 1e-9, where + " width");
            testCase.fuzzyCompare(cell.y, 0, 1e-9, where + " y");
            testCase.fuzzyCompare(cell.height, data.height, 1e-9, where + " height");
        }
        const last = strip.cellRect(23);
        testCase.fuzzyCompare(last.x + last.width, data.width, 1e-9, "no margin at the right end");
        // Cells drawn along the middle row: runs of ink between the gaps.
        const image = testCase.grab(strip);
        let runs = 0;
        let inside = false;
        for (let x = 0; x < data.width; ++x) {
            const inked = testCase.coverAt(image, x, data.height / 2) > 0.05;
            if (inked && !inside)
                ++runs;
            inside = inked;
        }
        testCase.compare(runs, cellWidth > 0 ? 24 : 0, "cells drawn");
    }

    // Where the strip's parent has no room for the gaps, cells are empty, never of negative width.
    function test_tooNarrowForTheGaps() {
        const strip = testCase.createStrip({ fraction: 1, width: 100, height: 21 });
        testCase.compare(strip.cellWidth, 0);
        testCase.compare(strip.cellRect(0).width, 0);
        const image = testCase.grab(strip);
        for (let x = 0; x < 100; x += 3)
            testCase.compare(testCase.coverAt(image, x, 10), 0, "nothing drawn at " + x);
    }

    // The levels, and the drawing, follow a new fraction: the progress screen hands the strip each
    // new snapshot.
    function test_followsFraction() {
        const strip = testCase.createStrip({ fraction: 0, width: 256, height: 21 });
        testCase.grab(strip);
        strip.fraction = 0.75;
        testCase.compare(strip.levelOf(17), 1);
        testCase.compare(strip.levelOf(18), 0);
        const image = testCase.grab(strip);
        const full = strip.cellRect(17);
        const empty = strip.cellRect(18);
        testCase.fuzzyCompare(testCase.coverAt(image, full.x + full.width / 2, 10), 1, 0.02);
        testCase.fuzzyCompare(testCase.coverAt(image, empty.x + empty.width / 2, 10), strip.trackOpacity, 0.02);
    }

    // A work day's cells: one per hour of it.
    function test_cellCount() {
        const strip = testCase.createStrip({ fraction: 0.5, cellCount: 9, width: 256, height: 21 });
        testCase.fuzzyCompare(strip.cellWidth, (256 - 8 * 6) / 9, 1e-9);
        testCase.compare(strip.levelOf(3), 1);
        testCase.fuzzyCompare(strip.levelOf(4), 0.5, 1e-9);
        const last = strip.cellRect(8);
        testCase.fuzzyCompare(last.x + last.width, 256, 1e-9);
    }

    function test_colours_data() {
        return [
            { tag: "light appearance", text: "#000000" },
            { tag: "dark appearance", text: "#ffffff" },
            { tag: "tinted theme", text: "#336699" },
        ];
    }

    // Tracks are the window text at the least opacity that stands out 3 : 1 from the window (the
    // full text where even that does not), fills the window text at full strength, whatever the
    // palette.
    function test_colours(data) {
        const strip = testCase.createStrip({ fraction: 0.51, width: 256, height: 21 });
        strip.palette.windowText = data.text;
        const image = testCase.grab(strip);
        const fill = strip.cellRect(5);
        const track = strip.cellRect(20);
        const filled = image.pixel(Math.floor(fill.x + fill.width / 2), 10);
        testCase.verify(Qt.colorEqual(filled, data.text), "fill colour " + filled);
        // The track: the text colour over the backdrop at the track's opacity, in every channel.
        const tracked = image.pixel(Math.floor(track.x + track.width / 2), 10);
        const text = Qt.color(data.text);
        const back = Qt.color(testCase.backdrop);
        for (const [seen, inked, bare] of [[tracked.r, text.r, back.r], [tracked.g, text.g, back.g],
                                           [tracked.b, text.b, back.b]])
            testCase.fuzzyCompare(seen, bare + strip.trackOpacity * (inked - bare), 0.01, "track colour " + tracked);
        const reachable = Foreground.contrast(text, back) >= 3;
        testCase.compare(strip.trackOpacity < 1, reachable, "opacity " + strip.trackOpacity);
        if (reachable)
            testCase.verify(Foreground.contrast(tracked, back) >= 3, "track contrast " + Foreground.contrast(tracked, back));
    }

    function test_hiddenFromAccessibility() {
        const strip = testCase.createStrip({ fraction: 0.5, width: 256, height: 21 });
        testCase.verify(strip.Accessible.ignored);
    }
}
