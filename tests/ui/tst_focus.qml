// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// Where the keyboard is and where it goes: the focus ring of every control, for the keyboard's
// focus only, in light and dark; the focus on each new screen, back on the opener after Back, on
// the percentage as the popover opens; and the login alert, which holds the keyboard.
import QtQuick
import QtTest
import Solvane
import SolvaneTest

Item {
    id: root

    width: 300
    height: 282

SolvaneTestCase {
    id: testCase

    name: "Focus"

    Component {
        id: popoverComponent

        PopoverView {}
    }

    // Window, text and highlight: the light and dark popover, and Breeze's light colours, whose
    // highlight (2.2 : 1 on its window) the ring mixes towards the text.
    readonly property var palettes: [
        { name: "light", window: "#f6f5f4", text: "#1d1d1d", highlight: "#3584e4" },
        { name: "dark", window: "#242424", text: "#f2f2f2", highlight: "#3584e4" },
        { name: "Breeze", window: "#eff0f1", text: "#232629", highlight: "#3daee9" },
    ]

    function init() {
        FakeDay.restart();
    }

    function create(screen: int, colours: var): var {
        FakeDay.setScreen(screen);
        const view = testCase.make(popoverComponent, { clock: FakeDay.clock, reduceMotion: true });
        if (colours) {
            view.palette.window = colours.window;
            view.palette.windowText = colours.text;
            view.palette.highlight = colours.highlight;
        }
        return view;
    }

    /// The item at the end of `path` ("launchSwitch/switch") under `item`.
    function at(item: var, path: string): var {
        let found = item;
        for (const name of path.split("/"))
            found = testCase.part(found, name);
        return found;
    }

    function focused(view: var): var {
        return view.Window.activeFocusItem;
    }

    // ---- The ring ----

    // Every control of every screen, with what its screen needs to show it.
    readonly property var controls: [
        { tag: "gear", screen: ClockBridge.Progress, control: "settingsButton" },
        { tag: "settings' Back", screen: ClockBridge.Settings, control: "header/backButton" },
        { tag: "percentage switch", screen: ClockBridge.Settings, control: "percentageSwitch/switch" },
        { tag: "login switch", screen: ClockBridge.Settings, control: "launchSwitch/switch" },
        { tag: "approval link", screen: ClockBridge.Settings, control: "approvalLink", approval: true },
        { tag: "progress row", screen: ClockBridge.Settings, control: "measureRow" },
        { tag: "notifications row", screen: ClockBridge.Settings, control: "notificationsRow" },
        { tag: "about row", screen: ClockBridge.Settings, control: "aboutRow" },
        { tag: "quit row", screen: ClockBridge.Settings, control: "quitRow" },
        { tag: "follow row", screen: ClockBridge.Measure, control: "followRow" },
        { tag: "time left switch", screen: ClockBridge.Measure, control: "leftSwitch/switch" },
        { tag: "day start field", screen: ClockBridge.Measure, control: "dayStartField", field: true },
        { tag: "work day row", screen: ClockBridge.Measure, control: "workDayRow" },
        { tag: "also show row", screen: ClockBridge.Measure, control: "alsoShowRow" },
        { tag: "a span to follow", screen: ClockBridge.Follow, control: "choice1" },
        { tag: "set hours link", screen: ClockBridge.Follow, control: "setHoursLink", followWorkDay: true },
        { tag: "work day start", screen: ClockBridge.WorkDay, control: "startField", field: true },
        { tag: "a weekday", screen: ClockBridge.WorkDay, control: "day3" },
        { tag: "clear the work day", screen: ClockBridge.WorkDay, control: "clearRow", workDay: true },
        { tag: "a span also shown", screen: ClockBridge.AlsoShow, control: "choice2" },
        { tag: "minutes before the end", screen: ClockBridge.Notifications, control: "beforeEndField", field: true },
        { tag: "a share to notify", screen: ClockBridge.Notifications, control: "milestone50" },
        { tag: "work day start notified", screen: ClockBridge.Notifications, control: "startSwitch/switch",
          workDay: true },
        { tag: "about's Back", screen: ClockBridge.About, control: "backButton" },
        { tag: "alert's OK", screen: ClockBridge.Settings, control: "okButton", alert: true },
    ]

    function test_ring_data() {
        const rows = [];
        for (const colours of testCase.palettes) {
            for (const control of testCase.controls)
                rows.push(Object.assign({}, control, { tag: control.tag + ", " + colours.name, colours: colours }));
        }
        return rows;
    }

    // Before any focus, after a press of the pointer (released off the control, so nothing is
    // done) and after Tab: the ring's pixels are the window's until the keyboard brings the focus,
    // then the ring's colour, 3 : 1 or more against the window, as the grab has them.
    function test_ring(data) {
        if (data.approval)
            FakeDay.setLoginStatus(ClockBridge.RequiresApproval);
        if (data.followWorkDay)
            FakeDay.clock.setFollow(ClockBridge.SpanWorkDay);
        if (data.workDay)
            FakeDay.clock.setWorkDay("09:00", "17:00", 0x1f);
        const view = testCase.create(data.screen, data.colours);
        if (data.alert)
            FakeDay.setLoginError("Permission denied");
        const control = data.alert ? testCase.part(view, data.control) : testCase.at(view.current, data.control);
        const ring = testCase.part(control, "focusRing");
        const target = data.field ? testCase.part(control, "input") : control;
        // The middle of the ring's left side, a pixel in from its outer edge, in the view, once
        // the screen is laid out: its columns are at its first frame.
        testCase.waitForRendering(view);
        const spot = ring.mapToItem(view, 1, Math.floor(ring.height / 2));
        const pixel = () => testCase.grabImage(view).pixel(Math.floor(spot.x), Math.floor(spot.y));
        // Within the rounding of a mixed colour to 8 bits.
        const near = (a, b) => Math.abs(a.r - b.r) <= 1.5 / 255 && Math.abs(a.g - b.g) <= 1.5 / 255
                            && Math.abs(a.b - b.b) <= 1.5 / 255;
        testCase.mouseMove(view, 1, 1);
        const before = pixel();

        testCase.mousePress(target, target.width / 2, target.height / 2);
        testCase.mouseMove(view, 1, 1, -1, Qt.LeftButton);
        testCase.mouseRelease(view, 1, 1);
        testCase.verify(target.activeFocus, "a press focuses");
        testCase.verify(!ring.visible, "no ring after a press");
        testCase.verify(Qt.colorEqual(pixel(), before), "the grab shows no ring after a press");

        // Away and back by the keyboard: a single control (the alert's OK) stays where it is.
        testCase.keyClick(Qt.Key_Tab);
        testCase.keyClick(Qt.Key_Backtab);
        testCase.verify(target.activeFocus, "back by Shift+Tab");
        testCase.verify(ring.visible, "a ring for the keyboard");
        const ringed = pixel();
        const colour = Foreground.focus(Qt.color(data.colours.highlight), Qt.color(data.colours.text),
                                        Qt.color(data.colours.window));
        testCase.verify(near(ringed, colour), "the ring's colour " + colour + ", drawn " + ringed);
        const contrast = Foreground.contrast(ringed, Qt.color(data.colours.window));
        testCase.verify(contrast >= 3, "the ring " + contrast.toFixed(2) + " : 1 against the window");
    }

    // ---- Where the focus goes ----

    function test_screenChange_data() {
        const rows = [
            { tag: "gear", from: ClockBridge.Progress, opener: "settingsButton", to: ClockBridge.Settings },
            { tag: "progress row", from: ClockBridge.Settings, opener: "measureRow", to: ClockBridge.Measure },
            { tag: "about row", from: ClockBridge.Settings, opener: "aboutRow", to: ClockBridge.About },
            { tag: "notifications row", from: ClockBridge.Settings, opener: "notificationsRow",
              to: ClockBridge.Notifications },
            { tag: "follow row", from: ClockBridge.Measure, opener: "followRow", to: ClockBridge.Follow },
            { tag: "work day row", from: ClockBridge.Measure, opener: "workDayRow", to: ClockBridge.WorkDay },
            { tag: "also show row", from: ClockBridge.Measure, opener: "alsoShowRow", to: ClockBridge.AlsoShow },
            // Back from the work day leads to the progress settings, to the row of the work day.
            { tag: "set hours link", from: ClockBridge.Follow, opener: "setHoursLink", to: ClockBridge.WorkDay,
              followWorkDay: true, backTo: ClockBridge.Measure, backFocus: "workDayRow" },
        ];
        const both = [];
        for (const row of rows) {
            both.push(Object.assign({}, row, { tag: row.tag + " by keys", keys: true }));
            both.push(Object.assign({}, row, { tag: row.tag + " by clicks", keys: false }));
        }
        return both;
    }

    // A new screen has the focus on its first control, Back, with the screen's name on its pane
    // for a screen reader to say; Back returns it to the control that opened the screen. The ring
    // shows when the keys made the change, not after a click.
    function test_screenChange(data) {
        if (data.followWorkDay)
            FakeDay.clock.setFollow(ClockBridge.SpanWorkDay);
        const view = testCase.create(data.from);
        const activate = item => {
            if (data.keys) {
                item.takeFocus(true);
                testCase.keyClick(Qt.Key_Space);
            } else {
                testCase.mouseClick(item);
            }
        };
        activate(testCase.at(view.current, data.opener));
        testCase.compare(view.shownScreen, data.to);
        const back = testCase.part(view.current, "backButton");
        testCase.compare(testCase.focused(view), back, "the new screen's first control");
        testCase.compare(back.visualFocus, data.keys, "a ring only after keys");
        testCase.compare(view.current.Accessible.role, Accessible.Pane);
        testCase.verify(view.current.Accessible.name !== "", "the pane is named");

        activate(back);
        testCase.compare(view.shownScreen, data.backTo ?? data.from);
        const opener = testCase.at(view.current, data.backFocus ?? data.opener);
        testCase.compare(testCase.focused(view), opener, "back on the opener");
        testCase.compare(opener.visualFocus, data.keys, "a ring only after keys");
    }

    // Opening on the progress screen, and opening again after the settings (the host shows the
    // progress screen outside navigation): the percentage has the focus, named with the day's
    // state; Tab goes on to the gear and never back to the percentage.
    function test_opening_data() {
        return [
            { tag: "first opening", before: -1 },
            { tag: "opened again after the settings", before: ClockBridge.Settings },
        ];
    }

    function test_opening(data) {
        const view = testCase.create(data.before >= 0 ? data.before : ClockBridge.Progress);
        if (data.before >= 0)
            FakeDay.setScreen(ClockBridge.Progress);
        const percentage = testCase.part(view.current, "percentageRow");
        testCase.compare(testCase.focused(view), percentage);
        testCase.compare(percentage.Accessible.name, "50 percent of today elapsed");
        testCase.keyClick(Qt.Key_Tab);
        const gear = testCase.part(view.current, "settingsButton");
        testCase.compare(testCase.focused(view), gear);
        testCase.verify(gear.visualFocus);
        testCase.keyClick(Qt.Key_Tab);
        testCase.compare(testCase.focused(view), gear, "the gear is the screen's one stop");
    }

    // ---- The alert ----

    function test_alert_data() {
        return [
            { tag: "raised by keys, Escape", keys: true, dismiss: Qt.Key_Escape },
            { tag: "raised by keys, Return", keys: true, dismiss: Qt.Key_Return },
            { tag: "raised by keys, Enter", keys: true, dismiss: Qt.Key_Enter },
            { tag: "raised by a click, Escape", keys: false, dismiss: Qt.Key_Escape },
        ];
    }

    // Flipping "Launch at login" fails: the alert takes the keyboard, Tab and Shift+Tab stay on
    // OK, the screen under it is disabled (Space does not flip the other switch), and Escape or
    // Enter dismisses it and gives the focus back to the switch.
    function test_alert(data) {
        FakeDay.refuseLoginChanges("Permission denied");
        const view = testCase.create(ClockBridge.Settings);
        const launch = testCase.at(view.current, "launchSwitch/switch");
        if (data.keys) {
            launch.takeFocus(true);
            testCase.keyClick(Qt.Key_Space);
        } else {
            testCase.mouseClick(launch);
        }
        testCase.verify(FakeDay.clock.hasLoginError);
        const ok = testCase.part(view, "okButton");
        testCase.compare(testCase.focused(view), ok);
        testCase.compare(ok.visualFocus, data.keys, "a ring on OK only after keys");
        testCase.compare(view.screenArea.enabled, false, "the screen under the alert is disabled");
        const showing = FakeDay.clock.showPercentage;
        for (const key of [Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Backtab, Qt.Key_Backtab, Qt.Key_Backtab]) {
            testCase.keyClick(key);
            testCase.compare(testCase.focused(view), ok, "the keyboard stays on OK");
        }
        testCase.verify(ok.visualFocus, "Tab shows the ring");
        testCase.keyClick(Qt.Key_Space);
        testCase.compare(FakeDay.clock.showPercentage, showing, "nothing behind the alert flipped");
        FakeDay.setLoginError("Permission denied");
        testCase.keyClick(data.dismiss);
        testCase.compare(FakeDay.clock.hasLoginError, false);
        testCase.compare(view.screenArea.enabled, true);
        testCase.compare(FakeDay.closes, 0, "dismissing does not close the popover");
        const again = testCase.at(view.current, "launchSwitch/switch");
        testCase.compare(testCase.focused(view), again, "back on the switch that raised it");
        testCase.compare(again.visualFocus, data.keys);
    }
}
}
