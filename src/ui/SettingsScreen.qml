// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The popover's settings: the percentage beside the panel strip, launch at login (with the way to
// allow it where the desktop holds it back), what is measured, notifications, About, and Quit.
pragma ComponentBehavior: Bound

import QtQuick
// The module's C++ types (the clock's bridge) are not seen from its own files without it.
import Solvane

Item {
    id: root

    required property ClockBridge clock
    /// Which screen this is, a `ClockBridge.Screen` value.
    readonly property int screen: ClockBridge.Settings
    property bool reduceMotion: false
    /// How the desktop writes the quit shortcut, e.g. "Ctrl+Q".
    property string quitShortcutText

    /// A control asked for another screen, a `ClockBridge.Screen` value.
    signal navigateRequested(int screen)

    // A named pane: moving the focus into it, a screen reader says which screen it is.
    Accessible.role: Accessible.Pane
    Accessible.name: header.title

    // The header (24 and 12 under it), the six 1-high dividers and the link (its height and 10
    // under it) keep their heights; the six rows share the rest equally.
    readonly property real linkRoom: approvalLink.visible ? approvalLink.height + 10 : 0
    readonly property real rowShare: Math.max(0, (root.height - 36 - 6 - root.linkRoom) / 6)

    // Each part's top before rounding: the tops and bottoms are rounded, not the heights, so the
    // rows stay on whole pixels and the last still ends on the bottom edge.
    function topOf(index: int): real {
        // index: 0 first divider, 1 first row, 2 second divider, ... 11 last row.
        const rows = Math.floor(index / 2);
        return 36 + Math.ceil(index / 2) + rows * root.rowShare + (index >= 4 ? root.linkRoom : 0);
    }

    implicitWidth: Math.ceil(Math.max(header.implicitWidth, percentageSwitch.implicitWidth, launchSwitch.implicitWidth,
        measureRow.implicitWidth, notificationsRow.implicitWidth, aboutRow.implicitWidth, quitRow.implicitWidth))
    implicitHeight: 42 + root.linkRoom

    NavigationHeader {
        id: header

        objectName: "header"
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Settings")
        destination: ClockBridge.Progress
        reduceMotion: root.reduceMotion
        onNavigateRequested: screen => root.navigateRequested(screen)
    }

    Divider {
        anchors.left: parent.left
        anchors.right: parent.right
        y: Math.round(root.topOf(0))
        height: Math.round(root.topOf(0) + 1) - Math.round(root.topOf(0))
    }

    SettingsSwitch {
        id: percentageSwitch

        objectName: "percentageSwitch"
        anchors.left: parent.left
        anchors.right: parent.right
        y: Math.round(root.topOf(1))
        height: Math.round(root.topOf(1) + root.rowShare) - Math.round(root.topOf(1))
        title: qsTr("Show percentage")
        isOn: root.clock.showPercentage
        onToggled: value => root.clock.showPercentage = value
        toolTip: qsTr("Show the percentage beside the panel strip")
    }

    Divider {
        anchors.left: parent.left
        anchors.right: parent.right
        y: Math.round(root.topOf(2))
        height: Math.round(root.topOf(2) + 1) - Math.round(root.topOf(2))
    }

    SettingsSwitch {
        id: launchSwitch

        objectName: "launchSwitch"
        anchors.left: parent.left
        anchors.right: parent.right
        y: Math.round(root.topOf(3))
        height: Math.round(root.topOf(3) + root.rowShare) - Math.round(root.topOf(3))
        title: qsTr("Launch at login")
        isOn: root.clock.launchAtLogin
        onToggled: value => root.clock.setLaunchAtLogin(value)
    }

    // Only while the desktop keeps the entry from starting Solvane; it takes no room otherwise.
    // Wrapped within the screen's width: some languages' texts are longer than the row.
    ButtonBase {
        id: approvalLink

        objectName: "approvalLink"
        visible: root.clock.loginStatus === ClockBridge.RequiresApproval
        readonly property real linkTop: root.topOf(4) - root.linkRoom
        y: Math.round(approvalLink.linkTop)
        width: Math.min(Math.ceil(approvalLink.implicitWidth), root.width)
        height: Math.ceil(linkText.implicitHeight)
        // Named after what opens: the desktop's own settings, or the folder where there are none.
        text: root.clock.loginSettings === ClockBridge.AutostartFolder ? qsTr("Open the Autostart Folder…")
                                                                        : qsTr("Allow in Startup Applications…")
        Accessible.name: approvalLink.text
        font.pixelSize: 11
        onClicked: root.clock.openLoginItemsSettings()

        contentItem: Text {
            id: linkText

            objectName: "linkText"
            text: approvalLink.text
            Accessible.ignored: true
            font.pixelSize: approvalLink.font.pixelSize
            font.underline: approvalLink.hovered
            color: approvalLink.palette.link
            wrapMode: Text.Wrap
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }

        // Off the text's ink: the link has no frame to put it on.
        FocusRing {
            shown: approvalLink.visualFocus
            outset: 2
            radius: 3
        }
    }

    Divider {
        anchors.left: parent.left
        anchors.right: parent.right
        y: Math.round(root.topOf(4))
        height: Math.round(root.topOf(4) + 1) - Math.round(root.topOf(4))
    }

    SettingsRowButton {
        id: measureRow

        objectName: "measureRow"
        anchors.left: parent.left
        anchors.right: parent.right
        y: Math.round(root.topOf(5))
        height: Math.round(root.topOf(5) + root.rowShare) - Math.round(root.topOf(5))
        reduceMotion: root.reduceMotion
        text: qsTr("Progress…")
        // Says what the panel measures now, before the row is opened.
        Accessible.description: root.clock.followsDayInstead ? qsTr("Today")
                                                              : SpanNames.name(root.clock.follow)
        opens: ClockBridge.Measure
        onClicked: root.navigateRequested(measureRow.opens)
        Chevron {
            objectName: "chevron"
            pointsRight: true
            size: 10
            weight: Font.Medium
            color: Foreground.secondary(root.palette.windowText, root.palette.window)
        }
    }

    Divider {
        anchors.left: parent.left
        anchors.right: parent.right
        y: Math.round(root.topOf(6))
        height: Math.round(root.topOf(6) + 1) - Math.round(root.topOf(6))
    }

    SettingsRowButton {
        id: notificationsRow

        objectName: "notificationsRow"
        anchors.left: parent.left
        anchors.right: parent.right
        y: Math.round(root.topOf(7))
        height: Math.round(root.topOf(7) + root.rowShare) - Math.round(root.topOf(7))
        reduceMotion: root.reduceMotion
        text: qsTr("Notifications…")
        opens: ClockBridge.Notifications
        onClicked: root.navigateRequested(notificationsRow.opens)
        Chevron {
            objectName: "chevron"
            pointsRight: true
            size: 10
            weight: Font.Medium
            color: Foreground.secondary(root.palette.windowText, root.palette.window)
        }
    }

    Divider {
        anchors.left: parent.left
        anchors.right: parent.right
        y: Math.round(root.topOf(8))
        height: Math.round(root.topOf(8) + 1) - Math.round(root.topOf(8))
    }

    SettingsRowButton {
        id: aboutRow

        objectName: "aboutRow"
        anchors.left: parent.left
        anchors.right: parent.right
        y: Math.round(root.topOf(9))
        height: Math.round(root.topOf(9) + root.rowShare) - Math.round(root.topOf(9))
        reduceMotion: root.reduceMotion
        text: qsTr("About Solvane")
        opens: ClockBridge.About
        onClicked: root.navigateRequested(aboutRow.opens)
        Chevron {
            objectName: "chevron"
            pointsRight: true
            size: 10
            weight: Font.Medium
            color: Foreground.secondary(root.palette.windowText, root.palette.window)
        }
    }

    Divider {
        anchors.left: parent.left
        anchors.right: parent.right
        y: Math.round(root.topOf(10))
        height: Math.round(root.topOf(10) + 1) - Math.round(root.topOf(10))
    }

    SettingsRowButton {
        id: quitRow

        objectName: "quitRow"
        anchors.left: parent.left
        anchors.right: parent.right
        y: Math.round(root.topOf(11))
        height: Math.round(root.topOf(11) + root.rowShare) - Math.round(root.topOf(11))
        reduceMotion: root.reduceMotion
        text: qsTr("Quit Solvane")
        // The shortcut itself is the popover's: it quits from every screen, as the application's
        // own quit command does.
        onClicked: root.clock.quit()
        // The name stays the title that the row shows, for finding it by name and for voice
        // control; the bridge to AT-SPI passes the description on, which screen readers speak
        // after the role. Qt Quick items have no key binding of their own to give it.
        Accessible.description: root.quitShortcutText
        Text {
            objectName: "shortcutText"
            text: root.quitShortcutText
            font.pixelSize: 13
            color: Foreground.secondary(root.palette.windowText, root.palette.window)
            // Read as the row's description.
            Accessible.ignored: true
        }
    }
}
