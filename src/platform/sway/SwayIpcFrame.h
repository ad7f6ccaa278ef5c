// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace solvane::platform::sway {

/// Message types of the i3/sway IPC that we send; events come back with the high bit set.
enum class MessageType : std::uint32_t {
    runCommand = 0,
    getWorkspaces = 1,
    subscribe = 2,
    getOutputs = 3,
};
inline constexpr std::uint32_t kEventBit = 0x80000000U;

/// One message: "i3-ipc", the payload's length and the type, both 32 bits in the host's order,
/// then the payload (JSON text).
[[nodiscard]] QByteArray encodeMessage(std::uint32_t type, const QByteArray& payload);

struct Message {
    std::uint32_t type = 0;
    QByteArray payload;
};

/// Cuts the bytes read from the socket into messages, however the reads split them. A message
/// whose header is not the i3-ipc one, or whose payload is longer than the limit, stops the
/// reader for good: what follows cannot be framed again, and a reply that large is no answer of
/// any use to us.
class FrameReader {
public:
    /// In bytes. sway's replies to the requests we make are a few kilobytes.
    static constexpr std::uint32_t kDefaultLimit = 1U << 20U;

    explicit FrameReader(std::uint32_t limit = kDefaultLimit) : m_limit(limit) { }

    void feed(const QByteArray& bytes);
    /// The next whole message, if one has arrived and the stream is sound.
    [[nodiscard]] std::optional<Message> next();
    [[nodiscard]] bool failed() const noexcept { return m_failed; }

private:
    std::uint32_t m_limit;
    QByteArray m_buffer;
    bool m_failed = false;
};

} // namespace solvane::platform::sway
