// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// A plain popover button: no bezel, a faint rounded highlight behind its label on hover and on press.
pragma ComponentBehavior: Bound

import QtQuick

ButtonBase {
    id: root

    /// The desktop asks for reduced motion: the hover highlight then changes without easing.
    property bool reduceMotion: false

    /// The pointer is over the label. Starts false for every new button.
    readonly property bool hovering: root.hovered

    readonly property real cornerRadius: 4
    readonly property real hoverOpacity: 0.045
    readonly property real pressedOpacity: 0.09
    /// Milliseconds of the ease-out that follows a change of `hovering`.
    readonly property int hoverFadeDuration: Motion.hoverFade

    // Only the hover level eases; pressing shows the stronger highlight at once.
    property real hoverLevel: root.hovering ? root.hoverOpacity : 0
    Behavior on hoverLevel {
        enabled: !root.reduceMotion
        animation: hoverFade
    }

    NumberAnimation {
        id: hoverFade

        objectName: "hoverFade"
        duration: root.hoverFadeDuration
        // The Qt 6.4 linter knows no easing curve type; the engine does.
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Motion.easeOut
    }

    FocusRing {
        shown: root.visualFocus
        radius: root.cornerRadius
    }

    // The label decides size and hit area: no padding and no minimum size.
    background: Rectangle {
        objectName: "highlight"
        radius: root.cornerRadius
        color: root.palette.windowText
        opacity: root.pressed ? root.pressedOpacity : root.hoverLevel
    }
}
