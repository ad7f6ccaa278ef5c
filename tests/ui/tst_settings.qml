// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The settings screen: the switches and what they ask of the clock, the approval link for each
// login status and for what it opens, the rows' shared height, About and Quit.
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

    name: "Settings"

    Component {
        id: screenComponent

        SettingsScreen {
            width: 256
            height: 238
            quitShortcutText: "Ctrl+Q"
        }
    }

    Component {
        id: popoverComponent

        PopoverView {}
    }

    function init() {
        FakeDay.restart();
    }

    function create(): var {
        return testCase.make(screenComponent, { clock: FakeDay.clock });
    }

    function rows(screen: var): var {
        return ["percentageSwitch", "launchSwitch", "measureRow", "notificationsRow", "aboutRow", "quitRow"].map(
            name => testCase.part(screen, name));
    }

    // ---- Layout ----

    function test_rowsShareTheHeight_data() {
        return [
            { tag: "no link", status: ClockBridge.Enabled, link: false },
            { tag: "with the approval link", status: ClockBridge.RequiresApproval, link: true },
        ];
    }

    // Header 24 + 12, six 1-high dividers and the link (its height + 10) keep their heights; the
    // six rows split the rest equally and span the width.
    function test_rowsShareTheHeight(data) {
        FakeDay.setLoginStatus(data.status);
        const screen = testCase.create();
        const header = testCase.part(screen, "header");
        testCase.compare(testCase.rectIn(header, screen), Qt.rect(0, 0, screen.width, 24));
        const link = testCase.part(screen, "approvalLink");
        const linkHeight = data.link ? link.height + 10 : 0;
        // Each within a pixel of an equal share: the layout keeps the rows on whole pixels.
        const share = (screen.height - (header.height + 12) - 6 - linkHeight) / 6;
        let total = 0;
        for (const row of testCase.rows(screen)) {
            testCase.fuzzyCompare(row.height, share, 1, row.objectName + " height");
            testCase.compare(row.width, screen.width, row.objectName + " width");
            total += row.height;
        }
        testCase.fuzzyCompare(total, 6 * share, 0.01, "the rows take all the rest");
        const quit = testCase.part(screen, "quitRow");
        testCase.fuzzyCompare(quit.mapToItem(screen, 0, quit.height).y, screen.height, 0.01,
            "the last row ends at the bottom");
        testCase.fuzzyCompare(testCase.part(screen, "percentageSwitch").mapToItem(screen, 0, 0).y,
            header.height + 12 + 1, 0.01,
            "below the header, its 12 and a divider");
    }

    // The About row's highlight covers the whole row.
    function test_rowHighlightCoversTheRow() {
        const screen = testCase.create();
        const row = testCase.part(screen, "aboutRow");
        const highlight = testCase.part(row, "highlight");
        testCase.compare(testCase.rectIn(highlight, row), Qt.rect(0, 0, row.width, row.height));
        const chevron = testCase.part(row, "chevron");
        // Turned to point right, so its corners swap sides.
        const edges = [chevron.mapToItem(row, 0, 0).x, chevron.mapToItem(row, chevron.width, 0).x];
        testCase.fuzzyCompare(Math.max(...edges), 256, 0.5, "chevron on the trailing edge");
        testCase.compare(chevron.size, 10);
        testCase.compare(chevron.weight, Font.Medium);
        testCase.verify(Math.abs(chevron.color.a - Foreground.opacityFor(chevron.palette.windowText, chevron.palette.window, 0.55, Foreground.textContrast)) < 0.01, "secondary chevron");
    }

    // ---- Switches ----

    // Flipping "Show percentage" publishes and stores the preference; the switch follows the clock.
    function test_percentageSwitch() {
        const screen = testCase.create();
        const row = testCase.part(screen, "percentageSwitch");
        const control = testCase.part(row, "switch");
        testCase.compare(row.title, "Show percentage");
        testCase.compare(control.checked, true);
        testCase.mouseClick(control);
        testCase.compare(FakeDay.clock.showPercentage, false);
        testCase.compare(control.checked, false);
        testCase.mouseClick(control);
        testCase.compare(FakeDay.clock.showPercentage, true);
        testCase.compare(FakeDay.preferenceWrites, ["showMenuBarPercentage=false", "showMenuBarPercentage=true"]);
    }

    function test_percentageTooltip() {
        const screen = testCase.create();
        const row = testCase.part(screen, "percentageSwitch");
        testCase.compare(row.toolTip, "Show the percentage beside the panel strip");
        testCase.compare(testCase.part(row, "switch").Accessible.description, row.toolTip);
        testCase.compare(testCase.part(row, "toolTip").text, row.toolTip);
    }

    function test_approvalLink_data() {
        return [
            { tag: "not registered", status: ClockBridge.NotRegistered, on: false, link: false },
            { tag: "enabled", status: ClockBridge.Enabled, on: true, link: false },
            { tag: "requires approval", status: ClockBridge.RequiresApproval, on: true, link: true },
            { tag: "not found", status: ClockBridge.NotFound, on: false, link: false },
        ];
    }

    // The switch shows launchAtLogin; the link shows only while approval is needed, under the
    // launch row; clicking it opens the desktop's settings and changes nothing else.
    function test_approvalLink(data) {
        FakeDay.setLoginStatus(data.status);
        const screen = testCase.create();
        const launch = testCase.part(screen, "launchSwitch");
        testCase.compare(launch.title, "Launch at login");
        testCase.compare(testCase.part(launch, "switch").checked, data.on);
        const link = testCase.part(screen, "approvalLink");
        testCase.compare(link.visible, data.link);
        if (!data.link)
            return;
        testCase.compare(link.text, "Allow in Startup Applications…");
        testCase.compare(link.font.pixelSize, 11);
        testCase.compare(link.mapToItem(screen, 0, 0).y, launch.mapToItem(screen, 0, launch.height).y);
        testCase.mouseClick(link);
        testCase.compare(FakeDay.loginRequests, ["open settings"]);
        testCase.compare(FakeDay.clock.loginStatus, data.status);
    }

    function test_approvalLinkNamesWhatOpens_data() {
        return [
            { tag: "the desktop's startup applications", settings: ClockBridge.StartupApplications,
              text: "Allow in Startup Applications…" },
            { tag: "the autostart folder", settings: ClockBridge.AutostartFolder, text: "Open the Autostart Folder…" },
        ];
    }

    // The link says what the service will open, as the service tells it with the status; for
    // screen readers too. A click opens it either way.
    function test_approvalLinkNamesWhatOpens(data) {
        FakeDay.setLoginStatus(ClockBridge.RequiresApproval);
        FakeDay.setLoginSettings(data.settings);
        const screen = testCase.create();
        const link = testCase.part(screen, "approvalLink");
        testCase.compare(link.text, data.text);
        testCase.compare(link.Accessible.name, data.text);
        testCase.mouseClick(link);
        testCase.compare(FakeDay.loginRequests, ["open settings"]);
    }

    // The link names another place once the status is read again and the service opens another.
    function test_approvalLinkFollowsWhatOpens() {
        FakeDay.setLoginStatus(ClockBridge.RequiresApproval);
        const screen = testCase.create();
        const link = testCase.part(screen, "approvalLink");
        testCase.compare(link.text, "Allow in Startup Applications…");
        FakeDay.setLoginSettings(ClockBridge.AutostartFolder);
        testCase.compare(link.text, "Open the Autostart Folder…");
    }

    // The link goes by itself once the status is read again and the item is allowed.
    function test_linkFollowsTheStatus() {
        FakeDay.setLoginStatus(ClockBridge.RequiresApproval);
        const screen = testCase.create();
        const link = testCase.part(screen, "approvalLink");
        testCase.verify(link.visible);
        FakeDay.setLoginStatus(ClockBridge.Enabled);
        testCase.verify(!link.visible);
    }

    function test_launchSwitch_data() {
        return [
            { tag: "turn on", status: ClockBridge.NotRegistered, request: "register", after: true },
            { tag: "turn off", status: ClockBridge.Enabled, request: "unregister", after: false },
        ];
    }

    function test_launchSwitch(data) {
        FakeDay.setLoginStatus(data.status);
        const screen = testCase.create();
        const control = testCase.part(testCase.part(screen, "launchSwitch"), "switch");
        testCase.mouseClick(control);
        testCase.compare(FakeDay.loginRequests, [data.request]);
        testCase.compare(control.checked, data.after);
        testCase.compare(FakeDay.clock.hasLoginError, false);
    }

    // A refused registration leaves the switch on the re-read status and raises the alert.
    function test_refusedRegistration() {
        FakeDay.refuseLoginChanges("Permission denied");
        const view = testCase.createTemporaryObject(popoverComponent, root, { clock: FakeDay.clock, reduceMotion: true });
        view.navigate(ClockBridge.Settings);
        const control = testCase.part(testCase.part(view.current, "launchSwitch"), "switch");
        testCase.mouseClick(control);
        testCase.compare(control.checked, false);
        const alert = testCase.part(view, "loginErrorAlert");
        testCase.verify(alert.visible);
        testCase.compare(testCase.part(alert, "message").text, "Permission denied");
    }

    // Only the switch reacts; a click on a row's title does nothing.
    function test_switchTitleIsInert() {
        const screen = testCase.create();
        testCase.mouseClick(testCase.part(testCase.part(screen, "percentageSwitch"), "title"));
        testCase.compare(FakeDay.clock.showPercentage, true);
        testCase.compare(FakeDay.preferenceWrites, []);
    }

    // ---- About and Quit ----

    // A click anywhere in the About row, the empty middle too, opens About.
    function test_aboutRow() {
        const screen = testCase.create();
        const asked = [];
        screen.navigateRequested.connect(s => asked.push(s));
        const row = testCase.part(screen, "aboutRow");
        testCase.compare(row.text, "About Solvane");
        testCase.mouseClick(row, row.width / 2, row.height / 2);
        testCase.compare(asked, [ClockBridge.About]);
    }

    function test_backButton() {
        const screen = testCase.create();
        const asked = [];
        screen.navigateRequested.connect(s => asked.push(s));
        testCase.compare(testCase.part(testCase.part(screen, "header"), "title").text, "Settings");
        testCase.mouseClick(testCase.part(screen, "backButton"));
        testCase.compare(asked, [ClockBridge.Progress]);
    }

    // The Quit row quits and shows the desktop's text for the quit shortcut.
    function test_quitRow() {
        const screen = testCase.create();
        const row = testCase.part(screen, "quitRow");
        testCase.compare(row.text, "Quit Solvane");
        const shortcut = testCase.part(row, "shortcutText");
        testCase.compare(shortcut.text, "Ctrl+Q");
        testCase.verify(Math.abs(shortcut.color.a - Foreground.opacityFor(shortcut.palette.windowText, shortcut.palette.window, 0.55, Foreground.textContrast)) < 0.01, "secondary");
        testCase.mouseClick(row, row.width / 2, row.height / 2);
        testCase.compare(FakeDay.quits, 1);
    }

    // In the popover, the row shows the text of the shortcut the popover really has.
    function test_quitTextIsThePopoversShortcut() {
        const view = testCase.createTemporaryObject(popoverComponent, root, { clock: FakeDay.clock, reduceMotion: true });
        view.navigate(ClockBridge.Settings);
        const text = testCase.part(testCase.part(view.current, "quitRow"), "shortcutText").text;
        testCase.compare(text, testCase.part(view, "quitShortcut").nativeText);
        testCase.compare(text, "Ctrl+Q");
    }
}
}
