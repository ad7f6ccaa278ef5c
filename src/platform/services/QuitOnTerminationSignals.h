// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>

namespace solvane::platform {

/// Ends the Qt event loop (QCoreApplication::exit(0)) on SIGINT, SIGTERM or SIGHUP, so that the
/// code after it can stop the clock and leave cleanly. The signal handler only writes a byte to a
/// socket; the loop reads it. One instance at a time.
class QuitOnTerminationSignals {
public:
    QuitOnTerminationSignals();
    QuitOnTerminationSignals(const QuitOnTerminationSignals&) = delete;
    QuitOnTerminationSignals& operator=(const QuitOnTerminationSignals&) = delete;
    QuitOnTerminationSignals(QuitOnTerminationSignals&&) = delete;
    QuitOnTerminationSignals& operator=(QuitOnTerminationSignals&&) = delete;
    ~QuitOnTerminationSignals();

private:
    struct Private;
    std::unique_ptr<Private> m_private;
};

} // namespace solvane::platform
