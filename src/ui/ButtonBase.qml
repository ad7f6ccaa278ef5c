// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// What the popover's buttons share: pointer hover and press, a click on release inside, Tab focus,
// Space, Return and Enter to activate, and the screen reader's press action. It draws nothing; the
// caller's `background` and `contentItem` are placed over the whole button, the label on top.
pragma ComponentBehavior: Bound

import QtQuick

Item {
    id: root

    property string text
    property font font
    /// The label; its implicit size is the button's.
    property Item contentItem
    /// Drawn under the label, the button's size.
    property Item background
    property bool hoverEnabled: true
    /// The screen this button opens, a `ClockBridge.Screen` value; -1 for none. Coming back from
    /// that screen, the popover gives this button the focus again.
    property int opens: -1

    readonly property bool hovered: root.hoverEnabled && pointer.containsMouse
    readonly property bool pressed: pointer.pressed || root.keyDown
    readonly property bool down: root.pressed
    /// Focus that the keyboard brought (Tab) or has used since; a click or `focusQuietly()` gives
    /// focus without it, so a ring shows only for the keyboard.
    readonly property bool visualFocus: root.activeFocus && !root.quietFocus

    /// The button was activated: a click released inside, a key, or a screen reader's action.
    signal clicked

    property bool keyDown: false
    property bool quietFocus: false

    // A disabled button (under the alert, say) is no stop and offers no focus: Qt 6.4 has no
    // disabled state for a Qt Quick item's screen-reader node, so this is how one learns it.
    activeFocusOnTab: root.enabled
    implicitWidth: root.contentItem ? root.contentItem.implicitWidth : 0
    implicitHeight: root.contentItem ? root.contentItem.implicitHeight : 0

    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.focusable: root.enabled
    // Out of the tree while hidden: a screen reader would offer a button that Tab never reaches.
    Accessible.ignored: !root.visible

    onContentItemChanged: root.place(root.contentItem, 1)
    onBackgroundChanged: root.place(root.background, -1)
    onActiveFocusChanged: {
        if (!root.activeFocus) {
            root.keyDown = false;
            root.quietFocus = false;
        }
    }

    // The screen reader's one action for the role: Press for a button, Toggle for a check box or
    // radio button. Handlers of the attached property would list theirs beside the role's own.
    // A screen reader's command reaches a disabled control too: it does nothing there, as a click.
    function accessiblePressAction() {
        if (root.enabled)
            root.clicked();
    }

    function accessibleToggleAction() {
        if (root.enabled)
            root.clicked();
    }

    /// Takes the focus the way the keyboard does, ring and all, when `byKeyboard`; quietly otherwise.
    function takeFocus(byKeyboard: bool) {
        if (byKeyboard) {
            root.quietFocus = false;
            root.forceActiveFocus(Qt.TabFocusReason);
        } else {
            root.focusQuietly();
        }
    }

    /// Takes focus as a click would: keys work at once, and no ring shows until one is used.
    function focusQuietly() {
        root.quietFocus = true;
        root.forceActiveFocus();
    }

    // Untyped: Qt 6.4's cache compiler crashes on an `Item` parameter that the body assigns to.
    function place(item, z) {
        if (!item)
            return;
        item.parent = root;
        item.z = z;
        item.anchors.fill = root;
    }

    function activationKey(key: int): bool {
        return key === Qt.Key_Space || key === Qt.Key_Return || key === Qt.Key_Enter;
    }

    // Activated on release, as a click is; a held key does not repeat the action.
    Keys.onPressed: event => {
        root.quietFocus = false;
        if (root.activationKey(event.key) && event.modifiers === Qt.NoModifier) {
            if (!event.isAutoRepeat)
                root.keyDown = true;
            event.accepted = true;
        }
    }
    Keys.onReleased: event => {
        if (root.activationKey(event.key) && !event.isAutoRepeat && root.keyDown) {
            root.keyDown = false;
            event.accepted = true;
            root.clicked();
        }
    }

    MouseArea {
        id: pointer

        anchors.fill: parent
        hoverEnabled: root.hoverEnabled
        onPressed: root.focusQuietly()
        onClicked: root.clicked()
        // Under the label and the caller's children, which take no clicks themselves.
        z: -2
    }
}
