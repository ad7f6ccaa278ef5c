// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

#include <chrono>

namespace solvane::platform::x11 {

/// Whether an X server takes a connection to `display` (a DISPLAY value, with the authorisation
/// that XAUTHORITY gives), finishes its set-up within `limit`, and has the screen it names. Asked
/// on a thread of its own, since xcb waits for the server's answer for as long as it takes; a
/// server that has not answered by then is left to that thread, which ends with the process.
[[nodiscard]] bool displayAnswers(const QByteArray& display, std::chrono::milliseconds limit);

} // namespace solvane::platform::x11
