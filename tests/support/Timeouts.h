// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

namespace solvane::test {

/// How long a test waits for something outside it (a process to start, a bus or an X server to
/// answer, a file watch to fire), in milliseconds. It bounds a failure only, and a passing test
/// waits no longer than the event takes, so it is generous for a loaded machine with two cores.
inline constexpr int kPromptly = 20'000;

} // namespace solvane::test
