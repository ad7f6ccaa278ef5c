// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The floor of a tray application with a popover: tray_floor's item, and a 300 × 282 QQuickView on
// the software scene graph showing a small QML scene, made at the first activation of the item
// (as a popover is) and shown or hidden at each one.
//   tray_quick_floor [X Y]         where the view's top-left corner goes (250 40 unless told)
//   tray_lazy_quick_floor [X Y]    the same, with Qt Quick in a module loaded at the first
//                                  activation, as an application that maps none of it before does

#include "FloorView.h"
#include "TrayFloorIcon.h"

#include <QApplication>
#include <QWindow>

#ifdef FLOOR_LAZY
#include <QLibrary>
#endif

#include <memory>

namespace {
floors::MakeView viewMaker()
{
#ifdef FLOOR_LAZY
    QLibrary module(QApplication::applicationDirPath() + QStringLiteral("/floor_view.so"));
    if (!module.load()) {
        qFatal("tray_lazy_quick_floor: %s", qPrintable(module.errorString()));
    }
    // A reinterpret_cast for a symbol's address as its function
    return reinterpret_cast<floors::MakeView>(module.resolve("floorView"));
#else
    return &floorView;
#endif
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList arguments = QApplication::arguments();
    const QPoint corner = arguments.size() == 3 ? QPoint(arguments[1].toInt(), arguments[2].toInt()) : QPoint(250, 40);

    floors::TrayFloorIcon icon(floors::Updates::none);
    std::unique_ptr<QWindow> view;
    QObject::connect(&icon.tray(), &QSystemTrayIcon::activated, [&](QSystemTrayIcon::ActivationReason reason) {
        if (reason != QSystemTrayIcon::Trigger) {
            return;
        }
        if (!view) {
            view.reset(viewMaker()(corner.x(), corner.y()));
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
