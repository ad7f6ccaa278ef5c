// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The popover module as the application loads it at the first opening: nothing of Qt Quick or QML
// is in the process before, the real module brings its view, and a missing or broken one is
// refused with the file named. This program links no Qt Quick of its own. Headless.

#include "app/Popover.h"
#include "support/FakeServices.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using solvane::app::PopoverMade;
using solvane::app::PopoverParts;
using namespace solvane::test;

namespace {
// 2026-12-18 12:00:30 UTC.
constexpr double kNoon30 = 1'797'595'230.0;

/// Whether a library whose file name starts with `name` is mapped into this process.
bool mapped(const QByteArray& name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        qFatal("cannot read /proc/self/maps");
    }
    return maps.readAll().contains("/" + name);
}

struct Rig {
    FakeClockParts parts{kNoon30};
    std::unique_ptr<solvane::core::DayClock> clock = std::make_unique<solvane::core::DayClock>(parts.services());

    PopoverMade make(const QString& folder)
    {
        return solvane::app::popoverModule(folder)(
            PopoverParts{.clock = *clock, .loginItems = parts.loginItems, .quit = {}, .didClose = {}, .options = {}});
    }
};
} // namespace

class TestPopoverModule : public QObject {
    Q_OBJECT

private slots:
    void refusesWhatIsNoModule_data();
    void refusesWhatIsNoModule();
    void loadsQuickOnlyWithTheModule();
};

void TestPopoverModule::refusesWhatIsNoModule_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("said");

    QTest::newRow("no module") << QString() << QByteArray() << QStringLiteral("is missing");
    QTest::newRow("not a library") << QString() << QByteArray("#!/bin/sh\n") << QStringLiteral("cannot be loaded");
    QTest::newRow("a library without the entry")
        << QStringLiteral(SOLVANE_NO_ENTRY_FOLDER) << QByteArray() << QStringLiteral("has no entry");
}

void TestPopoverModule::refusesWhatIsNoModule()
{
    QFETCH(QString, folder);
    QFETCH(QByteArray, content);
    QFETCH(QString, said);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    if (folder.isEmpty()) {
        folder = temporary.path();
    }
    if (!content.isEmpty()) {
        QFile file(folder + QStringLiteral("/solvane-popover.so"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    Rig rig;
    const PopoverMade made = rig.make(folder);
    QVERIFY(made.popover == nullptr);
    QVERIFY2(made.error.contains(said), qPrintable(made.error));
    QVERIFY2(made.error.contains(folder), qPrintable(made.error));
    QVERIFY(!mapped("libQt6Quick.so"));
}

void TestPopoverModule::loadsQuickOnlyWithTheModule()
{
    QVERIFY(!mapped("libQt6Quick.so"));
    QVERIFY(!mapped("libQt6Qml.so"));
    Rig rig;
    const PopoverMade made = rig.make(QStringLiteral(SOLVANE_MODULE_FOLDER));
    QVERIFY2(made.popover != nullptr, qPrintable(made.error));
    QVERIFY(mapped("libQt6Quick.so"));
    QCOMPARE(made.popover->load(), QString());
    QVERIFY(made.popover->view() != nullptr);
    // The view's items are Qt Quick's own and the module's: the gear needs no Shapes module.
    QVERIFY(!mapped("libQt6QuickShapes.so"));
    QVERIFY(!mapped("libqmlshapesplugin.so"));
    QCOMPARE(made.popover->isShown(), false);
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TestPopoverModule test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_popovermodule.moc"
