// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// Delivery of named notifications: order, names, and handlers that change the centre while it
// delivers.

#include "platform/events/EventCenter.h"

#include <QTest>

#include <map>
#include <set>
#include <vector>

using solvane::platform::EventCenter;
using Token = EventCenter::Token;

namespace {
/// A centre with handlers 1, 2, 3 observing "tick" and handler 4 observing "tock", each writing its
/// number to the log after doing what the case asks of it.
class Fixture {
public:
    Fixture()
    {
        for (int handler = 1; handler <= 4; ++handler) {
            // A long capture: a handler destroyed while it runs would be read after it was freed.
            const QString label = QString::number(handler) + QStringLiteral(" (a label too long to be stored inline)");
            tokens[handler] = center.observe(handler == 4 ? "tock" : "tick", [this, handler, label] {
                if (const auto removes = removals.find(handler); removes != removals.end()) {
                    for (const int removed : removes->second) {
                        center.remove(tokens[removed]);
                    }
                }
                log += label.left(1);
            });
        }
    }

    EventCenter center;
    std::map<int, Token> tokens;
    std::map<int, QList<int>> removals; // handler → the handlers it removes when called
    QString log;
};
} // namespace

class TestEventCenter : public QObject {
    Q_OBJECT

private slots:
    void deliversByNameInOrder();
    void tokens();
    void removalDuringDelivery_data();
    void removalDuringDelivery();
    void observingAndPostingDuringDelivery();
};

void TestEventCenter::deliversByNameInOrder()
{
    Fixture fixture;
    fixture.center.post("tick");
    QCOMPARE(fixture.log, QStringLiteral("123"));
    fixture.center.post("tock");
    QCOMPARE(fixture.log, QStringLiteral("1234"));
    // Names are matched whole.
    fixture.center.post("tic");
    fixture.center.post("ticks");
    fixture.center.post("");
    QCOMPARE(fixture.log, QStringLiteral("1234"));

    // A handler registered later runs later, even if it observes a name first seen long ago.
    fixture.center.observe("tick", [&fixture] { fixture.log += QLatin1Char('5'); });
    fixture.center.post("tick");
    QCOMPARE(fixture.log, QStringLiteral("1234") + QStringLiteral("1235"));
}

void TestEventCenter::tokens()
{
    Fixture fixture;
    std::set<Token> seen;
    for (const auto& [handler, token] : fixture.tokens) {
        QVERIFY(token != 0);
        QVERIFY(seen.insert(token).second);
    }
    // Removed tokens are not handed out again, and removing one twice, or one never given, or 0
    // touches nobody else.
    fixture.center.remove(fixture.tokens[2]);
    fixture.center.remove(fixture.tokens[2]);
    fixture.center.remove(0);
    fixture.center.remove(*seen.rbegin() + 1000);
    const Token later = fixture.center.observe("tick", [] {});
    QVERIFY(!seen.contains(later));
    QVERIFY(later != 0);
    fixture.center.post("tick");
    fixture.center.post("tock");
    QCOMPARE(fixture.log, QStringLiteral("134"));
}

void TestEventCenter::removalDuringDelivery_data()
{
    QTest::addColumn<int>("remover");
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<QString>("firstPost");
    QTest::addColumn<QString>("secondPost");

    QTest::newRow("itself") << 1 << QList<int>{1} << "123"
                            << "23";
    QTest::newRow("itself, last") << 3 << QList<int>{3} << "123"
                                  << "12";
    QTest::newRow("a later one is not called") << 1 << QList<int>{2} << "13"
                                               << "13";
    QTest::newRow("an earlier one") << 2 << QList<int>{1} << "123"
                                    << "23";
    QTest::newRow("everyone, itself first") << 2 << QList<int>{2, 1, 3} << "12"
                                            << "";
    QTest::newRow("one of another name") << 1 << QList<int>{4} << "123"
                                         << "123";
}

void TestEventCenter::removalDuringDelivery()
{
    QFETCH(int, remover);
    QFETCH(QList<int>, removed);
    Fixture fixture;
    fixture.removals[remover] = removed;

    fixture.center.post("tick");
    QTEST(fixture.log, "firstPost");
    fixture.log.clear();
    fixture.center.post("tick");
    QTEST(fixture.log, "secondPost");
}

void TestEventCenter::observingAndPostingDuringDelivery()
{
    EventCenter center;
    QString log;
    // A handler added while "tick" is delivered hears the next "tick", not this one; a handler may
    // post another name, which is delivered in full before the first delivery goes on.
    center.observe("tick", [&] {
        log += QLatin1Char('a');
        center.observe("tick", [&] { log += QLatin1Char('n'); });
        center.post("tock");
    });
    center.observe("tock", [&] { log += QLatin1Char('o'); });
    center.observe("tick", [&] { log += QLatin1Char('b'); });

    center.post("tick");
    QCOMPARE(log, QStringLiteral("aob"));
    log.clear();
    center.post("tick");
    QCOMPARE(log, QStringLiteral("aobn"));
}

QTEST_APPLESS_MAIN(TestEventCenter)
#include "tst_eventcenter.moc"
