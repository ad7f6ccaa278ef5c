// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The progress screen: its layout in the 256 x 238 area, its texts, the percentage's label, the
// digits that roll only when the percentage changes, and the row's layout through such a roll.
import QtQuick
import QtTest
import Solvane
import SolvaneTest

Item {
    id: root

    width: 256
    height: 238

SolvaneTestCase {
    id: testCase

    name: "Progress"

    Component {
        id: screenComponent

        ProgressScreen {
            width: 256
            height: 238
        }
    }

    Component {
        id: popoverComponent

        PopoverView {}
    }

    function init() {
        FakeDay.restart();
    }

    function create(properties: var): var {
        return testCase.make(screenComponent, Object.assign({ clock: FakeDay.clock }, properties || {}));
    }

    function baselineIn(item: var, target: var): real {
        return item.mapToItem(target, 0, item.baselineOffset).y;
    }

    /// A time of day at which the percentage is `percentage`, `into` seconds past its start.
    function timeFor(percentage: int, into: real): real {
        return percentage * 864 + (into || 0);
    }

    /// The text colour at its secondary level over `window`: 0.55, or more where that is short
    /// of Foreground's text contrast.
    function isSecondary(colour: color, text: color, window: color): bool {
        return Qt.colorEqual(Qt.rgba(colour.r, colour.g, colour.b, 1), Qt.rgba(text.r, text.g, text.b, 1))
            && Math.abs(colour.a - Foreground.opacityFor(text, window, 0.55, Foreground.textContrast) * text.a) < 0.01
            && colour.a >= 0.55 * text.a - 0.01;
    }

    // ---- Layout ----

    // Top to bottom: a 20-high header and 14, the 76-high percentage row, the caption and 22, the
    // 21-high strip across the width, 6, the scale, and the time left on the bottom edge, at least 12
    // below the scale.
    function test_layout() {
        const screen = testCase.create();
        const header = testCase.part(screen, "header");
        testCase.compare(testCase.rectIn(header, screen), Qt.rect(0, 0, screen.width, 20));
        // The 24 x 24 button at the trailing edge, centred on the header's middle.
        const button = testCase.part(screen, "settingsButton");
        const buttonRect = testCase.rectIn(button, screen);
        testCase.compare(Qt.size(buttonRect.width, buttonRect.height), Qt.size(24, 24));
        testCase.compare(buttonRect.x + buttonRect.width, screen.width, "at the trailing edge");
        testCase.fuzzyCompare(buttonRect.y + buttonRect.height / 2, header.height / 2, 0.01, "centred on the header");
        const row = testCase.part(screen, "percentageRow");
        testCase.compare(testCase.rectIn(row, screen), Qt.rect(0, header.height + 14, screen.width, 76));
        const caption = testCase.part(screen, "caption");
        const rowBottom = row.mapToItem(screen, 0, row.height).y;
        testCase.compare(caption.mapToItem(screen, 0, 0), Qt.point(0, rowBottom));
        const strip = testCase.part(screen, "hourStrip");
        const captionBottom = caption.mapToItem(screen, 0, caption.height).y;
        testCase.compare(testCase.rectIn(strip, screen), Qt.rect(0, captionBottom + 22, screen.width, 21));
        const scale = testCase.part(screen, "scale");
        const stripBottom = strip.mapToItem(screen, 0, strip.height).y;
        testCase.compare(scale.mapToItem(screen, 0, 0).y, stripBottom + 6);
        const start = testCase.part(screen, "scaleStart");
        const end = testCase.part(screen, "scaleEnd");
        testCase.compare(start.mapToItem(screen, 0, 0).x, 0);
        testCase.compare(end.mapToItem(screen, end.width, 0).x, screen.width);
        const remaining = testCase.part(screen, "remaining");
        testCase.compare(remaining.mapToItem(screen, 0, remaining.height).y, screen.height, "on the bottom edge");
        testCase.compare(remaining.mapToItem(screen, 0, 0).x, 0);
        const scaleBottom = scale.mapToItem(screen, 0, scale.height).y;
        testCase.verify(remaining.mapToItem(screen, 0, 0).y - scaleBottom >= 12, "at least 12 below the scale");
    }

    // Number and sign share a baseline, one apart, at the leading edge, centred in the row.
    function test_percentageRow() {
        const screen = testCase.create();
        const row = testCase.part(screen, "percentageRow");
        const number = testCase.part(screen, "number");
        const sign = testCase.part(screen, "percentSign");
        testCase.compare(number.mapToItem(row, 0, 0).x, 0);
        testCase.compare(sign.mapToItem(row, 0, 0).x, number.width + 1);
        testCase.fuzzyCompare(testCase.baselineIn(sign, row), testCase.baselineIn(number, row), 0.5);
        const top = Math.min(number.mapToItem(row, 0, 0).y, sign.mapToItem(row, 0, 0).y);
        const bottom = Math.max(number.mapToItem(row, 0, number.height).y, sign.mapToItem(row, 0, sign.height).y);
        testCase.fuzzyCompare(top + bottom, row.height, 1, "centred down the row");
        // Equal widths for all digits: 11 and 88 are as wide.
        FakeDay.setTimeOfDay(testCase.timeFor(11));
        AnimationClock.step(1000);
        const narrow = number.width;
        FakeDay.setTimeOfDay(testCase.timeFor(88));
        AnimationClock.step(1000);
        testCase.compare(number.width, narrow);
    }

    function test_typography_data() {
        return [
            { tag: "title", name: "title", text: "Solvane", size: 13, weight: Font.Medium, secondary: false },
            { tag: "percent sign", name: "percentSign", text: "%", size: 34, weight: Font.Light, secondary: false },
            { tag: "caption", name: "caption", text: "of today", size: 13, weight: Font.Normal, secondary: true },
            { tag: "scale start", name: "scaleStart", text: "00:00", size: 11, weight: Font.Normal, secondary: true },
            { tag: "scale end", name: "scaleEnd", text: "24:00", size: 11, weight: Font.Normal, secondary: true },
            { tag: "time left", name: "remaining", text: "12h remaining", size: 12, weight: Font.Normal, secondary: true },
        ];
    }

    function test_typography(data) {
        const screen = testCase.create();
        const text = testCase.part(screen, data.name);
        testCase.compare(text.text, data.text);
        testCase.compare(text.font.pixelSize, data.size);
        testCase.compare(text.font.weight, data.weight);
        const windowText = screen.palette.windowText;
        if (data.secondary)
            testCase.verify(testCase.isSecondary(text.color, windowText, screen.palette.window),
                            data.name + " colour " + text.color);
        else
            testCase.verify(Qt.colorEqual(text.color, windowText), data.name + " colour " + text.color);
    }

    function test_numberFont() {
        const screen = testCase.create();
        const number = testCase.part(screen, "number");
        testCase.compare(number.font.pixelSize, 64);
        testCase.compare(number.font.weight, Font.Light);
    }

    // Dark appearance: every text follows the palette, the dim ones at their level of it.
    function test_followsThePalette() {
        const screen = testCase.create();
        screen.palette.windowText = "#f0f0f0";
        screen.palette.window = "#242424";
        const text = Qt.color("#f0f0f0");
        const window = Qt.color("#242424");
        testCase.verify(Qt.colorEqual(testCase.part(screen, "title").color, "#f0f0f0"));
        testCase.verify(testCase.isSecondary(testCase.part(screen, "caption").color, text, window));
        testCase.verify(testCase.isSecondary(testCase.part(screen, "remaining").color, text, window));
    }

    // ---- Values ----

    function test_values_data() {
        return [
            { tag: "midnight", time: 0, digits: "0", label: "0 percent of today elapsed", remaining: "24h remaining" },
            { tag: "42 %", time: 42 * 864 + 12, digits: "42", label: "42 percent of today elapsed", remaining: "13h 55m remaining" },
            { tag: "one second before midnight", time: 86399, digits: "99", label: "99 percent of today elapsed", remaining: "1m remaining" },
        ];
    }

    function test_values(data) {
        FakeDay.setTimeOfDay(data.time);
        const screen = testCase.create();
        testCase.compare(testCase.part(screen, "number").digits, data.digits);
        const row = testCase.part(screen, "percentageRow");
        testCase.compare(row.Accessible.role, Accessible.StaticText);
        testCase.compare(row.Accessible.name, data.label);
        testCase.compare(testCase.part(screen, "remaining").text, data.remaining);
        testCase.compare(testCase.part(screen, "hourStrip").fraction, FakeDay.clock.fraction);
    }

    // A work day from the settings file: its percentage, words, hours and ends. 2026-12-18 is a Friday.
    function test_workDay_data() {
        return [
            { tag: "during", window: "09:00-17:30", time: 12 * 3600, caption: "of the work day",
              label: "35 percent of the work day elapsed", remaining: "5h 30m left", cells: 9, ends: ["09:00", "17:30"] },
            { tag: "before", window: "09:00-17:30", time: 8 * 3600, caption: "of the work day",
              label: "0 percent of the work day elapsed", remaining: "starts in 1h", cells: 9, ends: ["09:00", "17:30"] },
            { tag: "past midnight", window: "22:00-06:00", time: 12 * 3600, caption: "of the work day",
              label: "0 percent of the work day elapsed", remaining: "starts in 10h", cells: 8, ends: ["22:00", "06:00"] },
            { tag: "off", window: "09:00-17:30 Sat,Sun", time: 12 * 3600, caption: "off", label: "Off today",
              remaining: "next work day in 21h", cells: 9, ends: ["09:00", "17:30"] },
        ];
    }

    function test_workDay(data) {
        FakeDay.setTimeOfDay(data.time);
        FakeDay.setWorkDay(data.window);
        const screen = testCase.create();
        testCase.compare(testCase.part(screen, "caption").text, data.caption);
        testCase.compare(testCase.part(screen, "percentageRow").Accessible.name, data.label);
        testCase.compare(testCase.part(screen, "remaining").text, data.remaining);
        testCase.compare(testCase.part(screen, "hourStrip").cellCount, data.cells);
        testCase.compare(testCase.part(screen, "hourStrip").fraction, FakeDay.clock.fraction);
        testCase.compare(testCase.part(screen, "scaleStart").text, data.ends[0]);
        testCase.compare(testCase.part(screen, "scaleEnd").text, data.ends[1]);
        FakeDay.setWorkDay("");
        testCase.compare(testCase.part(screen, "caption").text, "of today");
        testCase.compare(testCase.part(screen, "hourStrip").cellCount, 24);
        testCase.compare(testCase.part(screen, "scaleEnd").text, "24:00");
    }

    // ---- Spans ----

    // The followed span at 2026-12-18 12:00:30, a Friday: its caption and spoken name counting what
    // is gone and what is left, its cells and what stands under them, its time left.
    function test_spans_data() {
        const days = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"];
        // The test's locale is C, whose narrow month names are their numbers.
        const months = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"];
        return [
            { tag: "day from 04:00", span: "day 04:00", name: "today", cells: 24, labels: [], ends: ["04:00", "04:00"] },
            { tag: "week from Monday", span: "week", name: "this week", gone: 64, cells: 7, labels: days,
              remaining: "2d 12h left" },
            { tag: "week from Sunday", span: "week Sun", name: "this week", gone: 78, cells: 7,
              labels: ["Sun"].concat(days.slice(0, 6)), remaining: "1d 12h left" },
            { tag: "month", span: "month", name: "this month", gone: 56, cells: 31, labels: [], ends: ["1", "31"],
              remaining: "13d 12h left" },
            { tag: "year", span: "year", name: "this year", gone: 96, cells: 12, labels: months,
              remaining: "13d 12h left" },
        ];
    }

    function test_spans(data) {
        FakeDay.follow(data.span);
        const screen = testCase.create();
        const strip = testCase.part(screen, "hourStrip");
        testCase.compare(strip.cellCount, data.cells);
        testCase.compare(strip.fraction, FakeDay.clock.cellFraction);
        testCase.compare(strip.remaining, false);
        const labels = testCase.part(screen, "cellLabels");
        testCase.compare(labels.visible, data.labels.length > 0);
        testCase.compare(testCase.part(screen, "scaleStart").visible, data.labels.length === 0);
        for (let i = 0; i < data.labels.length; ++i) {
            const label = testCase.part(labels, "cellLabel" + i);
            testCase.compare(label.text, data.labels[i]);
            // Centred under its cell, within the strip.
            const cell = strip.cellRect(i);
            testCase.fuzzyCompare(label.x + label.width / 2, cell.x + cell.width / 2, 1, "label " + i + " centred");
            testCase.verify(label.x >= 0 && label.x + label.width <= screen.width, "label " + i + " inside");
        }
        if (data.ends) {
            testCase.compare(testCase.part(screen, "scaleStart").text, data.ends[0]);
            testCase.compare(testCase.part(screen, "scaleEnd").text, data.ends[1]);
        }
        const gone = data.gone === undefined ? FakeDay.clock.percentage : data.gone;
        testCase.compare(testCase.part(screen, "caption").text, "of " + data.name);
        testCase.compare(testCase.part(screen, "number").digits, String(gone));
        testCase.compare(testCase.part(screen, "percentageRow").Accessible.name,
                         gone + " percent of " + data.name + " elapsed");
        if (data.remaining)
            testCase.compare(testCase.part(screen, "remaining").text, data.remaining);

        FakeDay.setProgress(true, "");
        AnimationClock.step(1000);
        testCase.compare(testCase.part(screen, "caption").text, "of " + data.name + " left");
        testCase.compare(testCase.part(screen, "number").digits, String(100 - gone));
        testCase.compare(testCase.part(screen, "percentageRow").Accessible.name,
                         (100 - gone) + " percent of " + data.name + " left");
        testCase.compare(strip.remaining, true);
        testCase.compare(strip.cellCount, data.cells);
    }

    // Counting what is left, the strip shows the part after now: on a Friday of a week from Monday,
    // Monday to Thursday bare, Friday filled above its half gone, the weekend full.
    function test_countingWhatIsLeftFillsThePartAfterNow() {
        FakeDay.follow("week");
        FakeDay.setProgress(true, "");
        const screen = testCase.create();
        const strip = testCase.part(screen, "hourStrip");
        testCase.waitForRendering(strip);
        const image = testCase.grabImage(strip);
        const ink = screen.palette.windowText;
        const back = screen.palette.window;
        // The share of the ink in the pixel, from the channel where ink and window differ most.
        const cover = (x, y) => {
            const p = image.pixel(Math.floor(x), Math.floor(y));
            const t = Qt.color(ink);
            const channels = [[p.r, t.r], [p.g, t.g], [p.b, t.b]];
            return channels.map(c => 1 - Math.abs(c[0] - c[1])).reduce((a, b) => Math.min(a, b));
        };
        for (let day = 0; day < 7; ++day) {
            const cell = strip.cellRect(day);
            const middle = cell.x + cell.width / 2;
            const top = cover(middle, 3) > 0.9;
            const bottom = cover(middle, strip.height - 3) > 0.9;
            testCase.compare(top, day >= 4, "day " + day + " filled at its top");
            testCase.compare(bottom, day >= 5, "day " + day + " filled at its bottom");
        }
    }

    // ---- Rows of further spans ----

    function test_rows_data() {
        return [
            { tag: "none", alsoShow: "", left: false, rows: [] },
            { tag: "three", alsoShow: "week,month,year", left: false, rows: [
                { name: "This week", percentage: "64%", time: "2d 12h", spoken: "This week, 64 percent elapsed, 2d 12h left" },
                { name: "This month", percentage: "56%", time: "13d 12h", spoken: "This month, 56 percent elapsed, 13d 12h left" },
                { name: "This year", percentage: "96%", time: "13d 12h", spoken: "This year, 96 percent elapsed, 13d 12h left" },
            ] },
            { tag: "counting what is left", alsoShow: "day,week", left: true, rows: [
                { name: "Today", percentage: "50%", time: "12h", spoken: "Today, 50 percent left, 12h remaining" },
                { name: "This week", percentage: "36%", time: "2d 12h", spoken: "This week, 36 percent left, 2d 12h left" },
            ] },
        ];
    }

    // Each row under the time left, one element for screen readers, with its name, bar, number and
    // time; the time left keeps its place above them.
    function test_rows(data) {
        FakeDay.setProgress(data.left, data.alsoShow);
        const screen = testCase.create({ height: 238 + (data.rows.length ? 10 + 24 * data.rows.length : 0) });
        testCase.compare(screen.rowsHeight, data.rows.length ? 10 + 24 * data.rows.length : 0);
        const remaining = testCase.part(screen, "remaining");
        testCase.compare(remaining.mapToItem(screen, 0, remaining.height).y, screen.height - screen.rowsHeight);
        const column = testCase.part(screen, "alsoShown");
        const rows = Array.prototype.filter.call(column.children, child => child.objectName === "alsoShownRow");
        testCase.compare(rows.length, data.rows.length);
        let previousBottom = remaining.mapToItem(screen, 0, remaining.height).y;
        for (let i = 0; i < rows.length; ++i) {
            const row = rows[i];
            const expected = data.rows[i];
            testCase.compare(testCase.part(row, "name").text, expected.name);
            testCase.compare(testCase.part(row, "percentage").text, expected.percentage);
            testCase.compare(testCase.part(row, "remaining").text, expected.time);
            testCase.compare(row.Accessible.role, Accessible.Paragraph);
            testCase.compare(row.Accessible.name, expected.spoken);
            const rect = testCase.rectIn(row, screen);
            testCase.verify(rect.y >= previousBottom, "row " + i + " below the one before");
            testCase.verify(rect.y + rect.height <= screen.height, "row " + i + " inside the screen");
            testCase.compare(rect.width, screen.width);
            previousBottom = rect.y + rect.height;
            // Name, bar, number and time side by side, none over another.
            const name = testCase.rectIn(testCase.part(row, "name"), row);
            const bar = testCase.rectIn(testCase.part(row, "bar"), row);
            const percentage = testCase.rectIn(testCase.part(row, "percentage"), row);
            const time = testCase.rectIn(testCase.part(row, "remaining"), row);
            testCase.verify(name.x + name.width <= bar.x && bar.x + bar.width <= percentage.x
                            && percentage.x + percentage.width <= time.x, "row " + i + " in order");
            testCase.verify(bar.width > 40, "row " + i + " bar " + bar.width);
            const fill = testCase.part(row, "barFill");
            testCase.fuzzyCompare(fill.width, bar.width * FakeDay.clock.alsoShown[i].fraction, 1, "row " + i + " fill");
        }
    }

    // The row is read as its label only: the number and the sign are not separate elements, and
    // the hour strip is not read at all.
    function test_accessibility() {
        const screen = testCase.create();
        testCase.verify(testCase.part(screen, "number").Accessible.ignored);
        testCase.verify(testCase.part(screen, "percentSign").Accessible.ignored);
        testCase.verify(testCase.part(screen, "hourStrip").Accessible.ignored);
        const button = testCase.part(screen, "settingsButton");
        testCase.compare(button.Accessible.name, "Settings");
    }

    // ---- Rolling digits ----

    function test_rollsOnlyWhenThePercentageChanges_data() {
        return [
            { tag: "same percentage", from: testCase.timeFor(41, 1), to: testCase.timeFor(41, 500), rolls: false },
            { tag: "41 to 42", from: testCase.timeFor(41, 1), to: testCase.timeFor(42, 1), rolls: true, direction: 1 },
            { tag: "99 to 0 at midnight", from: 86399, to: 86400 + 1, rolls: true, direction: -1 },
            { tag: "back after the clock is set", from: testCase.timeFor(61), to: testCase.timeFor(30), rolls: true, direction: -1 },
            { tag: "a digit more", from: testCase.timeFor(9), to: testCase.timeFor(10), rolls: true, direction: 1 },
        ];
    }

    function test_rollsOnlyWhenThePercentageChanges(data) {
        FakeDay.setTimeOfDay(data.from);
        const screen = testCase.create();
        const number = testCase.part(screen, "number");
        testCase.compare(number.rolling, false, "a new screen shows its value without rolling");
        const remainingBefore = testCase.part(screen, "remaining").text;
        FakeDay.setTimeOfDay(data.to);
        testCase.compare(number.rolling, data.rolls);
        if (!data.rolls) {
            testCase.verify(testCase.part(screen, "remaining").text !== remainingBefore, "the rest updates");
            return;
        }
        testCase.compare(number.direction, data.direction);
        const units = testCase.part(number, "digit0");
        const entering = testCase.part(units, "entering");
        // Ease-out over 0.25 s: 0.68 of the way at half the time.
        AnimationClock.step(125);
        testCase.fuzzyCompare(entering.opacity, 0.685, 0.02);
        testCase.verify(data.direction > 0 ? entering.y > 0 : entering.y < 0, "comes in from the side of the change");
        AnimationClock.step(124);
        testCase.compare(number.rolling, true, "not over before 0.25 s");
        AnimationClock.step(1);
        testCase.compare(number.rolling, false);
        testCase.compare(entering.y, 0);
        testCase.compare(entering.opacity, 1);
        testCase.compare(testCase.part(units, "leaving").opacity, 0);
    }

    // ---- The row through a change of the number of digits ----

    /// The glyphs of `screen`'s number that can be seen, by digit and left edge on the screen, units
    /// last; the "%"'s left edge; the number's width. A leaving glyph counts while it has not faded.
    function rowLayout(screen: var): var {
        const number = testCase.part(screen, "number");
        const shown = [];
        const leaving = [];
        const entering = [];
        for (let i = number.digits.length + 2; i >= 0; --i) {
            const slot = testCase.findChild(number, "digit" + i);
            if (!slot)
                continue;
            for (const name of ["leaving", "entering"]) {
                const glyph = testCase.part(slot, name);
                if (glyph.text === "" || glyph.opacity <= 0)
                    continue;
                const at = { digit: glyph.text, x: glyph.mapToItem(screen, 0, 0).x, width: glyph.width };
                shown.push(at);
                (name === "leaving" ? leaving : entering).push(at);
            }
        }
        const byPlace = (a, b) => a.x - b.x || a.digit.localeCompare(b.digit);
        return {
            shown: shown.sort(byPlace),
            leaving: leaving,
            entering: entering,
            sign: testCase.part(screen, "percentSign").mapToItem(screen, 0, 0).x,
            width: number.width
        };
    }

    function glyphsText(glyphs: var): string {
        return glyphs.map(g => g.digit + "@" + g.x.toFixed(2)).join(" ");
    }

    function sameGlyphs(found: var, wanted: var, what: string) {
        testCase.compare(testCase.glyphsText(found), testCase.glyphsText(wanted), what);
    }

    /// Whether `glyph` stands as one of `layout`'s glyphs, the same digit in the same place.
    function standsIn(glyph: var, layout: var): bool {
        return layout.shown.some(g => g.digit === glyph.digit && Math.abs(g.x - glyph.x) < 0.01);
    }

    function test_rowThroughAChangeOfDigits_data() {
        const changes = [
            { tag: "9 to 10", from: testCase.timeFor(9, 1), to: testCase.timeFor(10, 1) },
            { tag: "10 to 9, the clock set back", from: testCase.timeFor(10, 1), to: testCase.timeFor(9, 1) },
            { tag: "99 to 0 at midnight", from: 86399, to: 86400 + 1 },
            { tag: "0 to 99, the clock set back over midnight", from: 1, to: -1 },
            // The units digit stays 5, but not in its place.
            { tag: "15 to 5, the clock set back", from: testCase.timeFor(15, 1), to: testCase.timeFor(5, 1) },
        ];
        const rows = [];
        for (const change of changes) {
            rows.push(Object.assign({ reduceMotion: false }, change));
            rows.push(Object.assign({}, change, { tag: change.tag + ", reduced motion", reduceMotion: true }));
        }
        return rows;
    }

    // The row goes from the layout of the old number to that of the new one without a jump: the "%"
    // and the number's width ease from the old to the new, each outgoing digit rolls out where it
    // stood and each incoming one in where it will stand, all within the screen's width. With
    // reduced motion, the new layout at once and nothing between.
    function test_rowThroughAChangeOfDigits(data) {
        // The new layout as a screen made at the new value shows it.
        FakeDay.setTimeOfDay(data.to);
        const fresh = testCase.create({ reduceMotion: data.reduceMotion });
        const after = testCase.rowLayout(fresh);
        fresh.destroy();
        FakeDay.setTimeOfDay(data.from);
        const screen = testCase.create({ reduceMotion: data.reduceMotion });
        AnimationClock.step(1000);
        const before = testCase.rowLayout(screen);
        for (const layout of [before, after]) {
            const units = layout.shown[layout.shown.length - 1];
            testCase.compare(layout.sign, units.x + units.width + 1, "the sign one after the units");
        }

        FakeDay.setTimeOfDay(data.to);
        const elapsed = [0, 40, 125, 210, 249, 250];
        const samples = [];
        for (let i = 0; i < elapsed.length; ++i) {
            if (i > 0)
                AnimationClock.step(elapsed[i] - elapsed[i - 1]);
            const now = testCase.rowLayout(screen);
            const when = " at " + elapsed[i] + " ms";
            for (const glyph of now.shown) {
                testCase.verify(glyph.x >= 0 && glyph.x + glyph.width <= screen.width,
                    glyph.digit + " at " + glyph.x + " is outside the screen" + when);
            }
            if (data.reduceMotion) {
                testCase.sameGlyphs(now.shown, after.shown, "the new digits" + when);
                testCase.compare(now.sign, after.sign, "the new place of the sign" + when);
                testCase.compare(now.width, after.width, "the new width" + when);
                continue;
            }
            for (const glyph of now.leaving)
                testCase.verify(testCase.standsIn(glyph, before), glyph.digit + " leaves from " + glyph.x + when);
            for (const glyph of now.entering)
                testCase.verify(testCase.standsIn(glyph, after), glyph.digit + " comes in at " + glyph.x + when);
            samples.push(now);
        }
        if (data.reduceMotion)
            return;

        const first = samples[0];
        const last = samples[samples.length - 1];
        testCase.sameGlyphs(first.shown, before.shown, "the old digits at the start");
        testCase.compare(first.sign, before.sign, "the sign where it was at the start");
        testCase.compare(first.width, before.width, "the old width at the start");
        testCase.sameGlyphs(last.shown, after.shown, "the new digits at the end");
        testCase.compare(last.sign, after.sign, "the sign in its new place at the end");
        testCase.compare(last.width, after.width, "the new width at the end");
        testCase.compare(testCase.part(screen, "number").rolling, false);
        // In between, always on the way from the old place to the new, never back.
        const way = Math.sign(after.sign - before.sign);
        testCase.verify(way !== 0, "the sign moves");
        for (let i = 1; i < samples.length; ++i) {
            const step = samples[i].sign - samples[i - 1].sign;
            testCase.verify(Math.sign(step) === way || step === 0,
                "the sign went from " + samples[i - 1].sign + " to " + samples[i].sign);
            const grown = samples[i].width - samples[i - 1].width;
            testCase.verify(Math.sign(grown) === way || grown === 0,
                "the number went from " + samples[i - 1].width + " to " + samples[i].width + " wide");
        }
        const middle = samples[2];
        testCase.verify(middle.sign !== before.sign && middle.sign !== after.sign,
            "the sign between its places half-way, at " + middle.sign);
    }

    // ---- Every glyph inside its row, clear of the sign ----

    /// The part of `item` that reaches the screen: its bounds in `target`'s coordinates, cut by
    /// every ancestor that clips, as the scene graph cuts them; null when nothing is left.
    function visibleRect(item: var, target: var): var {
        let r = testCase.rectIn(item, target);
        for (let up = item.parent; up && up !== target; up = up.parent) {
            if (!up.clip)
                continue;
            const c = testCase.rectIn(up, target);
            const left = Math.max(r.x, c.x);
            const top = Math.max(r.y, c.y);
            const right = Math.min(r.x + r.width, c.x + c.width);
            const bottom = Math.min(r.y + r.height, c.y + c.height);
            if (right <= left || bottom <= top)
                return null;
            r = Qt.rect(left, top, right - left, bottom - top);
        }
        return r;
    }

    function test_glyphsStayInTheirRow_data() {
        return [
            { tag: "41 to 42, as many digits", from: testCase.timeFor(41, 1), to: testCase.timeFor(42, 1) },
            { tag: "9 to 10, a digit more", from: testCase.timeFor(9, 1), to: testCase.timeFor(10, 1) },
            { tag: "10 to 9, a digit less", from: testCase.timeFor(10, 1), to: testCase.timeFor(9, 1) },
            { tag: "99 to 0 at a new day", from: 86399, to: 86400 + 1 },
        ];
    }

    // Whatever of a digit can be seen, at every frame of a roll, lies inside the percentage's row
    // (not over the caption under it) and left of the "%" (never under the sign): at 40 ms into a
    // roll the incoming digit stands half a line below its place, and while the row eases to a new
    // width the digits of the wider number reach past the sign.
    function test_glyphsStayInTheirRow(data) {
        FakeDay.setTimeOfDay(data.from);
        const screen = testCase.create();
        AnimationClock.step(1000);
        const number = testCase.part(screen, "number");
        const row = testCase.rectIn(testCase.part(screen, "percentageRow"), screen);
        const sign = testCase.part(screen, "percentSign");
        FakeDay.setTimeOfDay(data.to);
        testCase.verify(number.rolling, "the number rolls");
        let elapsed = 0;
        for (const at of [0, 20, 40, 80, 125, 180, 249, 250]) {
            AnimationClock.step(at - elapsed);
            elapsed = at;
            const signLeft = testCase.rectIn(sign, screen).x;
            for (let i = 0; i < Math.max(number.slotCount, number.digits.length) + 1; ++i) {
                const slot = testCase.findChild(number, "digit" + i);
                if (!slot)
                    continue;
                for (const name of ["entering", "leaving"]) {
                    const glyph = testCase.part(slot, name);
                    if (glyph.text === "" || glyph.opacity <= 0)
                        continue;
                    const seen = testCase.visibleRect(glyph, screen);
                    if (!seen)
                        continue;
                    const what = name + " " + glyph.text + " at " + at + " ms: " + seen;
                    testCase.verify(seen.y >= row.y && seen.y + seen.height <= row.y + row.height,
                        what + " is outside the row " + row);
                    testCase.verify(seen.x + seen.width <= signLeft, what + " reaches the sign at " + signLeft);
                }
            }
        }
        testCase.compare(number.rolling, false);
        // Settled, nothing of a digit is cut: the whole glyph box can be seen.
        const units = testCase.part(testCase.part(number, "digit0"), "entering");
        const whole = testCase.rectIn(units, screen);
        const seen = testCase.visibleRect(units, screen);
        testCase.verify(seen && seen.width === whole.width && seen.height === whole.height,
            "the settled units digit is drawn whole: " + seen + " of " + whole);
    }

    // With reduced motion the new value replaces the old at once.
    function test_reducedMotionReplacesAtOnce() {
        FakeDay.setTimeOfDay(testCase.timeFor(41));
        const screen = testCase.create({ reduceMotion: true });
        const number = testCase.part(screen, "number");
        FakeDay.setTimeOfDay(testCase.timeFor(42));
        testCase.compare(number.rolling, false);
        testCase.compare(number.digits, "42");
        const entering = testCase.part(testCase.part(number, "digit0"), "entering");
        testCase.compare(entering.opacity, 1);
        testCase.compare(entering.y, 0);
    }

    // A screen made afresh (back from the settings) shows the current value without rolling.
    function test_freshScreenDoesNotRoll() {
        FakeDay.setTimeOfDay(testCase.timeFor(41));
        FakeDay.setScreen(ClockBridge.Settings);
        const view = testCase.createTemporaryObject(popoverComponent, root, { clock: FakeDay.clock });
        FakeDay.setTimeOfDay(testCase.timeFor(42));
        view.navigate(ClockBridge.Progress);
        const number = testCase.part(view.current, "number");
        testCase.compare(number.digits, "42");
        testCase.compare(number.rolling, false);
    }

    // The settings button leads to the settings screen.
    function test_settingsButton() {
        const screen = testCase.create();
        const asked = [];
        screen.navigateRequested.connect(s => asked.push(s));
        testCase.mouseClick(testCase.part(screen, "settingsButton"));
        testCase.compare(asked, [ClockBridge.Settings]);
    }
}
}
