// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// A whole number in equal-width digits; when it changes, the digits that differ roll in the
// direction of the change, and the row eases to its new width.
pragma ComponentBehavior: Bound

import QtQuick

Item {
    id: root

    required property int value
    property font font
    property color color: root.palette.windowText
    /// Slots kept however many digits the value has, so that a digit coming or going rolls like
    /// any other instead of the row being rebuilt.
    property int slotCount: 2
    /// The locale's zero; its other nine digits follow it in Unicode, as in every decimal system of
    /// digits.
    property string zeroDigit: "0"
    /// Off: a new value replaces the old at once.
    property bool animated: true
    /// Milliseconds of the ease-out roll.
    property int duration: Motion.percentageChange

    /// +1 when the last change went up (digits come in from below), −1 when it went down.
    property int direction: 1
    /// The digits shown, units last. Set by the handlers below rather than bound, so that
    /// `direction` is known before any digit changes.
    property string digits

    readonly property real digitWidth: {
        // Equal widths for all digits, whichever font and digits: the widest digit's advance.
        let widest = 0;
        for (let d = 0; d <= 9; ++d)
            widest = Math.max(widest, metrics.advanceWidth(root.shown(String(d))));
        return widest;
    }

    /// Whether any digit is rolling, or the row is easing to its new width.
    readonly property bool rolling: {
        if (resize.running)
            return true;
        for (let i = 0; i < slots.count; ++i) {
            const slot = slots.itemAt(i);
            if (slot && slot.rolling)
                return true;
        }
        return false;
    }

    // Digits shown from creation on appear without rolling.
    property bool settled: false

    /// The row's width for `count` digits, rounded up to whole pixels so that the sign after the
    /// number starts on a pixel's edge.
    /// `ascii` (digits 0 to 9) in the locale's digits.
    function shown(ascii: string): string {
        const zero = root.zeroDigit.charCodeAt(0);
        if (zero === 48 || isNaN(zero))
            return ascii;
        let text = "";
        for (let i = 0; i < ascii.length; ++i)
            text += String.fromCharCode(zero + ascii.charCodeAt(i) - 48);
        return text;
    }

    function widthFor(count: int): real {
        return Math.ceil(count * root.digitWidth);
    }

    /// Where the digit of place `index` (0 for the units) stands in a row of `count` digits: from
    /// the row's trailing edge, so the units move when the number of digits changes.
    function placeOf(index: int, count: int): real {
        return root.widthFor(count) - (index + 1) * root.digitWidth;
    }

    Component.onCompleted: {
        root.digits = String(root.value);
        root.settled = true;
    }

    onValueChanged: {
        if (root.digits === "")
            return;
        const before = root.digits;
        root.direction = root.value < Number(before) ? -1 : 1;
        root.digits = String(root.value);
        // Every slot at once, with the digits before and after: each compares both its digit and
        // its place, which change together.
        for (let i = 0; i < slots.count; ++i) {
            const slot = slots.itemAt(i);
            if (slot)
                slot.follow(before);
        }
    }

    implicitWidth: root.widthFor(root.digits.length)
    implicitHeight: Math.ceil(metrics.height)
    // The row is the digits' window: a digit half a line into its roll, or one of a wider number
    // while the row eases to its width, shows only what lies inside it, never over the text under
    // the row or the sign after it. A settled digit lies whole inside its line.
    clip: true
    baselineOffset: metrics.ascent

    // The row's width, and with it whatever follows the number, eases over the roll from the old
    // number of digits to the new, rather than jumping before the digits start to move.
    Behavior on implicitWidth {
        enabled: root.animated && root.settled

        NumberAnimation {
            id: resize

            objectName: "resize"
            duration: root.duration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Motion.easeOut
        }
    }

    FontMetrics {
        id: metrics

        font: root.font
    }

    Repeater {
        id: slots

        model: Math.max(root.slotCount, root.digits.length)

        delegate: Item {
            id: slot

            required property int index
            // Empty in a slot beyond the value's digits.
            readonly property string digit: slot.index < root.digits.length
                ? root.digits.charAt(root.digits.length - 1 - slot.index) : ""
            readonly property bool rolling: roll.running

            /// Rolls the digit this place had in `before` out where it stood, and this place's digit
            /// in where it now stands; a digit that stays in its place stays put.
            function follow(before: string) {
                const was = slot.index < before.length ? before.charAt(before.length - 1 - slot.index) : "";
                const wasAt = root.placeOf(slot.index, before.length);
                if (was === slot.digit && wasAt === entering.x)
                    return;
                leaving.text = root.shown(was);
                leaving.x = wasAt;
                roll.stop();
                if (root.animated)
                    roll.start();
                else
                    roll.settle();
            }

            objectName: "digit" + slot.index
            height: root.implicitHeight

            Text {
                id: entering

                objectName: "entering"
                x: root.placeOf(slot.index, root.digits.length)
                width: root.digitWidth
                horizontalAlignment: Text.AlignHCenter
                text: root.shown(slot.digit)
                font: root.font
                color: root.color
                Accessible.ignored: true
            }

            Text {
                id: leaving

                objectName: "leaving"
                width: root.digitWidth
                horizontalAlignment: Text.AlignHCenter
                font: root.font
                color: root.color
                opacity: 0
                Accessible.ignored: true
            }

            ParallelAnimation {
                id: roll

                objectName: "roll"
                // Half a line: far enough to read as a roll; the row's clip keeps the part
                // beyond it from being seen.
                readonly property real travel: slot.height / 2

                function settle() {
                    entering.y = 0;
                    entering.opacity = 1;
                    leaving.opacity = 0;
                }

                NumberAnimation {
                    target: entering
                    property: "y"
                    from: root.direction * roll.travel
                    to: 0
                    duration: root.duration
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Motion.easeOut
                }
                NumberAnimation {
                    target: entering
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: root.duration
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Motion.easeOut
                }
                NumberAnimation {
                    target: leaving
                    property: "y"
                    from: 0
                    to: -root.direction * roll.travel
                    duration: root.duration
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Motion.easeOut
                }
                NumberAnimation {
                    target: leaving
                    property: "opacity"
                    from: 1
                    to: 0
                    duration: root.duration
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Motion.easeOut
                }
            }
        }
    }
}
