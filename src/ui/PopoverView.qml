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
        root.current = next;
        root.currentScreen = screen;
        if (previous && animated) {
            previous.enabled = false;
            root.leaving = previous;
            fade.start();
        } else if (previous) {
            previous.destroy();
        }
    }

    width: 300
    height: 282 + root.rowsHeight + root.noticeHeight
    implicitWidth: 300
    implicitHeight: 282 + root.rowsHeight + root.noticeHeight

    Component.onCompleted: root.show(root.clock.screen, false)

    Connections {
        target: root.clock

        function onScreenChanged() {
            root.show(root.clock.screen, root.navigating && !root.reduceMotion);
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
            easing.type: Easing.BezierSpline // qmllint disable
            easing.bezierCurve: Motion.easeInOut // qmllint disable
        }
        NumberAnimation {
            target: root.current
            property: "opacity"
            to: 1
            duration: Motion.screenChange
            easing.type: Easing.BezierSpline // qmllint disable
            easing.bezierCurve: Motion.easeInOut // qmllint disable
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
        shown: root.clock.hasLoginError
        message: root.clock.hasLoginError ? root.clock.loginError : qsTr("Please try again.")
        onDismissed: root.clock.clearLoginError()
    }
}
