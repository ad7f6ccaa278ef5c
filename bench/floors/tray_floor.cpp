// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The floor of a minimal tray application: QApplication and one QSystemTrayIcon with a 22 px image.
//   tray_floor [--every-minute | --minute-and-percent]
// Without options the item never changes; with one, its image and tooltip change just after every
// whole minute, or also after every whole percent of the local day (the panel item's cadence).

#include "TrayFloorIcon.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    floors::TrayFloorIcon icon(floors::updatesFromArguments(QApplication::arguments()));
    return QApplication::exec();
}
