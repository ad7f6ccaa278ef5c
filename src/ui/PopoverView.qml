// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The popover's content: one of its screens in a frame 300 wide and as high as the progress
// screen's rows need, the cross-fade from one to the
// next, Escape to close, the quit shortcut, and the alert for a failed change of launch at login.
pragma ComponentBehavior: Bound

import QtQuick
// The module's C++ types (the clock's bridge) are not seen from its own files without it.
import Solvane

Item {
    id: root

    required property ClockBridge clock
    /// The desktop asks for reduced motion: screens change, digits and highlights update at once.
    property bool reduceMotion: false
    /// The application's icon, for the About screen.
    property url iconSource

    /// The radius of the window's corners, where the window is cut to that shape; square otherwise.
    property real cornerRadius: 0
    readonly property real margin: 22
    /// The progress screen's rows of further spans: each one's height, the space above them, and
    /// the height the popover grows by to hold them (0 without any: 282 high, as without rows).
    /// The other screens fit 282 and keep to it.
    readonly property int rowHeight: 24
    readonly property int rowsGap: 10
    readonly property int rowsHeight: root.clock.alsoShown.length === 0 || root.currentScreen !== ClockBridge.Progress ? 0
        : root.rowsGap + root.clock.alsoShown.length * root.rowHeight
    /// The band under the progress screen that the application's note takes (why there is no
    /// panel item): the note's wrapped lines and the space above them; 0 without a note.
    readonly property int noticeGap: 14
    readonly property int noticeHeight: root.clock.notice === "" || root.currentScreen !== ClockBridge.Progress ? 0
        : root.noticeGap + Math.ceil(notice.implicitHeight)
    /// The screen shown, or being faded in: a `ClockBridge.Screen` value.
    readonly property int shownScreen: root.currentScreen
    readonly property alias screenArea: area
    readonly property alias screenFade: fade

    property Item current
    property int currentScreen: -1
    property Item leaving
    // Set only while `navigate` assigns the clock's screen: the one change that fades.
    property bool navigating: false
    // The settings and About screens, made from their files when first shown: a type named in
    // this file would be loaded with it, at the first opening, which shows the progress screen.
    property Component settingsScreen: null
    property Component aboutScreen: null
    // The screens of what is measured, by `ClockBridge.Screen` value, made as the others.
    property var measureScreens: ({})
    /// The alert holds the keyboard: the screens under it are disabled. Set after the control
    /// that raised it is noted, since a disabled control loses its focus.
    property bool alertShown: false
    // The control that had the focus when the alert came, and whether the keyboard had brought it.
    property Item alertOpener: null
    property bool alertOpenerKeyboard: false

    /// The keyboard is in use: the control with the focus shows its ring. A click on a control
    /// gives it focus without one, so what follows a click stays quiet too.
    function keyboardInUse(): bool {
        return root.showsRing(root.Window.activeFocusItem);
    }

    // Untyped: the controls' own properties are not a plain item's.
    function showsRing(item: var): bool {
        return !!item && item.visualFocus === true;
    }

    /// Gives `item` the focus, with its ring when `byKeyboard` and it is one of the popover's buttons.
    function giveFocus(item: var, byKeyboard: bool) {
        if (item.takeFocus)
            item.takeFocus(byKeyboard);
        else
            item.forceActiveFocus();
    }

    /// The button under `item` that opens `screen`, or null.
    function opener(item: var, screen: int): var {
        const children = item.children;
        for (let i = 0; i < children.length; ++i) {
            const child = children[i];
            if (child.opens === screen && child.visible && child.enabled)
                return child;
            const found = root.opener(child, screen);
            if (found)
                return found;
        }
        return null;
    }

    /// The first control of `screen` in Tab order, or null.
    function firstControl(screen: var): var {
        const next = screen.nextItemInFocusChain(true);
        for (let up = next; up; up = up.parent) {
            if (up === screen)
                return next;
        }
        return null;
    }

    /// Where the keyboard goes on a screen shown after `from` (a `ClockBridge.Screen` value, -1 for
    /// none): back to the button that opened `from`, if the screen has one; else its first
    /// control, so that a screen reader says where the user is. On the progress screen without
    /// one, the percentage: what the popover is opened for.
    function focusOnEntry(screen: var, from: int, byKeyboard: bool) {
        const back = from >= 0 ? root.opener(screen, from) : null;
        if (back) {
            root.giveFocus(back, byKeyboard);
            return;
        }
        if (root.currentScreen === ClockBridge.Progress) {
            root.focusPercentageOf(screen);
            return;
        }
        const first = root.firstControl(screen);
        if (first)
            root.giveFocus(first, byKeyboard);
    }

    /// The popover opened: the percentage has the keyboard, so its value is read out at once.
    function focusOnOpening() {
        if (root.current && root.currentScreen === ClockBridge.Progress && !root.alertShown)
            root.focusPercentageOf(root.current);
    }

    function focusPercentageOf(screen: var) {
        screen.focusPercentage();
    }

    function updateAlert() {
        if (root.clock.hasLoginError === root.alertShown)
            return;
        if (root.clock.hasLoginError) {
            root.alertOpener = root.Window.activeFocusItem;
            root.alertOpenerKeyboard = root.keyboardInUse();
            root.alertShown = true;
            return;
        }
        root.alertShown = false;
        const back = root.alertOpener;
        root.alertOpener = null;
        if (back)
            root.giveFocus(back, root.alertOpenerKeyboard);
    }

    /// Refreshes the clock and the login status, then shows `screen` with the fade unless motion is
    /// reduced. A change of screen made any other way (the popover opening) is not animated.
    function navigate(screen: int) {
        root.navigating = true;
        root.clock.navigate(screen);
        root.navigating = false;
    }

    function componentFor(screen: int): Component {
        switch (screen) {
        case ClockBridge.Settings:
            if (!root.settingsScreen)
                root.settingsScreen = Qt.createComponent("SettingsScreen.qml");
            return root.settingsScreen;
        case ClockBridge.About:
            if (!root.aboutScreen)
                root.aboutScreen = Qt.createComponent("AboutScreen.qml");
            return root.aboutScreen;
        case ClockBridge.Measure:
        case ClockBridge.Follow:
        case ClockBridge.WorkDay:
        case ClockBridge.AlsoShow:
        case ClockBridge.Notifications:
            if (!root.measureScreens[screen]) {
                const files = {
                    [ClockBridge.Measure]: "MeasureScreen.qml",
                    [ClockBridge.Follow]: "FollowScreen.qml",
                    [ClockBridge.WorkDay]: "WorkDayScreen.qml",
                    [ClockBridge.AlsoShow]: "AlsoShowScreen.qml",
                    [ClockBridge.Notifications]: "NotificationsScreen.qml"
                };
                root.measureScreens[screen] = Qt.createComponent(files[screen]);
            }
            return root.measureScreens[screen];
        default:
            return progressScreen;
        }
    }

    function show(screen: int, animated: bool) {
        if (root.current && root.currentScreen === screen)
            return;
        // A change in the middle of a fade ends that fade where it was going.
        if (fade.running)
            fade.complete();
        if (root.leaving) {
            root.leaving.destroy();
            root.leaving = null;
        }
        const component = root.componentFor(screen);
        const next = component.createObject(area, {
            clock: root.clock,
            opacity: animated ? 0 : 1,
            "anchors.fill": area
        });
        if (!next) {
            console.warn("Solvane: screen", screen, "cannot be made:", component.errorString());
            return;
        }
        next.reduceMotion = Qt.binding(() => root.reduceMotion);
        if (screen === ClockBridge.Settings)
            next.quitShortcutText = Qt.binding(() => quitShortcut.nativeText);
        else if (screen === ClockBridge.About)
            next.iconSource = Qt.binding(() => root.iconSource);
        else if (screen === ClockBridge.Progress) {
            next.rowHeight = Qt.binding(() => root.rowHeight);
            next.rowsGap = Qt.binding(() => root.rowsGap);
        }
        next.navigateRequested.connect(root.navigate);
        const previous = root.current;
        // Asked before the old screen lets go of the focus. Only the user's own moves return to
        // where they came from; the popover's opening starts afresh.
        const from = previous && root.navigating ? root.currentScreen : -1;
        const byKeyboard = root.navigating && root.keyboardInUse();
        root.current = next;
        root.currentScreen = screen;
        if (!root.alertShown)
            root.focusOnEntry(next, from, byKeyboard);
        if (previous && animated) {
            previous.enabled = false;
            root.leaving = previous;
            fade.start();
        } else if (previous) {
            // Out of the focus chain now: it goes only when the event loop comes round.
            previous.visible = false;
            previous.destroy();
        }
    }

    width: 300
    height: 282 + root.rowsHeight + root.noticeHeight
    implicitWidth: 300
    implicitHeight: 282 + root.rowsHeight + root.noticeHeight

    Component.onCompleted: {
        root.updateAlert();
        root.show(root.clock.screen, false);
    }

    Connections {
        target: root.clock

        function onScreenChanged() {
            root.show(root.clock.screen, root.navigating && !root.reduceMotion);
        }

        function onLoginErrorChanged() {
            root.updateAlert();
        }
    }

    // The window becomes active only as the popover opens: it closes when it stops being active.
    Connections {
        target: root.Window.window

        function onActiveChanged() {
            if (root.Window.active)
                root.focusOnOpening();
        }
    }

    // The window background fills the whole frame, whatever the screen, ringed by the separator's
    // colour laid over it and rounded with the window's shape: the edge that sets a dark popover
    // off a dark panel or desktop.
    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: root.palette.window
        radius: root.cornerRadius
        border.width: 1
        border.color: Qt.tint(root.palette.window, Foreground.separator(root.palette.windowText))
    }

    Item {
        id: area

        objectName: "screenArea"
        // Neither keys nor a screen reader reach the screen while the alert is up.
        enabled: !root.alertShown
        x: root.margin
        y: root.margin
        width: root.width - 2 * root.margin
        height: root.height - 2 * root.margin - root.noticeHeight
    }

    // Under the screen, across its width: the application's note, wrapped.
    ScreenText {
        id: notice

        objectName: "notice"
        x: root.margin
        y: area.y + area.height + root.noticeGap
        width: area.width
        visible: root.noticeHeight > 0
        enabled: !root.alertShown
        text: root.clock.notice
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: root.palette.windowText
        font.pixelSize: 12
    }

    // Both screens are there while one fades out and the other in.
    ParallelAnimation {
        id: fade

        objectName: "screenFade"

        onFinished: {
            if (root.leaving)
                root.leaving.destroy();
            root.leaving = null;
        }

        NumberAnimation {
            target: root.leaving
            property: "opacity"
            to: 0
            duration: Motion.screenChange
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Motion.easeInOut
        }
        NumberAnimation {
            target: root.current
            property: "opacity"
            to: 1
            duration: Motion.screenChange
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Motion.easeInOut
        }
    }

    Component {
        id: progressScreen

        ProgressScreen {}
    }

    Shortcut {
        objectName: "closeShortcut"
        sequence: "Esc"
        enabled: !root.clock.hasLoginError
        onActivated: root.clock.close()
    }

    // The application's quit command, while the popover has the keyboard; the settings screen's
    // Quit row shows its text. Ctrl+Q is the desktop's quit key wherever Solvane runs; the standard
    // key would leave it empty where Qt assumes another keyboard scheme (headless, for one).
    Shortcut {
        id: quitShortcut

        objectName: "quitShortcut"
        sequence: "Ctrl+Q"
        onActivated: root.clock.quit()
    }

    LoginErrorAlert {
        objectName: "loginErrorAlert"
        anchors.fill: parent
        shown: root.alertShown
        keyboard: root.alertOpenerKeyboard
        message: root.clock.hasLoginError ? root.clock.loginError : qsTr("Please try again.")
        onDismissed: root.clock.clearLoginError()
    }
}
