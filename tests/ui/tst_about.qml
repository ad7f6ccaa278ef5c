// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The About screen: its version line, the icon's place, the note, the spacers and the way back.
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

    name: "About"

    Component {
        id: screenComponent

        AboutScreen {
            width: 256
            height: 238
        }
    }

    function init() {
        FakeDay.restart();
    }

    function create(properties: var): var {
        return testCase.make(screenComponent, Object.assign({ clock: FakeDay.clock }, properties || {}));
    }

    function test_version_data() {
        return [
            { tag: "the build's version", version: "2.4.1", line: "Version 2.4.1" },
            { tag: "none", version: "", line: "Version 1.0" },
        ];
    }

    function test_version(data) {
        const screen = testCase.create({ version: data.version });
        const line = testCase.part(screen, "version");
        testCase.compare(line.text, data.line);
        testCase.compare(line.font.pixelSize, 12);
        testCase.verify(Math.abs(line.color.a - Foreground.opacityFor(line.palette.windowText, line.palette.window, 0.55, Foreground.textContrast)) < 0.01, "secondary");
    }

    // By default the version is the application's own.
    function test_versionIsTheApplications() {
        const before = Qt.application.version;
        Qt.application.version = "3.1";
        const screen = testCase.create();
        testCase.compare(testCase.part(screen, "version").text, "Version 3.1");
        Qt.application.version = before;
    }

    // From the top: the 24-high bar, a spacer, the 64 x 64 icon and 10, the name and 4, the
    // version, a spacer, the two-line note, a spacer; the three spacers share the free height.
    function test_layout() {
        const screen = testCase.create();
        testCase.compare(testCase.rectIn(testCase.part(screen, "topBar"), screen), Qt.rect(0, 0, screen.width, 24));
        const icon = testCase.part(screen, "icon");
        const iconRect = testCase.rectIn(icon, screen);
        testCase.compare(Qt.size(iconRect.width, iconRect.height), Qt.size(64, 64));
        testCase.fuzzyCompare(iconRect.x + iconRect.width / 2, screen.width / 2, 0.5, "centred across");
        const name = testCase.part(screen, "name");
        testCase.compare(name.mapToItem(screen, 0, 0).y, iconRect.y + iconRect.height + 10);
        testCase.compare(name.text, "Solvane");
        testCase.compare(name.font.pixelSize, 15);
        testCase.compare(name.font.weight, Font.Medium);
        const version = testCase.part(screen, "version");
        testCase.compare(version.mapToItem(screen, 0, 0).y, name.mapToItem(screen, 0, name.height).y + 4);
        const spacers = ["upperSpacer", "middleSpacer", "lowerSpacer"].map(n => testCase.part(screen, n));
        testCase.verify(spacers[0].height >= 12 && spacers[1].height >= 16, "minimum lengths");
        testCase.fuzzyCompare(spacers[0].height, spacers[1].height, 1, "equal shares");
        testCase.fuzzyCompare(spacers[1].height, spacers[2].height, 1, "equal shares");
        const lower = spacers[2];
        testCase.fuzzyCompare(lower.mapToItem(screen, 0, lower.height).y, screen.height, 0.01, "down to the bottom edge");
    }

    // Exactly two centred lines, in the secondary level.
    function test_note() {
        const screen = testCase.create();
        const note = testCase.part(screen, "note");
        testCase.compare(note.text, "Solvane.\nThat’s it.");
        testCase.compare(note.lineCount, 2);
        testCase.compare(note.horizontalAlignment, Text.AlignHCenter);
        testCase.compare(note.font.pixelSize, 13);
        testCase.fuzzyCompare(note.mapToItem(screen, note.width / 2, 0).x, screen.width / 2, 0.5, "centred across");
    }

    function test_icon_data() {
        return [
            { tag: "no icon", source: "", placeholder: true },
            { tag: "an icon that does not load", source: "file:///nonexistent/icon.png", placeholder: true },
        ];
    }

    // Screen readers skip the icon; without an image a plain tile keeps its place.
    function test_icon(data) {
        const screen = testCase.create({ iconSource: data.source });
        const icon = testCase.part(screen, "icon");
        testCase.verify(icon.Accessible.ignored);
        testCase.tryCompare(testCase.part(screen, "iconPlaceholder"), "visible", data.placeholder);
    }

    function test_backButton() {
        const screen = testCase.create();
        const button = testCase.part(screen, "backButton");
        testCase.compare(button.text, "Back");
        testCase.compare(button.font.pixelSize, 12);
        testCase.compare(button.mapToItem(screen, 0, 0).x, 0);
        const asked = [];
        screen.navigateRequested.connect(s => asked.push(s));
        testCase.mouseClick(button);
        testCase.compare(asked, [ClockBridge.Settings]);
    }

    // "‹ Back", not "‹Back": the chevron's ink and the text's stand apart, as a space would keep them.
    function test_backButtonGap() {
        const screen = testCase.create();
        const button = testCase.part(screen, "backButton");
        testCase.waitForRendering(button);
        const image = testCase.grabImage(button);
        // Against the button's own background, whatever it is: its corner.
        const background = image.pixel(0, 0);
        const inked = x => {
            for (let y = 0; y < image.height; ++y) {
                const p = image.pixel(x, y);
                if (Math.abs(p.r - background.r) + Math.abs(p.g - background.g) + Math.abs(p.b - background.b)
                        + Math.abs(p.a - background.a) > 0.5)
                    return true;
            }
            return false;
        };
        let x = 0;
        while (x < image.width && !inked(x))
            ++x;
        while (x < image.width && inked(x))
            ++x;
        const chevronEnd = x;
        while (x < image.width && !inked(x))
            ++x;
        testCase.verify(x < image.width, "no text after the chevron");
        testCase.verify(x - chevronEnd >= 4, "a gap of " + (x - chevronEnd) + " px between the chevron and the text");
    }
}
}
