// Runs the Qt Quick tests of the Solvane module, headless, on the software scene graph.

#include <QQmlEngine>
#include <QQuickWindow>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(SolvanePlugin)

class Setup : public QObject {
    Q_OBJECT

public slots:
    // The popover renders with the software scene graph; the tests run on the same one.
    void applicationAvailable() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // Qt 6.4 does not search the module's resource folder by default.
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/qt/qml")); }
};

QUICK_TEST_MAIN_WITH_SETUP(ui, Setup)

#include "tst_ui.moc"
