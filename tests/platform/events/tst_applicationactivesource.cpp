// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The application-active source on a GUI application (offscreen).

#include "platform/events/ApplicationActiveSource.h"
#include "support/MetaTypes.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using solvane::platform::ApplicationActiveSource;

// Checks that the source signals once for each change into the active state and stays silent on
// repeats. One test activates a real window; the other feeds lists of states through the
// application's own signal and counts the answers. Slots run in declaration order, and the first
// needs the application still inactive while the second needs it active.
class TestApplicationActiveSource : public QObject {
    Q_OBJECT

private slots:
    void activatedByItsWindow();
    void stateChanges_data();
    void stateChanges();
};

void TestApplicationActiveSource::activatedByItsWindow()
{
    // First, while the application is still inactive: the platform's own way there.
    QCOMPARE(QGuiApplication::applicationState(), Qt::ApplicationInactive);
    const ApplicationActiveSource source;
    QSignalSpy spy(&source, &ApplicationActiveSource::applicationBecameActive);

    QWindow window;
    window.resize(40, 20);
    window.show();
    window.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Retries while the event loop runs, since the window may be active before the signal has been
    // counted.
    QTRY_COMPARE(spy.count(), 1);
}

void TestApplicationActiveSource::stateChanges_data()
{
    using States = QList<Qt::ApplicationState>;
    QTest::addColumn<States>("states");
    QTest::addColumn<int>("events");

    QTest::newRow("inactive, active") << States{Qt::ApplicationInactive, Qt::ApplicationActive} << 1;
    QTest::newRow("active twice over") << States{Qt::ApplicationInactive, Qt::ApplicationActive, Qt::ApplicationHidden,
        Qt::ApplicationActive} << 2;
    // The source is built while the application is active, so this first report is no change and
    // gives 0.
    QTest::newRow("active reported again") << States{Qt::ApplicationActive} << 0;
    QTest::newRow("active repeated after a change")
        << States{Qt::ApplicationSuspended, Qt::ApplicationActive, Qt::ApplicationActive} << 1;
    QTest::newRow("never active") << States{Qt::ApplicationInactive, Qt::ApplicationHidden, Qt::ApplicationSuspended}
                                  << 0;
}

void TestApplicationActiveSource::stateChanges()
{
    // The states as a platform reports them, repeats included (the application itself is active).
    QFETCH(QList<Qt::ApplicationState>, states);
    QCOMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
    const ApplicationActiveSource source;
    QSignalSpy spy(&source, &ApplicationActiveSource::applicationBecameActive);
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    for (const Qt::ApplicationState state : states) {
        // Emitting the signal by hand leaves applicationState() untouched, so every row starts
        // from active.
        emit application->applicationStateChanged(state);
    }
    // Read without waiting, so the source must answer within the emit itself.
    QTEST(static_cast<int>(spy.count()), "events");
}

QTEST_MAIN(TestApplicationActiveSource)
#include "tst_applicationactivesource.moc"
