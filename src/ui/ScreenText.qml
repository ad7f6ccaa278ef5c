// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// A text of a popover screen that screen readers read out as it is shown, and never focus.
import QtQuick

Text {
    id: root

    /// A screen's title or the application's name, which screen readers can move by.
    property bool heading: false

    // A paragraph or heading rather than static text: Qt Quick offers the focus to every static
    // text, which Tab never gives it. Screen readers read them the same.
    Accessible.role: root.heading ? Accessible.Heading : Accessible.Paragraph
    Accessible.name: root.text
    // Out of the tree while hidden: a screen reader would read what is not shown.
    Accessible.ignored: !root.visible
}
