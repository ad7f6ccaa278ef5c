// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once
// The quick floors' view: a 300 × 282 frameless QQuickView of FloorScene.qml with its top-left
// corner at (x, y), on the software scene graph; hidden until shown. Linked into
// tray_quick_floor, and the whole of floor_view.so for tray_lazy_quick_floor.

class QWindow;

namespace floors {
using MakeView = QWindow* (*)(int x, int y);
}

extern "C" QWindow* floorView(int x, int y);
