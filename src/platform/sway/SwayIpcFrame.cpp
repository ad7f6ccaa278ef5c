// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/sway/SwayIpcFrame.h"

#include <cstring>
#include <string_view>

namespace solvane::platform::sway {

namespace {

constexpr std::string_view kMagicText = "i3-ipc";
constexpr qsizetype kMagicLength = static_cast<qsizetype>(kMagicText.size());
// 6 bytes of magic and two 4-byte words: 14.
constexpr qsizetype kHeaderLength = kMagicLength + 2 * qsizetype{sizeof(std::uint32_t)};

QByteArray magic()
{
    return {kMagicText.data(), kMagicLength};
}

std::uint32_t wordAt(const QByteArray& bytes, qsizetype offset)
{
    // Copied rather than read through a pointer, since a word at offset 6 need not be aligned. The
    // caller makes sure that four bytes are there.
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.constData() + offset, sizeof word);
    return word;
}

void appendWord(QByteArray& bytes, std::uint32_t word)
{
    // A reinterpret_cast for the word's bytes as they are
    bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
}

} // namespace

QByteArray encodeMessage(std::uint32_t type, const QByteArray& payload)
{
    QByteArray bytes = magic();
    appendWord(bytes, static_cast<std::uint32_t>(payload.size()));
    appendWord(bytes, type);
    bytes.append(payload);
    return bytes;
}

void FrameReader::feed(const QByteArray& bytes)
{
    // After a failure nothing is kept, so the buffer cannot grow with bytes that will never be
    // read.
    if (!m_failed) {
        m_buffer.append(bytes);
    }
}

std::optional<Message> FrameReader::next()
{
    if (m_failed || m_buffer.size() < kHeaderLength) {
        // A wrong magic shows as soon as its bytes are there, before the rest of the header.
        if (!m_failed && !magic().startsWith(m_buffer.left(kMagicLength))) {
            // An empty buffer or "i3-" still begins the magic and waits for more; "i3x" fails
            // here.
            m_failed = true;
            m_buffer.clear();
        }
        return std::nullopt;
    }
    const std::uint32_t length = wordAt(m_buffer, kMagicLength);
    // The length is judged before the payload is awaited, so an oversized message is refused on
    // its header instead of being buffered.
    if (!m_buffer.startsWith(magic()) || length > m_limit) {
        m_failed = true;
        m_buffer.clear();
        return std::nullopt;
    }
    // Nothing is removed while waiting, so the next call reads the header again. With a length of
    // 10, 20 bytes wait and 24 make a message.
    if (m_buffer.size() - kHeaderLength < qsizetype{length}) {
        return std::nullopt;
    }
    Message message{wordAt(m_buffer, kMagicLength + 4), m_buffer.mid(kHeaderLength, length)};
    // Bytes of a following message stay in the buffer, so one feed can yield several: call until
    // nothing is returned.
    m_buffer.remove(0, kHeaderLength + length);
    return message;
}

} // namespace solvane::platform::sway
