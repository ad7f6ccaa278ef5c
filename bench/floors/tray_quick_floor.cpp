// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The floor of a tray application with a popover: tray_floor's item, and a 300 × 282 QQuickView on
// the software scene graph showing a small QML scene, made at the first activation of the item
// (as a popover is) and shown or hidden at each one.
//   tray_quick_floor [X Y]    where the view's top-left corner goes (250 40 unless told)

#include "TrayFloorIcon.h"

#include <QApplication>
#include <QQuickView>

#include <memory>

int main(int argc, char* argv[])
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList arguments = QApplication::arguments();
    const QPoint corner = arguments.size() == 3 ? QPoint(arguments[1].toInt(), arguments[2].toInt()) : QPoint(250, 40);

    floors::TrayFloorIcon icon(floors::Updates::none);
    std::unique_ptr<QQuickView> view;
    QObject::connect(&icon.tray(), &QSystemTrayIcon::activated, [&](QSystemTrayIcon::ActivationReason reason) {
        if (reason != QSystemTrayIcon::Trigger) {
            return;
        }
        if (!view) {
            view = std::make_unique<QQuickView>();
            view->setFlags(Qt::Tool | Qt::FramelessWindowHint);
            view->setTitle(QStringLiteral("Floor"));
            view->setResizeMode(QQuickView::SizeRootObjectToView);
            view->setSource(QUrl(QStringLiteral("qrc:/floors/FloorScene.qml")));
            view->setGeometry(QRect(corner, QSize(300, 282)));
        }
        if (view->isVisible()) {
            view->hide();
        } else {
            view->show();
            view->requestActivate();
        }
    });
    return QApplication::exec();
}
