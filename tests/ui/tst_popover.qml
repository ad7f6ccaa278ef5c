// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The popover's root: its frame, screen changes with their fade, Escape, the quit shortcut and the
// alert for a failed change of launch at login, over a clock on fakes.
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

    name: "Popover"

    Component {
        id: popoverComponent

        PopoverView {}
    }

    function init() {
        FakeDay.restart();
    }

    function create(properties: var): var {
        return testCase.make(popoverComponent, Object.assign({ clock: FakeDay.clock }, properties || {}));
    }

    /// The screens in the screen area, leaving ones included.
    function screensIn(view: var): var {
        return Array.from(view.screenArea.children).filter(child => child.screen !== undefined);
    }

    /// Clicks the control `name` of the screen shown.
    function clickControl(view: var, name: string) {
        testCase.mouseClick(testCase.part(view.current, name));
    }

    function settle(view: var) {
        AnimationClock.step(1000);
        testCase.compare(view.screenFade.running, false);
    }

    // ---- Frame ----

    function test_frame_data() {
        return [
            { tag: "progress", screen: ClockBridge.Progress },
            { tag: "settings", screen: ClockBridge.Settings },
            { tag: "about", screen: ClockBridge.About },
        ];
    }

    // 300 x 282 on every screen; the screen fills the 256 x 238 area inside the 22 margin.
    function test_frame(data) {
        FakeDay.setScreen(data.screen);
        const view = testCase.create();
        testCase.compare(view.shownScreen, data.screen);
        testCase.compare(Qt.size(view.width, view.height), Qt.size(300, 282));
        // The same margin on every side.
        const inside = Qt.rect(22, 22, view.width - 2 * 22, view.height - 2 * 22);
        testCase.compare(testCase.rectIn(view.screenArea, view), inside);
        testCase.compare(testCase.rectIn(view.current, view), inside);
        const background = testCase.part(view, "background");
        testCase.compare(testCase.rectIn(background, view), Qt.rect(0, 0, view.width, view.height));
    }

    // Rows of further spans: the popover grows by them, exactly 282 without any, and follows a
    // change of them while open; the progress screen still fills the area, the rows at its foot.
    function test_growsByTheRows_data() {
        return [
            { tag: "none", alsoShow: "", height: 282 },
            { tag: "one", alsoShow: "week", height: 282 + 10 + 24 },
            { tag: "three", alsoShow: "week,month,year", height: 282 + 10 + 3 * 24 },
        ];
    }

    function test_growsByTheRows(data) {
        FakeDay.setProgress(false, data.alsoShow);
        const view = testCase.create();
        testCase.compare(Qt.size(view.width, view.height), Qt.size(300, data.height));
        testCase.compare(view.implicitHeight, data.height);
        const inside = Qt.rect(22, 22, 256, data.height - 2 * 22);
        testCase.compare(testCase.rectIn(view.current, view), inside);
        testCase.compare(view.current.rowsHeight, data.height - 282);
        testCase.compare(testCase.rectIn(testCase.part(view, "background"), view), Qt.rect(0, 0, 300, data.height));

        FakeDay.setProgress(false, "");
        testCase.compare(view.height, 282);
        FakeDay.setProgress(false, "day,week,year");
        testCase.compare(view.height, 282 + 10 + 3 * 24);
    }

    // The background is the palette's window colour and follows a change of appearance while open.
    function test_backgroundFollowsThePalette() {
        const view = testCase.create();
        const background = testCase.part(view, "background");
        testCase.verify(Qt.colorEqual(background.color, view.palette.window));
        view.palette.window = "#1e1e1e";
        testCase.verify(Qt.colorEqual(background.color, "#1e1e1e"), "background " + background.color);
        view.palette.window = "#fafafa";
        testCase.verify(Qt.colorEqual(background.color, "#fafafa"), "background " + background.color);
    }

    // ---- Navigation ----

    function test_navigationFromEachControl_data() {
        return [
            { tag: "progress, settings button", from: ClockBridge.Progress, control: "settingsButton", to: ClockBridge.Settings },
            { tag: "settings, back button", from: ClockBridge.Settings, control: "backButton", to: ClockBridge.Progress },
            { tag: "settings, About row", from: ClockBridge.Settings, control: "aboutRow", to: ClockBridge.About },
            { tag: "about, back button", from: ClockBridge.About, control: "backButton", to: ClockBridge.Settings },
        ];
    }

    // Each control refreshes the clock and re-reads the login status, then the screen changes.
    function test_navigationFromEachControl(data) {
        FakeDay.setScreen(data.from);
        const view = testCase.create({ reduceMotion: true });
        const refreshes = FakeDay.refreshes;
        const reads = FakeDay.loginStatusReads;
        testCase.clickControl(view, data.control);
        testCase.compare(FakeDay.refreshes, refreshes + 1, "snapshot refreshed");
        testCase.compare(FakeDay.loginStatusReads, reads + 1, "login status re-read");
        testCase.compare(FakeDay.clock.screen, data.to);
        testCase.compare(view.shownScreen, data.to);
    }

    function test_navigateToTheScreenShown_data() {
        return [
            { tag: "progress", screen: ClockBridge.Progress },
            { tag: "settings", screen: ClockBridge.Settings },
            { tag: "about", screen: ClockBridge.About },
        ];
    }

    // Refreshes and re-reads all the same; the screen stays, with no fade.
    function test_navigateToTheScreenShown(data) {
        FakeDay.setScreen(data.screen);
        const view = testCase.create();
        const shown = view.current;
        const refreshes = FakeDay.refreshes;
        const reads = FakeDay.loginStatusReads;
        view.navigate(data.screen);
        testCase.compare(FakeDay.refreshes, refreshes + 1);
        testCase.compare(FakeDay.loginStatusReads, reads + 1);
        testCase.verify(view.current === shown, "the same screen item");
        testCase.compare(view.screenFade.running, false);
        testCase.compare(testCase.screensIn(view).length, 1);
    }

    // The old screen fades out while the new one fades in, 0.16 s ease-in-out, both present.
    function test_crossFade() {
        const view = testCase.create();
        const before = view.current;
        view.navigate(ClockBridge.Settings);
        const after = view.current;
        testCase.verify(after !== before);
        testCase.compare(testCase.screensIn(view).length, 2, "both screens during the change");
        testCase.compare(view.screenFade.running, true);
        testCase.compare(before.opacity, 1);
        testCase.compare(after.opacity, 0);
        testCase.compare(before.enabled, false, "the leaving screen takes no input");

        AnimationClock.step(40);
        testCase.fuzzyCompare(after.opacity, 0.129, 0.01, "ease-in-out at a quarter of the time");
        testCase.fuzzyCompare(before.opacity, 1 - 0.129, 0.01);
        AnimationClock.step(40);
        testCase.fuzzyCompare(after.opacity, 0.5, 0.01, "half-way at half the time");
        AnimationClock.step(79);
        testCase.compare(testCase.screensIn(view).length, 2, "not over before 0.16 s");
        AnimationClock.step(1);
        testCase.compare(view.screenFade.running, false);
        testCase.compare(after.opacity, 1);
        testCase.wait(0); // the leaving screen's deferred destruction
        testCase.compare(testCase.screensIn(view).length, 1);
        testCase.verify(testCase.screensIn(view)[0] === after);
    }

    // With reduced motion the new screen replaces the old one at once.
    function test_reducedMotionChangesAtOnce() {
        const view = testCase.create({ reduceMotion: true });
        view.navigate(ClockBridge.Settings);
        testCase.compare(view.screenFade.running, false);
        testCase.compare(view.current.opacity, 1);
        testCase.wait(0);
        testCase.compare(testCase.screensIn(view).length, 1);
        // Switched while open, the setting holds for the next change too.
        view.reduceMotion = false;
        view.navigate(ClockBridge.About);
        testCase.compare(view.screenFade.running, true);
        testCase.settle(view);
    }

    function test_reduceMotionReachesEveryAnimation_data() {
        return [
            { tag: "progress", screen: ClockBridge.Progress, controls: ["settingsButton"] },
            { tag: "settings", screen: ClockBridge.Settings, controls: ["backButton", "aboutRow", "quitRow"] },
            { tag: "about", screen: ClockBridge.About, controls: ["backButton"] },
        ];
    }

    // Switched on while the popover is open, reduce motion reaches the screen shown: its quiet
    // buttons' highlight and the percentage's digits; switched off, it lets them move again.
    function test_reduceMotionReachesEveryAnimation(data) {
        FakeDay.setScreen(data.screen);
        const view = testCase.create();
        for (const on of [true, false]) {
            view.reduceMotion = on;
            for (const name of data.controls)
                testCase.compare(testCase.part(view.current, name).reduceMotion, on, name);
            if (data.screen === ClockBridge.Progress)
                testCase.compare(testCase.part(view.current, "number").animated, !on);
        }
    }

    // A change of screen that does not come through navigation (the popover opening) does not fade.
    function test_hostChangeIsNotAnimated() {
        FakeDay.setScreen(ClockBridge.Settings);
        const view = testCase.create();
        FakeDay.setScreen(ClockBridge.Progress);
        testCase.compare(view.shownScreen, ClockBridge.Progress);
        testCase.compare(view.screenFade.running, false);
        testCase.compare(view.current.opacity, 1);
    }

    // A second change during a fade finishes the first and fades to the newest screen.
    function test_changeDuringAFade() {
        const view = testCase.create();
        view.navigate(ClockBridge.Settings);
        AnimationClock.step(50);
        view.navigate(ClockBridge.About);
        testCase.wait(0);
        testCase.compare(view.shownScreen, ClockBridge.About);
        testCase.compare(testCase.screensIn(view).length, 2);
        testCase.settle(view);
        testCase.wait(0);
        testCase.compare(testCase.screensIn(view).length, 1);
        testCase.compare(view.current.opacity, 1);
    }

    // ---- Keys ----

    // Escape closes the popover and leaves the screen as it is.
    function test_escapeCloses() {
        FakeDay.setScreen(ClockBridge.About);
        testCase.create();
        testCase.keyClick(Qt.Key_Escape);
        testCase.compare(FakeDay.closes, 1);
        testCase.compare(FakeDay.clock.screen, ClockBridge.About);
    }

    function test_quitShortcut_data() {
        return [
            { tag: "progress", screen: ClockBridge.Progress },
            { tag: "settings", screen: ClockBridge.Settings },
            { tag: "about", screen: ClockBridge.About },
        ];
    }

    // Ctrl+Q quits from every screen, exactly as the settings screen's Quit row does.
    function test_quitShortcut(data) {
        FakeDay.setScreen(data.screen);
        testCase.create();
        testCase.keyClick(Qt.Key_Q, Qt.ControlModifier);
        testCase.compare(FakeDay.quits, 1);
        testCase.compare(FakeDay.closes, 0);
    }

    // ---- The login error alert ----

    function test_alertPresentation_data() {
        return [
            { tag: "no failure", error: null, shown: false },
            { tag: "a failure's text", error: "Permission denied", shown: true, message: "Permission denied" },
            { tag: "an empty text", error: "", shown: true, message: "" },
            { tag: "markup is shown as text", error: "<b>disk</b> full", shown: true, message: "<b>disk</b> full" },
        ];
    }

    function test_alertPresentation(data) {
        const view = testCase.create();
        FakeDay.setLoginError(data.error);
        const alert = testCase.part(view, "loginErrorAlert");
        testCase.compare(alert.visible, data.shown);
        if (!data.shown)
            return;
        testCase.compare(testCase.part(alert, "title").text, "Couldn’t update launch at login");
        const message = testCase.part(alert, "message");
        testCase.compare(message.text, data.message);
        testCase.compare(message.textFormat, Text.PlainText);
        testCase.compare(testCase.part(alert, "okButton").text, "OK");
        testCase.compare(testCase.part(alert, "card").Accessible.name, "Couldn’t update launch at login");
    }

    // Without a failure the message would read "Please try again.".
    function test_alertMessageWithoutAFailure() {
        const view = testCase.create();
        testCase.compare(testCase.part(view, "loginErrorAlert").message, "Please try again.");
    }

    function test_alertDismissal_data() {
        return [
            { tag: "OK button", by: "button" },
            { tag: "Escape", by: "escape" },
            { tag: "Return", by: "return" },
        ];
    }

    // Dismissing clears the failure, so it shows once; Escape then does not close the popover.
    // A new failure shows the alert again.
    function test_alertDismissal(data) {
        const view = testCase.create();
        const alert = testCase.part(view, "loginErrorAlert");
        FakeDay.setLoginError("Read-only file system");
        testCase.verify(alert.visible);
        if (data.by === "button")
            testCase.mouseClick(testCase.part(alert, "okButton"));
        else if (data.by === "escape")
            testCase.keyClick(Qt.Key_Escape);
        else
            testCase.keyClick(Qt.Key_Return);
        testCase.compare(FakeDay.clock.hasLoginError, false);
        testCase.compare(alert.visible, false);
        testCase.compare(FakeDay.closes, 0, "dismissing does not close the popover");
        FakeDay.setLoginError("No space left on device");
        testCase.verify(alert.visible);
        testCase.compare(testCase.part(alert, "message").text, "No space left on device");
    }

    // The alert covers the popover: a click on the screen behind it does nothing.
    function test_alertTakesTheClicks() {
        const view = testCase.create({ reduceMotion: true });
        FakeDay.setLoginError("Permission denied");
        testCase.mouseClick(testCase.part(view.current, "settingsButton"));
        testCase.compare(view.shownScreen, ClockBridge.Progress);
        testCase.compare(FakeDay.clock.hasLoginError, true);
    }
}
}
