// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The popover's settings: the percentage beside the panel strip, launch at login (with the way to
// allow it where the desktop holds it back), About, and Quit.
pragma ComponentBehavior: Bound

import QtQuick
// The module's C++ types (the clock's bridge) are not seen from its own files without it.
import Solvane
import QtQuick.Layouts

ColumnLayout {
    id: root

    required property ClockBridge clock
    property bool reduceMotion: false
    /// How the desktop writes the quit shortcut, e.g. "Ctrl+Q".
    property string quitShortcutText

    /// A control asked for another screen, a `ClockBridge.Screen` value.
    signal navigateRequested(int screen)

    spacing: 0

    NavigationHeader {
        objectName: "header"
        Layout.bottomMargin: 12
        title: qsTr("Settings")
        destination: ClockBridge.Progress
        reduceMotion: root.reduceMotion
        onNavigateRequested: screen => root.navigateRequested(screen)
    }

    Divider {}

    SettingsSwitch {
        id: percentageSwitch

        objectName: "percentageSwitch"
        Layout.preferredHeight: 0
        title: qsTr("Show percentage")
        isOn: root.clock.showPercentage
        onToggled: value => root.clock.showPercentage = value
        toolTip: qsTr("Show the percentage beside the panel strip")
    }

    Divider {}

    SettingsSwitch {
        objectName: "launchSwitch"
        Layout.preferredHeight: 0
        title: qsTr("Launch at login")
        isOn: root.clock.launchAtLogin
        onToggled: value => root.clock.setLaunchAtLogin(value)
    }

    // Only while the desktop keeps the entry from starting Solvane; it takes no room otherwise.
    ButtonBase {
        id: approvalLink

        objectName: "approvalLink"
        visible: root.clock.loginStatus === ClockBridge.RequiresApproval
        Layout.bottomMargin: 10
        // Named after what opens: the desktop's own settings, or the folder where there are none.
        text: root.clock.loginSettings === ClockBridge.AutostartFolder ? qsTr("Open the Autostart Folder…")
                                                                        : qsTr("Allow in Startup Applications…")
        Accessible.name: approvalLink.text
        font.pixelSize: 11
        onClicked: root.clock.openLoginItemsSettings()

        contentItem: Text {
            text: approvalLink.text
            Accessible.ignored: true
            font.pixelSize: approvalLink.font.pixelSize
            font.underline: approvalLink.hovered
            color: approvalLink.palette.link
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    Divider {}

    SettingsRowButton {
        objectName: "aboutRow"
        reduceMotion: root.reduceMotion
        text: qsTr("About Solvane")
        onClicked: root.navigateRequested(ClockBridge.About)
        Chevron {
            objectName: "chevron"
            pointsRight: true
            size: 10
            weight: Font.Medium
            color: Foreground.secondary(root.palette.windowText)
        }
    }

    Divider {}

    SettingsRowButton {
        objectName: "quitRow"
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
            color: Foreground.secondary(root.palette.windowText)
            // Read as the row's description.
            Accessible.ignored: true
        }
    }
}
