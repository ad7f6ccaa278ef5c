// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/instance/ActivationLine.h"

#include "platform/posix/Descriptor.h"
#include "platform/socket/UnixSocket.h"

namespace solvane::platform::activation {
namespace {
// Builds and parses the one-line request of a launch, and carries out the launch's side of the
// exchange: connect, send the line, read until a line break, compare the answer. lineOf() and
// tokenOfLine() must agree on the format: "abc" travels as "activate abc\n".
constexpr std::string_view kActivate = "activate";
} // namespace

std::string lineOf(std::string_view token)
{
    std::string line(kActivate);
    if (!token.empty() && token.find_first_of("\r\n") == std::string_view::npos) {
        line += ' ';
        line += token;
    }
    return line + '\n';
}

std::optional<std::string> tokenOfLine(std::string_view line)
{
    if (!line.ends_with('\n')) {
        return std::nullopt;
    }
    const std::string_view content = line.substr(0, line.size() - 1);
    if (content == kActivate) {
        return std::string();
    }
    // The keyword must end at a space: "activated x" is refused, since 'd' follows it.
    if (!content.starts_with(kActivate) || content.size() == kActivate.size() || content[kActivate.size()] != ' ') {
        return std::nullopt;
    }
    return std::string(content.substr(kActivate.size() + 1));
}

bool handOver(const std::string& socketPath, std::string_view token, std::chrono::milliseconds timeout)
{
    // Taken before connecting, so that connecting, sending and receiving share one timeout rather
    // than each having its own.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const unixsocket::Opened opened = unixsocket::connectWithin(socketPath, timeout);
    if (opened.descriptor < 0) {
        return false;
    }
    const Descriptor socket(opened.descriptor);
    const std::string line = lineOf(token);
    if (!unixsocket::sendAll(socket.get(), line.data(), line.size(), deadline)) {
        return false;
    }
    std::string answer;
    while (answer.find('\n') == std::string::npos) {
        // The size limit stops a peer that keeps sending without a line break.
        if (answer.size() > kLongestLine
            || !unixsocket::receiveSome(socket.get(), answer, kAcknowledged.size(), deadline)) {
            return false;
        }
    }
    return std::string_view(answer).substr(0, answer.find('\n') + 1) == kAcknowledged;
}

} // namespace solvane::platform::activation
