// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The clock-set source over a stand-in for the kernel's cancel-on-set timer, and the real calls
// as far as a test may go without setting the clock.

#include "FakeTimerFd.h"
#include "platform/events/ClockSetSource.h"

#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <unistd.h>

using solvane::platform::ClockSetSource;
using solvane::test::FakeTimerFd;

class TestClockSetSource : public QObject {
    Q_OBJECT

private slots:
    void readOutcomes_data();
    void readOutcomes();
    void everySettingIsReported();
    void cannotStart_data();
    void cannotStart();
    void systemCalls();
};

void TestClockSetSource::readOutcomes_data()
{
    QTest::addColumn<int>("readError");
    QTest::addColumn<bool>("rearmFails");
    QTest::addColumn<int>("events");
    QTest::addColumn<int>("arms");
    QTest::addColumn<bool>("watching");

    QTest::newRow("clock set") << ECANCELED << false << 1 << 2 << true;
    QTest::newRow("clock set, cannot re-arm") << ECANCELED << true << 1 << 2 << false;
    QTest::newRow("timer expired") << 0 << false << 0 << 2 << true;
    QTest::newRow("nothing to read") << EAGAIN << false << 0 << 1 << true;
    QTest::newRow("interrupted") << EINTR << false << 0 << 1 << true;
    // A descriptor that cannot be read would wake the loop for ever.
    QTest::newRow("read fails") << EIO << false << 0 << 1 << false;
}

void TestClockSetSource::readOutcomes()
{
    QFETCH(int, readError);
    QFETCH(bool, rearmFails);
    auto kernel = std::make_shared<FakeTimerFd::State>();
    ClockSetSource source(std::make_unique<FakeTimerFd>(kernel));
    QSignalSpy spy(&source, &ClockSetSource::clockWasSet);
    QCOMPARE(kernel->arms, 1);

    if (rearmFails) {
        kernel->armError = EINVAL;
    }
    kernel->signal(readError);
    QTRY_COMPARE(kernel->reads, 1);

    QTEST(static_cast<int>(spy.count()), "events");
    QTEST(kernel->arms, "arms");
    QFETCH(bool, watching);
    // A source that gave up has let the descriptor go: nothing can wake it again.
    QCOMPARE(kernel->closed(), !watching);
    if (watching) {
        // The next setting of the clock is heard.
        const auto before = spy.count();
        kernel->setClock();
        QTRY_COMPARE(spy.count(), before + 1);
    }
}

void TestClockSetSource::everySettingIsReported()
{
    auto kernel = std::make_shared<FakeTimerFd::State>();
    ClockSetSource source(std::make_unique<FakeTimerFd>(kernel));
    QSignalSpy spy(&source, &ClockSetSource::clockWasSet);
    for (int setting = 1; setting <= 3; ++setting) {
        kernel->setClock();
        QTRY_COMPARE(spy.count(), setting);
        QCOMPARE(kernel->arms, setting + 1);
    }
    QCOMPARE(kernel->reads, 3);
}

void TestClockSetSource::cannotStart_data()
{
    QTest::addColumn<bool>("failCreate");
    QTest::addColumn<bool>("closed");

    QTest::newRow("no descriptor") << true << false;
    QTest::newRow("cannot arm") << false << true;
}

void TestClockSetSource::cannotStart()
{
    QFETCH(bool, failCreate);
    auto kernel = std::make_shared<FakeTimerFd::State>();
    kernel->failCreate = failCreate;
    kernel->armError = EINVAL;
    const ClockSetSource source(std::make_unique<FakeTimerFd>(kernel));
    // Nothing to watch: no descriptor, or the one that could not be armed let go.
    QTEST(kernel->closed(), "closed");
}

void TestClockSetSource::systemCalls()
{
    // The kernel takes the flags and the far-ahead time (a wrong pair fails with EINVAL), and a timer
    // that is neither set nor expired has nothing to read.
    const auto calls = ClockSetSource::systemCalls();
    const int fd = calls->create();
    QVERIFY2(fd >= 0, std::strerror(errno));
    QCOMPARE(calls->armCancelOnSet(fd), 0);
    QCOMPARE(calls->read(fd), EAGAIN);
    ::close(fd);

    // Built on the real calls without blocking and without an event: the clock was not set.
    const ClockSetSource source(ClockSetSource::systemCalls());
    QSignalSpy spy(&source, &ClockSetSource::clockWasSet);
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 0);
}

QTEST_GUILESS_MAIN(TestClockSetSource)
#include "tst_clocksetsource.moc"
