// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace solvane::test {

/// The animations' clock for tests: installed, it stands in for the wall clock, and animations move
/// only when `step` says so. QML reaches it as a singleton, to step and to read the time.
class SteppedAnimationDriver final : public QAnimationDriver {
    Q_OBJECT
    Q_PROPERTY(qint64 now READ elapsed NOTIFY stepped)

public:
    using QAnimationDriver::QAnimationDriver;

    [[nodiscard]] qint64 elapsed() const override { return m_elapsed; }

    /// Moves the animations' time `milliseconds` ahead and lets every running animation follow.
    Q_INVOKABLE void step(int milliseconds)
    {
        // Animations started since the last step join the timer through queued calls, a timer of
        // QML's passing them on to Qt's; deliver those first, so that they start at the time
        // before this step.
        for (int hop = 0; hop < 3; ++hop) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        }
        m_elapsed += milliseconds;
        advance();
        emit stepped();
    }

signals:
    void stepped();

protected:
    // The time counts from each start, as the wall clock's driver counts it.
    void start() override
    {
        m_elapsed = 0;
        QAnimationDriver::start();
    }

private:
    qint64 m_elapsed = 0;
};

} // namespace solvane::test
