// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The levels of the foreground colour that the popover draws with, over the palette's window text.
pragma Singleton

import QtQuick

QtObject {
    /// Captions, scales and hints. At 0.55, black text on white and white on a dark window keep a
    /// contrast above 4.5 : 1.
    readonly property real secondaryOpacity: 0.55
    /// Dividers and the empty track of a switch.
    readonly property real separatorOpacity: 0.12

    function secondary(text: color): color {
        return Qt.rgba(text.r, text.g, text.b, text.a * secondaryOpacity);
    }

    function separator(text: color): color {
        return Qt.rgba(text.r, text.g, text.b, text.a * separatorOpacity);
    }

    /// Why an entry was refused: a red that keeps a contrast above 4.5 : 1 on the light window
    /// (0xc4 0x2b 0x1c on white) and on the dark one (0xff 0x8a 0x80 on a near-black).
    function problem(window: color): color {
        return window.hslLightness > 0.5 ? Qt.rgba(0xc4 / 255, 0x2b / 255, 0x1c / 255, 1)
                                         : Qt.rgba(1, 0x8a / 255, 0x80 / 255, 1);
    }
}
