// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// A shared library by the popover module's name that lacks its entry.
extern "C" int solvane_popover_v0()
{
    return 0;
}
