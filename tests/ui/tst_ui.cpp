// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// Runs the Qt Quick tests of the Solvane module, headless, on the software scene graph, with a clock
// on fakes (`FakeDay`) and animations that move only when a test steps them (`AnimationClock`).

#include "FakeDay.h"
#include "support/SteppedAnimationDriver.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(SolvanePlugin)

using solvane::test::FakeDay;
using solvane::test::SteppedAnimationDriver;

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // The popover renders with the software scene graph; the tests run on the same one, on the
        // render loop that leaves animation timing to the application's driver.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        qputenv("QSG_RENDER_LOOP", "basic");
        m_day = std::make_unique<FakeDay>();
        m_animations = std::make_unique<SteppedAnimationDriver>();
        m_animations->install();
        qmlRegisterSingletonInstance("SolvaneTest", 1, 0, "FakeDay", m_day.get());
        qmlRegisterSingletonInstance("SolvaneTest", 1, 0, "AnimationClock", m_animations.get());
    }

    // Before the application goes: the driver's timers belong to its thread.
    void cleanupTestCase()
    {
        m_animations.reset();
        m_day.reset();
    }

    // Qt 6.4 does not search the module's resource folder by default.
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/qt/qml")); }

private:
    std::unique_ptr<FakeDay> m_day;
    std::unique_ptr<SteppedAnimationDriver> m_animations;
};

QUICK_TEST_MAIN_WITH_SETUP(ui, Setup)

#include "tst_ui.moc"
