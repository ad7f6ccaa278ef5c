// A whole number in equal-width digits; when it changes, the digits that differ roll in the
// direction of the change.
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
        // Equal widths for all digits, whichever font: the widest digit's advance.
        let widest = 0;
        for (let d = 0; d <= 9; ++d)
            widest = Math.max(widest, metrics.advanceWidth(String(d)));
        return widest;
    }

    /// Whether any digit is rolling.
    readonly property bool rolling: {
        for (let i = 0; i < slots.count; ++i) {
            const slot = slots.itemAt(i);
            if (slot && slot.rolling)
                return true;
        }
        return false;
    }

    // Digits shown from creation on appear without rolling.
    property bool settled: false

    Component.onCompleted: {
        root.digits = String(root.value);
        root.settled = true;
    }

    onValueChanged: {
        if (root.digits === "")
            return;
        const before = Number(root.digits);
        root.direction = root.value < before ? -1 : 1;
        root.digits = String(root.value);
    }

    implicitWidth: root.digits.length * root.digitWidth
    implicitHeight: metrics.height
    baselineOffset: metrics.ascent

    FontMetrics {
        id: metrics

        font: root.font
    }

    // Units at the trailing end, so each slot keeps its place value when the number of digits changes.
    Row {
        layoutDirection: Qt.RightToLeft
        anchors.right: parent.right

        Repeater {
            id: slots

            model: Math.max(root.slotCount, root.digits.length)

            delegate: Item {
                id: slot

                required property int index
                // Empty in a slot beyond the value's digits.
                readonly property string digit: slot.index < root.digits.length
                    ? root.digits.charAt(root.digits.length - 1 - slot.index) : ""
                property string previous: slot.digit
                readonly property bool rolling: roll.running

                objectName: "digit" + slot.index
                width: slot.digit === "" ? 0 : root.digitWidth
                height: root.implicitHeight

                onDigitChanged: {
                    if (slot.digit === slot.previous)
                        return;
                    leaving.text = slot.previous;
                    slot.previous = slot.digit;
                    roll.stop();
                    if (root.animated && root.settled)
                        roll.start();
                    else
                        roll.settle();
                }

                Text {
                    id: entering

                    objectName: "entering"
                    // From the slot's trailing edge, so a digit that leaves an emptied slot is drawn
                    // where it stood.
                    anchors.right: parent.right
                    width: root.digitWidth
                    horizontalAlignment: Text.AlignHCenter
                    text: slot.digit
                    font: root.font
                    color: root.color
                    Accessible.ignored: true
                }

                Text {
                    id: leaving

                    objectName: "leaving"
                    // From the slot's trailing edge, so a digit that leaves an emptied slot is drawn
                    // where it stood.
                    anchors.right: parent.right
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
                    // Half a line: far enough to read as a roll, near enough that the digits never
                    // leave the row.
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
                        easing.type: Easing.BezierSpline // qmllint disable
                        easing.bezierCurve: Motion.easeOut // qmllint disable
                    }
                    NumberAnimation {
                        target: entering
                        property: "opacity"
                        from: 0
                        to: 1
                        duration: root.duration
                        easing.type: Easing.BezierSpline // qmllint disable
                        easing.bezierCurve: Motion.easeOut // qmllint disable
                    }
                    NumberAnimation {
                        target: leaving
                        property: "y"
                        from: 0
                        to: -root.direction * roll.travel
                        duration: root.duration
                        easing.type: Easing.BezierSpline // qmllint disable
                        easing.bezierCurve: Motion.easeOut // qmllint disable
                    }
                    NumberAnimation {
                        target: leaving
                        property: "opacity"
                        from: 1
                        to: 0
                        duration: root.duration
                        easing.type: Easing.BezierSpline // qmllint disable
                        easing.bezierCurve: Motion.easeOut // qmllint disable
                    }
                }
            }
        }
    }
}
