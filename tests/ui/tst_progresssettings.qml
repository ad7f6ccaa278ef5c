// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The screens of what is measured: the span the panel follows, the time left, the day's start, the
// work day's hours and days, the spans also shown; what they write to the settings file, what they
// refuse and why, and the keyboard.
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

    name: "ProgressSettings"

    Component {
        id: measureComponent

        MeasureScreen {
            width: 256
            height: 238
        }
    }

    Component {
        id: followComponent

        FollowScreen {
            width: 256
            height: 238
        }
    }

    Component {
        id: workDayComponent

        WorkDayScreen {
            width: 256
            height: 238
        }
    }

    Component {
        id: alsoShowComponent

        AlsoShowScreen {
            width: 256
            height: 238
        }
    }

    Component {
        id: popoverComponent

        PopoverView {}
    }

    // A restart in the program's own locale, after the last test's items have gone.
    function init() {
        FakeDay.setLocale("");
    }

    // The columns and rows place their items when the window next draws.
    function create(component: Component): var {
        const screen = testCase.make(component, { clock: FakeDay.clock });
        testCase.waitForRendering(screen);
        return screen;
    }

    function popover(screen: int): var {
        const view = testCase.make(popoverComponent, { clock: FakeDay.clock, reduceMotion: true });
        view.navigate(screen);
        testCase.waitForRendering(view);
        return view;
    }

    /// Types `text` key by key into whatever has the keyboard, then Return.
    function type(text: string) {
        for (const c of text)
            testCase.keySequence(c);
        testCase.keyClick(Qt.Key_Return);
    }

    /// Focuses the time field `field` from the control before it with Tab, as the keyboard would.
    function tabInto(before: Item, field: Item) {
        before.forceActiveFocus();
        testCase.keyClick(Qt.Key_Tab);
        testCase.verify(testCase.part(field, "input").activeFocus, "Tab reaches " + field.objectName);
    }

    // ---- Navigation ----

    function test_screensFitThePopover_data() {
        return [
            { tag: "progress settings", screen: ClockBridge.Measure, title: "Progress" },
            { tag: "what the panel follows", screen: ClockBridge.Follow, title: "Panel follows" },
            { tag: "work day", screen: ClockBridge.WorkDay, title: "Work day" },
            { tag: "also show", screen: ClockBridge.AlsoShow, title: "Also show" },
        ];
    }

    // Each screen loads in the popover, sized by its content within the popover's room, and its
    // back button leads up.
    function test_screensFitThePopover(data) {
        FakeDay.clock.setFollow(ClockBridge.SpanWorkDay);
        const view = testCase.popover(data.screen);
        testCase.compare(view.current.screen, data.screen);
        testCase.compare(testCase.part(testCase.part(view.current, "header"), "title").text, data.title);
        testCase.verify(view.current.implicitHeight <= view.height - 2 * view.margin,
            "content " + view.current.implicitHeight + " high");
        testCase.verify(view.current.implicitHeight > 100, "content-sized");
        testCase.mouseClick(testCase.part(view.current, "backButton"));
        testCase.compare(view.current.screen, data.screen === ClockBridge.Measure ? ClockBridge.Settings
                                                                                   : ClockBridge.Measure);
    }

    function test_rowsLeadToTheirScreens_data() {
        return [
            { tag: "settings to progress", component: "settings", row: "measureRow", screen: ClockBridge.Measure },
            { tag: "the span followed", component: "measure", row: "followRow", screen: ClockBridge.Follow },
            { tag: "the work day", component: "measure", row: "workDayRow", screen: ClockBridge.WorkDay },
            { tag: "the spans also shown", component: "measure", row: "alsoShowRow", screen: ClockBridge.AlsoShow },
        ];
    }

    function test_rowsLeadToTheirScreens(data) {
        const view = testCase.popover(data.component === "settings" ? ClockBridge.Settings : ClockBridge.Measure);
        const row = testCase.part(view.current, data.row);
        testCase.mouseClick(row, row.width / 2, row.height / 2);
        testCase.compare(view.current.screen, data.screen);
    }

    // Escape closes the popover from a time field too.
    function test_escapeClosesFromAField() {
        const view = testCase.popover(ClockBridge.WorkDay);
        testCase.part(testCase.part(view.current, "startField"), "input").forceActiveFocus();
        testCase.keyClick(Qt.Key_Escape);
        testCase.compare(FakeDay.closes, 1);
    }

    // ---- The progress settings screen ----

    function test_dayStart_data() {
        return [
            { tag: "06:30", text: "06:30", writes: ["dayStart=06:30"], problem: "" },
            { tag: "midnight again: the default", text: "00:00", writes: [], problem: "" },
            { tag: "no such hour", text: "25:00", writes: [], problem: "No such time: from 00:00 to 23:59" },
            { tag: "24:00 is no start", text: "24:00", writes: [], problem: "No such time: from 00:00 to 23:59" },
            { tag: "one digit", text: "6:30", writes: [], problem: "Write the time as HH:MM, such as 09:00" },
            { tag: "words", text: "noon", writes: [], problem: "Write the time as HH:MM, such as 09:00" },
        ];
    }

    // Keyboard only: Tab from the switch to the field, type, Return. A time is written; anything
    // else stays in the field with the reason under it, and nothing is written.
    function test_dayStart(data) {
        const screen = testCase.create(measureComponent);
        const field = testCase.part(screen, "dayStartField");
        testCase.compare(testCase.part(field, "input").text, "00:00");
        testCase.tabInto(testCase.part(testCase.part(screen, "leftSwitch"), "switch"), field);
        testCase.type(data.text);
        testCase.compare(FakeDay.textWrites, data.writes);
        testCase.compare(field.problem, data.problem);
        const message = testCase.part(field, "message");
        testCase.compare(message.visible, data.problem !== "");
        if (data.problem !== "") {
            testCase.compare(message.text, data.problem);
            testCase.compare(testCase.part(field, "input").text, data.text, "kept as typed");
            testCase.compare(testCase.part(field, "input").Accessible.description, data.problem);
        }
        testCase.compare(FakeDay.clock.dayStart, data.writes.length ? data.text : "00:00");
    }

    // A refused entry's reason goes once a time is entered.
    function test_dayStartReasonGoesWhenFixed() {
        const screen = testCase.create(measureComponent);
        const field = testCase.part(screen, "dayStartField");
        testCase.tabInto(testCase.part(testCase.part(screen, "leftSwitch"), "switch"), field);
        testCase.type("7:00");
        testCase.verify(field.problem !== "");
        testCase.keyClick(Qt.Key_A, Qt.ControlModifier);
        testCase.type("07:00");
        testCase.compare(field.problem, "");
        testCase.compare(FakeDay.textWrites, ["dayStart=07:00"]);
    }

    function test_timeLeftSwitch() {
        const screen = testCase.create(measureComponent);
        const control = testCase.part(testCase.part(screen, "leftSwitch"), "switch");
        testCase.compare(control.checked, false);
        testCase.mouseClick(control);
        testCase.compare(control.checked, true);
        testCase.mouseClick(control);
        testCase.compare(FakeDay.textWrites, ["count=left", "count removed"]);
    }

    // The rows say what is set: the span followed and the work day's hours.
    function test_rowsShowTheSettings() {
        const screen = testCase.create(measureComponent);
        testCase.compare(testCase.part(testCase.part(screen, "followRow"), "value").text, "Today");
        testCase.compare(testCase.part(testCase.part(screen, "workDayRow"), "value").text, "Not set");
        FakeDay.clock.setFollow(ClockBridge.SpanMonth);
        FakeDay.clock.setWorkDay("09:00", "17:30", 31);
        testCase.compare(testCase.part(testCase.part(screen, "followRow"), "value").text, "This month");
        testCase.compare(testCase.part(testCase.part(screen, "workDayRow"), "value").text, "09:00–17:30");
    }

    // ---- What the panel follows ----

    function test_followChoice_data() {
        return [
            { tag: "today", index: 0, writes: [] },
            { tag: "work day", index: 1, writes: ["span=window"] },
            { tag: "this week", index: 2, writes: ["span=week"] },
            { tag: "this month", index: 3, writes: ["span=month"] },
            { tag: "this year", index: 4, writes: ["span=year"] },
        ];
    }

    // One choice at a time, as radio buttons for screen readers.
    function test_followChoice(data) {
        const screen = testCase.create(followComponent);
        const row = testCase.part(screen, "choice" + data.index);
        testCase.compare(row.Accessible.role, Accessible.RadioButton);
        testCase.mouseClick(row, row.width / 2, row.height / 2);
        testCase.compare(FakeDay.textWrites, data.writes);
        for (let i = 0; i < 5; ++i)
            testCase.compare(testCase.part(screen, "choice" + i).checked, i === data.index, "choice " + i);
    }

    function test_followArrows_data() {
        return [
            { tag: "down from today", from: 0, key: Qt.Key_Down, to: 1, span: "window" },
            { tag: "right from the week", from: 2, key: Qt.Key_Right, to: 3, span: "month" },
            { tag: "up from the week", from: 2, key: Qt.Key_Up, to: 1, span: "window" },
            { tag: "down from the year wraps", from: 4, key: Qt.Key_Down, to: 0, span: "" },
        ];
    }

    // The arrows choose the next span and take the keyboard there; Space chooses the focused one.
    function test_followArrows(data) {
        const screen = testCase.create(followComponent);
        FakeDay.clock.setFollow(SpanNames.kinds[data.from]);
        testCase.part(screen, "choice" + data.from).forceActiveFocus();
        testCase.keyClick(data.key);
        testCase.compare(FakeDay.clock.follow, SpanNames.kinds[data.to]);
        testCase.verify(testCase.part(screen, "choice" + data.to).activeFocus);
        const last = FakeDay.textWrites[FakeDay.textWrites.length - 1];
        testCase.compare(last, data.span === "" ? "span removed" : "span=" + data.span);
    }

    function test_spaceChooses() {
        const screen = testCase.create(followComponent);
        testCase.part(screen, "choice3").forceActiveFocus();
        testCase.keyClick(Qt.Key_Space);
        testCase.compare(FakeDay.clock.follow, ClockBridge.SpanMonth);
    }

    // The work day without hours: the screen says that the panel follows today and leads to the
    // hours; with hours, it says nothing more.
    function test_workDayWithoutHours() {
        const screen = testCase.create(followComponent);
        const asked = [];
        screen.navigateRequested.connect(s => asked.push(s));
        const note = testCase.part(screen, "followsDayNote");
        const link = testCase.part(screen, "setHoursLink");
        testCase.verify(!note.visible && !link.visible);
        testCase.mouseClick(testCase.part(screen, "choice1"));
        testCase.verify(note.visible && link.visible);
        testCase.verify(note.text.indexOf("Set the work day’s hours to follow it") >= 0, note.text);
        testCase.mouseClick(link);
        testCase.compare(asked, [ClockBridge.WorkDay]);
        FakeDay.clock.setWorkDay("09:00", "17:00", 31);
        testCase.verify(!note.visible && !link.visible);
    }

    // ---- The work day ----

    function test_workDayHours_data() {
        return [
            { tag: "a day's hours", start: "09:00", end: "17:30", writes: ["dayWindow=09:00-17:30",
                "dayWindowDays=Mon-Fri"], startProblem: "", endMessage: "" },
            { tag: "past midnight: on the next day", start: "22:00", end: "06:00",
              writes: ["dayWindow=22:00-06:00", "dayWindowDays=Mon-Fri"], startProblem: "",
              endMessage: "Ends the next day, past midnight" },
            { tag: "to 24:00", start: "08:00", end: "24:00", writes: ["dayWindow=08:00-24:00",
                "dayWindowDays=Mon-Fri"], startProblem: "", endMessage: "" },
            { tag: "start = end: refused", start: "09:00", end: "09:00", writes: [], startProblem: "",
              endMessage: "It cannot end when it starts" },
            { tag: "no such end", start: "09:00", end: "24:30", writes: [], startProblem: "",
              endMessage: "No such time: from 00:00 to 24:00" },
            { tag: "no such start", start: "9", end: "17:00", writes: [],
              startProblem: "Write the time as HH:MM, such as 09:00", endMessage: "" },
        ];
    }

    // Keyboard only, as a new user sets it: Tab into the start, type, Return; Tab on to the end,
    // type, Return. Written once both make a work day (with the days it starts with, Monday to
    // Friday), never with a refused part.
    function test_workDayHours(data) {
        const screen = testCase.create(workDayComponent);
        const start = testCase.part(screen, "startField");
        const end = testCase.part(screen, "endField");
        testCase.tabInto(testCase.part(screen, "backButton"), start);
        testCase.type(data.start);
        testCase.compare(FakeDay.textWrites, [], "a start alone is not a work day");
        testCase.keyClick(Qt.Key_Tab);
        testCase.verify(testCase.part(end, "input").activeFocus, "Tab reaches the end");
        testCase.type(data.end);
        testCase.compare(FakeDay.textWrites, data.writes);
        testCase.compare(start.problem, data.startProblem);
        testCase.compare(end.message, data.endMessage);
        testCase.compare(testCase.part(end, "message").visible, data.endMessage !== "");
        testCase.compare(FakeDay.clock.hasWorkDay, data.writes.length > 0);
    }

    // A refused change of a work day leaves the stored one as it was.
    function test_refusedChangeKeepsTheWorkDay() {
        FakeDay.clock.setWorkDay("09:00", "17:00", 31);
        const screen = testCase.create(workDayComponent);
        const before = FakeDay.textWrites;
        const end = testCase.part(screen, "endField");
        testCase.tabInto(testCase.part(testCase.part(screen, "startField"), "input"), end);
        testCase.type("09:00");
        testCase.compare(end.problem, "It cannot end when it starts");
        testCase.compare(FakeDay.textWrites, before);
        testCase.compare(FakeDay.clock.workDayEnd, "17:00");
    }

    function test_dayToggles_data() {
        return [
            { tag: "en_US: Sunday first", locale: "en_US", bits: [6, 0, 1, 2, 3, 4, 5], first: "Sun",
              firstName: "Sunday" },
            { tag: "de_DE: Monday first", locale: "de_DE", bits: [0, 1, 2, 3, 4, 5, 6], first: "Mo.",
              firstName: "Montag" },
        ];
    }

    // Seven toggles in the locale's week with its names, read out as check boxes with the days'
    // full names.
    function test_dayToggles(data) {
        FakeDay.setLocale(data.locale);
        const screen = testCase.create(workDayComponent);
        const row = testCase.part(screen, "dayRow");
        const toggles = [];
        for (let i = 0; i < row.children.length; ++i) {
            if (row.children[i].objectName.startsWith("day"))
                toggles.push(row.children[i]);
        }
        testCase.compare(toggles.map(t => t.objectName), data.bits.map(bit => "day" + bit));
        testCase.compare(toggles[0].text, data.first);
        testCase.compare(toggles[0].Accessible.name, data.firstName);
        testCase.compare(toggles[0].Accessible.role, Accessible.CheckBox);
        // In a row, left to right, within the screen.
        for (let i = 1; i < 7; ++i)
            testCase.verify(toggles[i].x > toggles[i - 1].x + toggles[i - 1].width - 0.5);
        testCase.verify(toggles[6].mapToItem(screen, toggles[6].width, 0).x <= screen.width + 0.5);
    }

    // The days of a stored work day change at once; taking the last one away is refused with its
    // reason, and nothing is written.
    function test_dayTogglesWrite() {
        FakeDay.clock.setWorkDay("09:00", "17:00", 1);
        const screen = testCase.create(workDayComponent);
        const base = FakeDay.textWrites.length;
        const saturday = testCase.part(screen, "day5");
        testCase.mouseClick(saturday);
        testCase.compare(FakeDay.textWrites.slice(base), ["dayWindowDays=Mon,Sat"]);
        testCase.mouseClick(saturday);
        testCase.mouseClick(testCase.part(screen, "day0"));
        testCase.compare(FakeDay.textWrites.slice(base), ["dayWindowDays=Mon,Sat", "dayWindowDays=Mon"]);
        testCase.compare(testCase.part(screen, "daysProblem").text, "Choose at least one day");
        testCase.verify(testCase.part(screen, "daysProblem").visible);
        testCase.compare(FakeDay.clock.workDayDays, 1);
        // Space toggles too.
        testCase.part(screen, "day2").forceActiveFocus();
        testCase.keyClick(Qt.Key_Space);
        testCase.compare(FakeDay.clock.workDayDays, 4);
        testCase.verify(!testCase.part(screen, "daysProblem").visible);
    }

    function test_clearWorkDay() {
        const screen = testCase.create(workDayComponent);
        const clear = testCase.part(screen, "clearRow");
        testCase.verify(!clear.enabled, "nothing to clear");
        testCase.verify(testCase.part(screen, "notSetNote").visible);
        FakeDay.clock.setWorkDay("09:00", "17:00", 31);
        testCase.verify(clear.enabled);
        testCase.verify(!testCase.part(screen, "notSetNote").visible);
        testCase.mouseClick(clear, clear.width / 2, clear.height / 2);
        testCase.compare(FakeDay.clock.hasWorkDay, false);
        testCase.compare(FakeDay.textWrites.slice(-2), ["dayWindow removed", "dayWindowDays removed"]);
        testCase.compare(testCase.part(testCase.part(screen, "startField"), "input").text, "");
    }

    // ---- The spans also shown ----

    // Up to three: then the others are disabled and the note says why; unchecking one frees them.
    function test_alsoShowLimit() {
        const screen = testCase.create(alsoShowComponent);
        const rows = [0, 1, 2, 3, 4].map(i => testCase.part(screen, "choice" + i));
        const note = testCase.part(screen, "note");
        testCase.compare(rows[0].Accessible.role, Accessible.CheckBox);
        for (const i of [4, 2, 3])
            testCase.mouseClick(rows[i], rows[i].width / 2, rows[i].height / 2);
        testCase.compare(FakeDay.textWrites, ["alsoShow=year", "alsoShow=year,week", "alsoShow=year,week,month"]);
        testCase.compare(rows.map(r => r.checked), [false, false, true, true, true]);
        testCase.compare(rows.map(r => r.enabled), [false, false, true, true, true]);
        testCase.compare(note.text, "The popover has room for 3. Uncheck one to choose another.");
        testCase.mouseClick(rows[0], rows[0].width / 2, rows[0].height / 2);
        testCase.compare(FakeDay.textWrites.length, 3, "a disabled row writes nothing");
        testCase.mouseClick(rows[2], rows[2].width / 2, rows[2].height / 2);
        testCase.compare(rows.map(r => r.enabled), [true, true, true, true, true]);
        testCase.compare(FakeDay.textWrites[3], "alsoShow=year,month");
        testCase.verify(note.text.indexOf("up to 3") >= 0, note.text);
    }

    // The arrows move between the rows that take the keyboard, passing the disabled ones by;
    // Space checks.
    function test_alsoShowKeyboard() {
        for (const kind of [ClockBridge.SpanWorkDay, ClockBridge.SpanWeek, ClockBridge.SpanMonth])
            FakeDay.clock.setAlsoShown(kind, true);
        const screen = testCase.create(alsoShowComponent);
        testCase.part(screen, "choice3").forceActiveFocus();
        testCase.keyClick(Qt.Key_Down);
        testCase.verify(testCase.part(screen, "choice1").activeFocus, "past the year and today");
        testCase.keyClick(Qt.Key_Space);
        testCase.compare(FakeDay.clock.alsoShownKinds, [ClockBridge.SpanWeek, ClockBridge.SpanMonth]);
    }
}
}
