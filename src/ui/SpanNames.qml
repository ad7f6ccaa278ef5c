// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The names the settings screens give the spans the panel can follow or the popover also show.
pragma Singleton

import QtQuick
// The module's C++ types (the clock's bridge) are not seen from its own files without it.
import Solvane

QtObject {
    /// The spans in the order the screens list them, as `ClockBridge.SpanKind` values.
    readonly property list<int> kinds: [ClockBridge.SpanDay, ClockBridge.SpanWorkDay, ClockBridge.SpanWeek,
        ClockBridge.SpanMonth, ClockBridge.SpanYear]

    function name(kind: int): string {
        switch (kind) {
        case ClockBridge.SpanWorkDay:
            return qsTr("Work day");
        case ClockBridge.SpanWeek:
            return qsTr("This week");
        case ClockBridge.SpanMonth:
            return qsTr("This month");
        case ClockBridge.SpanYear:
            return qsTr("This year");
        default:
            return qsTr("Today");
        }
    }
}
