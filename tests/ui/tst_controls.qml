// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The popover's shared controls: the quiet button's highlight, the header row and the switch row.
import QtQuick
import QtTest
import Solvane
import SolvaneTest

// A TestCase is itself invisible, so the controls live in a visible root that receives the mouse.
Item {
    id: root

    width: 300
    height: 200

SolvaneTestCase {
    id: testCase

    name: "Controls"

    Component {
        id: buttonComponent

        QuietButton {
            // A label of the caller's own size: the style must keep it.
            contentItem: Item {
                implicitWidth: 40
                implicitHeight: 20
            }
        }
    }

    Component {
        id: headerComponent

        NavigationHeader {}
    }

    Component {
        id: switchComponent

        SettingsSwitch {}
    }

    // The settings screen, whose two switch rows are stacked with a divider between them.
    Component {
        id: settingsComponent

        SettingsScreen {}
    }

    function create(component: Component, properties: var): var {
        return testCase.make(component, properties);
    }

    // ---- Quiet button ----

    function test_highlight_data() {
        return [
            { tag: "idle", hover: false, press: false, opacity: 0 },
            { tag: "hovered", hover: true, press: false, opacity: 0.045 },
            { tag: "pressed while hovered", hover: true, press: true, opacity: 0.09 },
            { tag: "released while hovered", hover: true, press: true, release: true, opacity: 0.045 },
        ];
    }

    // Reduced motion, so each opacity is there as soon as the state changes.
    function test_highlight(data) {
        const button = testCase.create(buttonComponent, { x: 10, y: 10, reduceMotion: true });
        const highlight = testCase.part(button, "highlight");
        testCase.mouseMove(root, 200, 150);
        testCase.compare(button.hovering, false, "a new button is not hovered");
        if (data.hover)
            testCase.mouseMove(button, 20, 10);
        if (data.press)
            testCase.mousePress(button, 20, 10);
        if (data.release)
            testCase.mouseRelease(button, 20, 10);
        testCase.compare(button.hovering, data.hover);
        testCase.fuzzyCompare(highlight.opacity, data.opacity, 1e-6);
        if (data.press && !data.release)
            testCase.mouseRelease(button, 20, 10);
    }

    function test_hoverEndsOnExit() {
        const button = testCase.create(buttonComponent, { x: 10, y: 10, reduceMotion: true });
        testCase.mouseMove(button, 20, 10);
        testCase.verify(button.hovering);
        testCase.mouseMove(root, 200, 150);
        testCase.compare(button.hovering, false);
        testCase.compare(testCase.part(button, "highlight").opacity, 0);
    }

    // No padding and no size of its own: the highlight and the hit area are the label's frame.
    function test_highlightFillsTheLabel() {
        const button = testCase.create(buttonComponent, { x: 10, y: 10 });
        const highlight = testCase.part(button, "highlight");
        testCase.compare(Qt.size(button.width, button.height), Qt.size(40, 20));
        testCase.compare(testCase.rectIn(highlight, button), Qt.rect(0, 0, button.width, button.height));
        testCase.compare(testCase.rectIn(button.contentItem, button), Qt.rect(0, 0, button.width, button.height));
        testCase.compare(highlight.radius, 4);
    }

    function test_highlightColour_data() {
        return [
            { tag: "light appearance", text: "#000000" },
            { tag: "dark appearance", text: "#ffffff" },
        ];
    }

    function test_highlightColour(data) {
        const button = testCase.create(buttonComponent, {});
        button.palette.windowText = data.text;
        const highlight = testCase.part(button, "highlight");
        testCase.verify(Qt.colorEqual(highlight.color, data.text), "highlight colour " + highlight.color);
    }

    function test_hoverAnimation_data() {
        return [
            { tag: "motion allowed", reduceMotion: false },
            { tag: "reduced motion", reduceMotion: true },
        ];
    }

    // Hovering eases out over 0.12 s unless motion is reduced; pressing never eases. Leaving
    // eases back the same way.
    function test_hoverAnimation(data) {
        const button = testCase.create(buttonComponent, { x: 10, y: 10, reduceMotion: data.reduceMotion });
        const highlight = testCase.part(button, "highlight");
        testCase.mouseMove(root, 200, 150);
        testCase.mouseMove(button, 20, 10);
        if (!data.reduceMotion) {
            testCase.compare(highlight.opacity, 0, "starts from nothing");
            // Ease-out: 0.68 of the way at half the time.
            AnimationClock.step(60);
            testCase.fuzzyCompare(highlight.opacity, 0.045 * 0.685, 0.002);
            AnimationClock.step(59);
            testCase.verify(highlight.opacity < 0.045, "not there before 0.12 s");
            AnimationClock.step(1);
        }
        testCase.fuzzyCompare(highlight.opacity, 0.045, 1e-6);
        testCase.mousePress(button, 20, 10);
        testCase.fuzzyCompare(highlight.opacity, 0.09, 1e-6, "pressing shows at once");
        testCase.mouseRelease(button, 20, 10);
        testCase.mouseMove(root, 200, 150);
        if (!data.reduceMotion) {
            AnimationClock.step(60);
            testCase.fuzzyCompare(highlight.opacity, 0.045 * (1 - 0.685), 0.002, "fades out the same way");
            AnimationClock.step(60);
        }
        testCase.compare(highlight.opacity, 0);
    }

    function test_buttonKeys_data() {
        return [
            { tag: "space", key: Qt.Key_Space, clicks: 1 },
            { tag: "return", key: Qt.Key_Return, clicks: 1 },
            { tag: "enter", key: Qt.Key_Enter, clicks: 1 },
            { tag: "ctrl+space", key: Qt.Key_Space, modifiers: Qt.ControlModifier, clicks: 0 },
            { tag: "a letter", key: Qt.Key_A, clicks: 0 },
        ];
    }

    // Activated on the key's release, once; the highlight shows the press meanwhile.
    function test_buttonKeys(data) {
        const button = testCase.create(buttonComponent, { x: 10, y: 10, reduceMotion: true });
        let clicks = 0;
        button.clicked.connect(() => ++clicks);
        button.forceActiveFocus();
        const modifiers = data.modifiers ?? Qt.NoModifier;
        testCase.keyPress(data.key, modifiers);
        testCase.compare(clicks, 0, "nothing before the release");
        testCase.compare(button.pressed, data.clicks > 0);
        testCase.keyRelease(data.key, modifiers);
        testCase.compare(clicks, data.clicks);
        testCase.compare(button.pressed, false);
    }

    // Tab reaches the button and shows the focus; a click focuses it without showing it.
    function test_buttonFocus() {
        const first = testCase.create(buttonComponent, { x: 10, y: 10 });
        const second = testCase.create(buttonComponent, { x: 100, y: 10 });
        testCase.verify(first.activeFocusOnTab && second.activeFocusOnTab);
        testCase.mouseClick(first, 20, 10);
        testCase.verify(first.activeFocus, "a click focuses");
        testCase.verify(!first.visualFocus, "no ring for a click");
        testCase.keyClick(Qt.Key_Tab);
        testCase.verify(second.activeFocus, "Tab moves on");
        testCase.verify(second.visualFocus, "a ring for the keyboard");
        testCase.verify(!first.activeFocus);
    }

    // The ring is drawn, in the focus colour, for the keyboard's focus only: the new settings'
    // choice rows and the row buttons are quiet buttons too.
    function test_focusRingDrawn() {
        const first = testCase.create(buttonComponent, { x: 10, y: 10 });
        const second = testCase.create(buttonComponent, { x: 100, y: 10 });
        const ring = testCase.part(second, "focusRing");
        const edge = () => {
            testCase.waitForRendering(second);
            return testCase.grabImage(second).pixel(20, 0);
        };
        const before = edge();
        testCase.mouseClick(second, 20, 10);
        testCase.verify(!ring.visible, "no ring after a click");
        testCase.mouseClick(first, 20, 10);
        testCase.keyClick(Qt.Key_Tab);
        testCase.verify(second.visualFocus);
        testCase.verify(ring.visible, "a ring for the keyboard");
        const ringed = edge();
        testCase.verify(!Qt.colorEqual(ringed, before), "the ring changes the edge's pixels");
        const colour = Foreground.focus(second.palette.highlight, second.palette.windowText, second.palette.window);
        testCase.verify(Qt.colorEqual(ringed, colour), "the ring in the focus colour " + colour + ": " + ringed);
    }

    // The screen reader's Press (through the tree, in tst_popoverscene) calls this function.
    function test_buttonAccessibleAction() {
        const button = testCase.create(buttonComponent, { text: "Go" });
        let clicks = 0;
        button.clicked.connect(() => ++clicks);
        testCase.compare(button.Accessible.role, Accessible.Button);
        testCase.compare(button.Accessible.name, "Go");
        button.accessiblePressAction();
        testCase.compare(clicks, 1);
    }

    // ---- Navigation header ----

    function test_headerLayout_data() {
        return [
            { tag: "settings screen width", width: 268 },
            { tag: "narrow", width: 120 },
        ];
    }

    // Button 20 x 24 at the leading edge, the title 12 after it, the rest left empty.
    function test_headerLayout(data) {
        const header = testCase.create(headerComponent, { title: "Settings", destination: 0, width: data.width });
        const button = testCase.part(header, "backButton");
        const title = testCase.part(header, "title");
        testCase.compare(header.height, 24);
        testCase.compare(testCase.rectIn(button, header), Qt.rect(0, 0, 20, header.height));
        testCase.compare(title.mapToItem(header, 0, 0).x, button.width + 12);
        testCase.fuzzyCompare(title.mapToItem(header, 0, title.height / 2).y, header.height / 2, 0.5, "title centred");
        testCase.compare(title.font.pixelSize, 13);
        testCase.compare(title.font.weight, Font.Medium);
        testCase.compare(title.text, "Settings");
        const chevron = testCase.part(header, "chevron");
        const centre = chevron.mapToItem(button, chevron.width / 2, chevron.height / 2);
        testCase.fuzzyCompare(centre.x, button.width / 2, 0.5, "chevron centred across");
        testCase.fuzzyCompare(centre.y, button.height / 2, 0.5, "chevron centred down");
        testCase.verify(chevron.width > 0 && chevron.width <= button.width && chevron.height <= button.height,
            "chevron fits");
    }

    // A title that looks like markup or a translation key is shown as it is.
    function test_headerTitleVerbatim() {
        const header = testCase.create(headerComponent, { title: "<b>About</b> %1", destination: 1 });
        const title = testCase.part(header, "title");
        testCase.compare(title.text, "<b>About</b> %1");
        testCase.compare(title.textFormat, Text.PlainText);
    }

    function test_backNavigates_data() {
        return [
            { tag: "to progress", destination: 0 },
            { tag: "to settings", destination: 1 },
        ];
    }

    function test_backNavigates(data) {
        const header = testCase.create(headerComponent, { title: "T", destination: data.destination, width: 268 });
        const asked = [];
        header.navigateRequested.connect(screen => asked.push(screen));
        testCase.mouseClick(testCase.part(header, "title"));
        testCase.compare(asked, [], "the title is not a button");
        testCase.mouseClick(testCase.part(header, "backButton"));
        testCase.compare(asked, [data.destination]);
    }

    function test_headerAccessibility() {
        const header = testCase.create(headerComponent, { title: "Settings", destination: 0 });
        const button = testCase.part(header, "backButton");
        testCase.compare(button.Accessible.name, "Back");
        testCase.verify(testCase.part(header, "chevron").Accessible.ignored, "the symbol is not read out");
    }

    function test_chevronColour() {
        const header = testCase.create(headerComponent, { title: "Settings", destination: 0 });
        header.palette.windowText = "#336699";
        testCase.verify(Qt.colorEqual(testCase.part(header, "chevron").color, "#336699"));
    }

    // ---- Switch row ----

    // Title at the leading edge, switch at the trailing one, both centred in the row; size 13.
    function test_switchLayout() {
        const row = testCase.create(switchComponent, { title: "Show percentage", isOn: false, width: 268, height: 40 });
        const title = testCase.part(row, "title");
        const control = testCase.part(row, "switch");
        testCase.compare(title.mapToItem(row, 0, 0).x, 0);
        testCase.compare(control.mapToItem(row, control.width, 0).x, row.width);
        testCase.fuzzyCompare(title.mapToItem(row, 0, title.height / 2).y, row.height / 2, 0.5);
        testCase.fuzzyCompare(control.mapToItem(row, 0, control.height / 2).y, row.height / 2, 0.5);
        testCase.compare(title.font.pixelSize, 13);
        testCase.compare(title.font.weight, Font.Normal);
        testCase.compare(title.text, "Show percentage");
    }

    // Rows stretch across the column and share its height.
    // Both rows span the screen's width and take equal whole-pixel shares of the free height (a
    // 200-high screen leaves 159 for five rows); the second starts one divider below the first.
    function test_switchRowsFillTheirContainer() {
        FakeDay.restart();
        const screen = testCase.create(settingsComponent, { clock: FakeDay.clock, width: 300, height: 234 });
        const first = testCase.part(screen, "percentageSwitch");
        const second = testCase.part(screen, "launchSwitch");
        testCase.compare(testCase.rectIn(first, screen), Qt.rect(0, 37, screen.width, 32));
        testCase.compare(testCase.rectIn(second, screen), Qt.rect(0, 70, screen.width, 32));
        // The switch itself keeps to the trailing edge of its row, centred in its height on a
        // whole pixel.
        const control = testCase.part(second, "switch");
        testCase.compare(testCase.rectIn(control, second), Qt.rect(screen.width - control.width,
            Math.floor((second.height - control.height) / 2), control.width, control.height));
    }

    function test_switchFlips_data() {
        return [
            { tag: "off, owner turns it on", isOn: false, accept: true },
            { tag: "on, owner turns it off", isOn: true, accept: true },
            { tag: "off, owner refuses", isOn: false, accept: false },
            { tag: "on, owner refuses", isOn: true, accept: false },
        ];
    }

    // One report with the new value; the switch then shows the owner's value, whatever it chose.
    function test_switchFlips(data) {
        const row = testCase.create(switchComponent, { title: "Launch at login", isOn: data.isOn, width: 268, height: 40 });
        const control = testCase.part(row, "switch");
        const reported = [];
        row.toggled.connect(value => {
            reported.push(value);
            if (data.accept)
                row.isOn = value;
        });
        testCase.compare(control.checked, data.isOn);
        testCase.mouseClick(control);
        testCase.compare(reported, [!data.isOn]);
        const shown = data.accept ? !data.isOn : data.isOn;
        testCase.compare(control.checked, shown);
        // The switch keeps following the owner after a flip.
        row.isOn = !shown;
        testCase.compare(control.checked, !shown);
    }

    // Space flips the switch as a click does: one report, the owner's value shown after.
    function test_switchKey() {
        const row = testCase.create(switchComponent, { title: "Launch at login", isOn: false, width: 268, height: 40 });
        const control = testCase.part(row, "switch");
        const reported = [];
        row.toggled.connect(value => reported.push(value));
        control.forceActiveFocus();
        testCase.keyClick(Qt.Key_Space);
        testCase.compare(reported, [true]);
        testCase.compare(control.checked, false, "the owner did not take it");
        testCase.compare(control.Accessible.role, Accessible.CheckBox);
        testCase.verify(control.Accessible.checkable);
        row.isOn = true;
        testCase.verify(control.Accessible.checked);
    }

    function test_switchTitleIsInert() {
        const row = testCase.create(switchComponent, { title: "Launch at login", isOn: false, width: 268, height: 40 });
        let reports = 0;
        row.toggled.connect(() => ++reports);
        testCase.mouseClick(testCase.part(row, "title"));
        testCase.mouseClick(row, 134, 20);
        testCase.compare(reports, 0);
    }

    function test_switchAccessibility_data() {
        return [
            { tag: "percentage", title: "Show percentage" },
            { tag: "login", title: "Launch at login" },
        ];
    }

    // The switch is named by the title; the title's text is not read a second time.
    function test_switchAccessibility(data) {
        const row = testCase.create(switchComponent, { title: data.title, isOn: true });
        const control = testCase.part(row, "switch");
        testCase.compare(control.Accessible.name, data.title);
        testCase.verify(testCase.part(row, "title").Accessible.ignored);
    }

    // On is drawn in the window text colour, off in the level of it that stands out 3 : 1 from
    // the window.
    function test_switchColours() {
        const row = testCase.create(switchComponent, { title: "T", isOn: true });
        row.palette.windowText = "#336699";
        row.palette.window = "#f4f4f4";
        const track = testCase.part(row, "track");
        testCase.verify(Qt.colorEqual(track.color, "#336699"), "on colour " + track.color);
        row.isOn = false;
        testCase.verify(!Qt.colorEqual(track.color, "#336699"), "off differs from on");
        testCase.fuzzyCompare(track.color.a, Foreground.controlOpacity(Qt.color("#336699"), Qt.color("#f4f4f4")), 0.01);
        testCase.verify(track.color.a < 1, "off is a level of the text");
    }
}
}
