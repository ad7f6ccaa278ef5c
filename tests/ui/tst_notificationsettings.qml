// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The notifications' screen: the row that leads to it, the minutes before the end (written when
// valid, refused with the reason otherwise), the toggles of the shares, the other shares kept from
// the file, and the start of the work day, which needs a work day.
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

    name: "NotificationSettings"

    Component {
        id: screenComponent

        NotificationsScreen {
            width: 256
            height: 238
        }
    }

    Component {
        id: popoverComponent

        PopoverView {}
    }

    function init() {
        FakeDay.setLocale("");
    }

    function create(): var {
        const screen = testCase.make(screenComponent, { clock: FakeDay.clock });
        testCase.waitForRendering(screen);
        return screen;
    }

    function type(text: string) {
        for (const c of text)
            testCase.keySequence(c);
        testCase.keyClick(Qt.Key_Return);
    }

    // The settings screen's row opens this screen, whose back button leads to the settings again;
    // it fits the popover.
    function test_rowLeadsHere() {
        const view = testCase.make(popoverComponent, { clock: FakeDay.clock, reduceMotion: true });
        view.navigate(ClockBridge.Settings);
        testCase.waitForRendering(view);
        const row = testCase.part(view.current, "notificationsRow");
        testCase.mouseClick(row, row.width / 2, row.height / 2);
        testCase.tryCompare(view, "shownScreen", ClockBridge.Notifications);
        testCase.waitForRendering(view);
        testCase.verify(view.current.implicitHeight <= view.current.height,
            "fits: " + view.current.implicitHeight + " in " + view.current.height);
    }

    function test_beforeEnd_data() {
        return [
            { tag: "15 minutes", text: "15", writes: ["notifyBeforeEnd=15"], problem: "" },
            { tag: "the longest", text: "720", writes: ["notifyBeforeEnd=720"], problem: "" },
            { tag: "too long", text: "721", writes: [], problem: "Enter whole minutes from 1 to 720, or nothing for none" },
            { tag: "a fraction", text: "7.5", writes: [], problem: "Enter whole minutes from 1 to 720, or nothing for none" },
            { tag: "words", text: "soon", writes: [], problem: "Enter whole minutes from 1 to 720, or nothing for none" },
            { tag: "nothing: still none", text: "", writes: [], problem: "" },
        ];
    }

    // Keyboard only: the field takes the focus, the minutes are typed and Return stores them;
    // anything else stays in the field with the reason under it and told with it.
    function test_beforeEnd(data) {
        const screen = testCase.create();
        const field = testCase.part(screen, "beforeEndField");
        testCase.part(field, "input").forceActiveFocus();
        testCase.type(data.text);
        testCase.compare(FakeDay.textWrites, data.writes);
        testCase.compare(field.problem, data.problem);
        if (data.problem !== "") {
            testCase.compare(testCase.part(field, "message").text, data.problem);
            testCase.compare(testCase.part(field, "input").Accessible.description, data.problem);
            testCase.compare(testCase.part(field, "input").text, data.text, "kept as typed");
        }
    }

    // Minutes stored can be taken away again by emptying the field.
    function test_beforeEndEmptiedIsNone() {
        const screen = testCase.create();
        const field = testCase.part(screen, "beforeEndField");
        testCase.part(field, "input").forceActiveFocus();
        testCase.type("30");
        testCase.keyClick(Qt.Key_A, Qt.ControlModifier);
        testCase.keyClick(Qt.Key_Backspace);
        testCase.keyClick(Qt.Key_Return);
        testCase.compare(FakeDay.textWrites, ["notifyBeforeEnd=30", "notifyBeforeEnd removed"]);
        testCase.compare(FakeDay.clock.notifyBeforeEnd, "");
    }

    // Each toggle adds its share to the list in order, and takes it away again; space toggles it
    // from the keyboard.
    function test_milestoneToggles() {
        const screen = testCase.create();
        const half = testCase.part(screen, "milestone50");
        const quarter = testCase.part(screen, "milestone25");
        testCase.mouseClick(half);
        testCase.mouseClick(quarter);
        testCase.compare(FakeDay.textWrites, ["notifyAt=50", "notifyAt=25,50"]);
        testCase.compare(half.Accessible.checked, true);
        half.forceActiveFocus();
        testCase.keyClick(Qt.Key_Space);
        testCase.compare(FakeDay.textWrites[2], "notifyAt=25");
        testCase.compare(half.Accessible.checked, false);
        testCase.compare(testCase.part(screen, "otherMilestones").visible, false);
    }

    // The start needs a work day: without one its switch is off and says why; with one it writes.
    function test_startNeedsAWorkDay() {
        let screen = testCase.create();
        const off = testCase.part(screen, "startSwitch");
        testCase.compare(off.enabled, false);
        testCase.compare(testCase.part(screen, "startNote").visible, true);
        testCase.verify(FakeDay.clock.setWorkDay("09:00", "17:00", 0x7f));
        screen = testCase.create();
        const on = testCase.part(screen, "startSwitch");
        testCase.compare(on.enabled, true);
        testCase.compare(testCase.part(screen, "startNote").visible, false);
        testCase.mouseClick(testCase.part(on, "switch"));
        testCase.verify(FakeDay.textWrites.indexOf("notifyAtStart=true") >= 0, FakeDay.textWrites.join(" "));
    }
}
}
