// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "FloorView.h"

#include <QQuickView>

extern "C" __attribute__((visibility("default"))) QWindow* floorView(int x, int y)
{
    // Before the process's first Quick window.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    auto* view = new QQuickView;
    view->setFlags(Qt::Tool | Qt::FramelessWindowHint);
    view->setTitle(QStringLiteral("Floor"));
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setSource(QUrl(QStringLiteral("qrc:/floors/FloorScene.qml")));
    view->setGeometry(QRect(QPoint(x, y), QSize(300, 282)));
    return view;
}
