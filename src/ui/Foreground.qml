// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The levels of the foreground colour that the popover draws with, over the palette's window text.
pragma Singleton

import QtQuick

QtObject {
    /// Captions, scales and hints, at least; more where the palette needs it for their contrast.
    readonly property real secondaryOpacity: 0.55
    /// Dividers, which only group what is between them and need no contrast.
    readonly property real separatorOpacity: 0.12
    /// WCAG 2's least contrast with the window for text (4.5 : 1) and for the shapes of controls
    /// and their states (3 : 1, its non-text contrast), as the pixels drawn have it: the cores of
    /// the 11-pixel scale's round digits ("00:00") are only about nine tenths covered, so the text's
    /// colour keeps 5.2 : 1; shapes have a margin for the rounding of blended channels to 8 bits.
    readonly property real textContrast: 5.2
    readonly property real controlContrast: 3.1

    /// WCAG 2's relative luminance of an opaque sRGB colour: 0 for black, 1 for white.
    function luminance(c: color): real {
        const linear = v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    }

    /// WCAG 2's contrast ratio of two opaque colours, 1 to 21.
    function contrast(a: color, b: color): real {
        const la = luminance(a);
        const lb = luminance(b);
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
    }

    /// The least opacity, no lower than `least`, at which `text` drawn over `window` keeps
    /// `ratio` with the window: 1 where even the full colour does not.
    function opacityFor(text: color, window: color, least: real, ratio: real): real {
        const over = a => Qt.rgba(window.r + a * (text.r - window.r), window.g + a * (text.g - window.g),
                                  window.b + a * (text.b - window.b), 1);
        if (contrast(over(least), window) >= ratio)
            return least;
        if (contrast(over(1), window) < ratio)
            return 1;
        // Contrast grows with opacity: halve the interval to a hundredth of a percent.
        let low = least;
        let high = 1;
        while (high - low > 0.0001) {
            const middle = (low + high) / 2;
            if (contrast(over(middle), window) >= ratio)
                high = middle;
            else
                low = middle;
        }
        return high;
    }

    function withOpacity(text: color, opacity: real): color {
        return Qt.rgba(text.r, text.g, text.b, text.a * opacity);
    }

    function secondary(text: color, window: color): color {
        return withOpacity(text, opacityFor(text, window, secondaryOpacity, textContrast));
    }

    /// The opacity of an unfilled control's shape: the switch's track when off, a cell to come,
    /// the frame of a field, of a day not chosen, of a check box or radio button not checked.
    function controlOpacity(text: color, window: color): real {
        return opacityFor(text, window, 0, controlContrast);
    }

    function control(text: color, window: color): color {
        return withOpacity(text, controlOpacity(text, window));
    }

    /// The focus ring's colour: the palette's highlight where it keeps the shapes' contrast with the
    /// window, else mixed towards the text, which keeps it, just far enough to reach it (Breeze's
    /// light highlight is 2.2 : 1 on its window, a palette without a highlight of its own has
    /// Qt's dark blue, 1.03 : 1 on a dark window).
    function focus(highlight: color, text: color, window: color): color {
        const mix = t => Qt.rgba(highlight.r + t * (text.r - highlight.r), highlight.g + t * (text.g - highlight.g),
                                 highlight.b + t * (text.b - highlight.b), 1);
        // In steps of 1/256, an 8-bit channel's own: the first that keeps the ratio.
        for (let step = 0; step < 256; ++step) {
            const candidate = mix(step / 256);
            if (contrast(candidate, window) >= controlContrast)
                return candidate;
        }
        return Qt.rgba(text.r, text.g, text.b, 1);
    }

    function separator(text: color): color {
        return withOpacity(text, separatorOpacity);
    }

    /// Why an entry was refused: a red that keeps a contrast above 4.5 : 1 on the light window
    /// (0xc4 0x2b 0x1c on white) and on the dark one (0xff 0x8a 0x80 on a near-black).
    function problem(window: color): color {
        return window.hslLightness > 0.5 ? Qt.rgba(0xc4 / 255, 0x2b / 255, 0x1c / 255, 1)
                                         : Qt.rgba(1, 0x8a / 255, 0x80 / 255, 1);
    }
}
