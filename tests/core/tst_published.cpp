// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// A published property's contract, once for every property that uses it: the owner's will-change
// first, then each subscriber with the new value while the old one is still stored, then the
// store; an unchanged value notifies too; a new subscriber gets the current value at once; a
// cancelled one gets nothing more.

#include "core/Published.h"

#include <QTest>

#include <string>
#include <vector>

using solvane::core::Published;
using solvane::core::Signal;
using solvane::core::Subscription;
using Log = std::vector<std::string>;

class TestPublished : public QObject {
    Q_OBJECT

private slots:
    void assignment_data();
    void assignment();
    void subscribingDeliversTheCurrentValue();
    void cancelledSubscriberHearsNothing();
};

void TestPublished::assignment_data()
{
    QTest::addColumn<int>("assigned");
    QTest::addColumn<QString>("heard");
    QTest::newRow("a new value") << 2 << QStringLiteral("2 while 1 stored");
    QTest::newRow("the same value") << 1 << QStringLiteral("1 while 1 stored");
}

void TestPublished::assignment()
{
    QFETCH(int, assigned);
    QFETCH(QString, heard);
    const Signal<> willChange;
    Published<int> property(willChange);
    property.set(1);
    Log log;
    const Subscription owner
        = willChange.connect([&] { log.push_back("will change, " + std::to_string(property.get())); });
    const Subscription subscriber = property.subscribe([&](const int& value) {
        log.push_back(std::to_string(value) + " while " + std::to_string(property.get()) + " stored");
    });
    log.clear(); // the current value, delivered at once

    property.set(assigned);
    QCOMPARE(log, (Log{"will change, 1", heard.toStdString()}));
    QCOMPARE(property.get(), assigned);
}

void TestPublished::subscribingDeliversTheCurrentValue()
{
    const Signal<> willChange;
    Published<std::string> property(willChange);
    property.set("first");
    property.set("second");
    Log heard;
    const Subscription subscriber = property.subscribe([&heard](const std::string& value) { heard.push_back(value); });
    QCOMPARE(heard, Log{"second"});
}

void TestPublished::cancelledSubscriberHearsNothing()
{
    const Signal<> willChange;
    Published<int> property(willChange);
    property.set(1);
    Log heard;
    Subscription first
        = property.subscribe([&heard](const int& value) { heard.push_back("first " + std::to_string(value)); });
    const Subscription second
        = property.subscribe([&heard](const int& value) { heard.push_back("second " + std::to_string(value)); });
    heard.clear();
    first.cancel();
    property.set(2);
    QCOMPARE(heard, Log{"second 2"});
}

QTEST_GUILESS_MAIN(TestPublished)
#include "tst_published.moc"
