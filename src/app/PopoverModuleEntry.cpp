// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The popover module's entry: everything of Qt Quick and QML the application uses comes with this
// file's library, loaded at the popover's first opening.

#include "app/Popover.h"
#include "app/PopoverHost.h"

#include <QQuickWindow>

extern "C" Q_DECL_EXPORT solvane::app::Popover* solvane_popover_v2(solvane::app::PopoverParts* parts)
{
    // Before the first Quick window: a 300 × 282 popover needs no GPU, and the software scene graph
    // costs a fraction of the memory and threads of the default one on a software OpenGL stack.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return new solvane::app::PopoverHost(std::move(*parts));
}
