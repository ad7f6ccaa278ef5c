// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

// What a later launch and the running instance say to each other over the instance's socket,
// in plain C++ for both sides: the launch sends "activate[ TOKEN]\n", the instance answers "ok\n".

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace solvane::platform::activation {

/// The instance's answer once it has taken the launch.
inline constexpr std::string_view kAcknowledged = "ok\n";
/// Bytes: a line longer than this without a line break is not ours.
inline constexpr std::size_t kLongestLine = 4'096;

/// What a launch sends. A token holding a line break would end the line early: such a launch
/// sends none.
[[nodiscard]] std::string lineOf(std::string_view token);

/// The token of a line a launch sent, empty when it has none; nothing for any other line.
[[nodiscard]] std::optional<std::string> tokenOfLine(std::string_view line);

/// Hands this launch to the instance listening at `socketPath`: true once it has acknowledged
/// within `timeout`. Fails at once where nobody listens; waits while the listener's queue is full.
[[nodiscard]] bool handOver(const std::string& socketPath, std::string_view token, std::chrono::milliseconds timeout);

} // namespace solvane::platform::activation
