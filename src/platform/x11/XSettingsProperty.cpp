// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/x11/XSettingsProperty.h"

#include <QRgba64>

#include <cstddef>

namespace solvane::platform::x11 {
namespace {

enum class ByteOrder { lsbFirst, msbFirst };

enum SettingType : std::uint8_t { integer = 0, string = 1, colour = 2 };

/// Reads the property front to back; every read checks what is left first, and a failed read
/// leaves the reader failed, so the caller checks once per entry.
class Reader {
public:
    Reader(QByteArrayView bytes, ByteOrder order) : m_bytes(bytes), m_order(order) { }

    [[nodiscard]] bool failed() const noexcept { return m_failed; }

    std::uint8_t card8() { return static_cast<std::uint8_t>(take(1).value_or(0)); }
    std::uint16_t card16() { return static_cast<std::uint16_t>(take(2).value_or(0)); }
    std::uint32_t card32() { return static_cast<std::uint32_t>(take(4).value_or(0)); }

    /// `length` bytes and the padding that brings them to a multiple of 4.
    QByteArrayView padded(std::size_t length)
    {
        const std::size_t padding = (4 - length % 4) % 4;
        if (m_failed || length > left() || padding > left() - length) {
            m_failed = true;
            return {};
        }
        const QByteArrayView text = m_bytes.sliced(static_cast<qsizetype>(m_position), static_cast<qsizetype>(length));
        m_position += length + padding;
        return text;
    }

    void skip(std::size_t count) { padded(count); }

private:
    [[nodiscard]] std::size_t left() const noexcept { return static_cast<std::size_t>(m_bytes.size()) - m_position; }

    std::optional<std::uint32_t> take(std::size_t width)
    {
        if (m_failed || width > left()) {
            m_failed = true;
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (std::size_t index = 0; index < width; ++index) {
            const std::size_t at = m_position + index;
            const auto byte = static_cast<std::uint8_t>(m_bytes[static_cast<qsizetype>(at)]);
            const std::size_t shift = m_order == ByteOrder::lsbFirst ? index * 8 : (width - 1 - index) * 8;
            value |= static_cast<std::uint32_t>(byte) << shift;
        }
        m_position += width;
        return value;
    }

    QByteArrayView m_bytes;
    ByteOrder m_order;
    std::size_t m_position = 0;
    bool m_failed = false;
};

} // namespace

std::optional<XSettingsTable> parseXSettingsProperty(QByteArrayView bytes)
{
    // The byte-order byte uses X's own values: LSBFirst 0, MSBFirst 1.
    if (bytes.isEmpty() || static_cast<std::uint8_t>(bytes[0]) > 1) {
        return std::nullopt;
    }
    Reader reader(bytes, bytes[0] == 0 ? ByteOrder::lsbFirst : ByteOrder::msbFirst);
    reader.skip(4); // the byte order and three unused bytes
    reader.card32(); // the manager's serial: a change is seen by comparing the values
    std::uint32_t count = reader.card32();
    if (reader.failed()) {
        return std::nullopt;
    }

    // The count comes from the other client; every entry consumes at least 12 bytes, so a count
    // beyond the bytes ends in a failed read, never in a long loop.
    XSettingsTable table;
    for (; count > 0; --count) {
        const std::uint8_t type = reader.card8();
        reader.card8();
        const QByteArrayView name = reader.padded(reader.card16());
        reader.card32(); // the serial of the entry's last change
        XSettingValue value;
        switch (type) {
        case integer:
            value = static_cast<std::int32_t>(reader.card32());
            break;
        case string:
            value = QString::fromUtf8(reader.padded(reader.card32()));
            break;
        case colour: {
            // Red, blue, green, alpha: the protocol's own order, which xsettingsd writes. GTK
            // reads green second, so a colour from a manager that wrote for GTK has green and blue
            // swapped; no setting we read is a colour.
            const std::uint16_t red = reader.card16();
            const std::uint16_t blue = reader.card16();
            const std::uint16_t green = reader.card16();
            const std::uint16_t alpha = reader.card16();
            value = QColor::fromRgba64(red, green, blue, alpha);
            break;
        }
        default:
            // An unknown type has an unknown length: nothing after it can be found.
            return std::nullopt;
        }
        if (reader.failed() || !table.try_emplace(QString::fromUtf8(name), std::move(value)).second) {
            return std::nullopt;
        }
    }
    return table;
}

std::optional<bool> animationsEnabledOf(const XSettingsTable& table)
{
    const auto found = table.find(QStringLiteral("Net/EnableAnimations"));
    if (found == table.end()) {
        return std::nullopt;
    }
    if (const auto* number = std::get_if<std::int32_t>(&found->second)) {
        return *number != 0;
    }
    return std::nullopt;
}

} // namespace solvane::platform::x11
