// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

#include <cstdint>

namespace solvane::test {

/// Writes an `_XSETTINGS_SETTINGS` property the way a manager does, in either byte order, so that
/// tests can take it apart or spoil it.
class XSettingsBytes {
public:
    explicit XSettingsBytes(bool mostSignificantFirst = false) : m_msbFirst(mostSignificantFirst) { }

    XSettingsBytes& integer(const QByteArray& name, std::int32_t value)
    {
        head(0, name);
        card32(static_cast<std::uint32_t>(value));
        return *this;
    }

    XSettingsBytes& string(const QByteArray& name, const QByteArray& value)
    {
        head(1, name);
        card32(static_cast<std::uint32_t>(value.size()));
        padded(value);
        return *this;
    }

    XSettingsBytes& colour(
        const QByteArray& name, std::uint16_t red, std::uint16_t green, std::uint16_t blue, std::uint16_t alpha)
    {
        head(2, name);
        for (const std::uint16_t channel : {red, blue, green, alpha}) {
            card16(channel);
        }
        return *this;
    }

    /// The manager's serial, which it moves on at every change.
    XSettingsBytes& serial(std::uint32_t value)
    {
        m_serial = value;
        return *this;
    }

    /// Raw bytes among the entries, for entries no manager would write.
    XSettingsBytes& raw(const QByteArray& bytes)
    {
        m_entries += bytes;
        return *this;
    }

    /// The whole property; `claimedCount` replaces the true number of entries.
    [[nodiscard]] QByteArray bytes(std::int64_t claimedCount = -1) const
    {
        XSettingsBytes header(m_msbFirst);
        header.m_entries += static_cast<char>(m_msbFirst ? 1 : 0);
        header.m_entries += QByteArray(3, '\0');
        header.card32(m_serial);
        header.card32(static_cast<std::uint32_t>(claimedCount < 0 ? m_count : claimedCount));
        return header.m_entries + m_entries;
    }

    void card16(std::uint16_t value) { number(value, 2); }
    void card32(std::uint32_t value) { number(value, 4); }

private:
    void head(std::uint8_t type, const QByteArray& name)
    {
        ++m_count;
        m_entries += static_cast<char>(type);
        m_entries += '\0';
        card16(static_cast<std::uint16_t>(name.size()));
        padded(name);
        card32(42); // the entry's last-change serial
    }

    void padded(const QByteArray& text)
    {
        m_entries += text;
        m_entries += QByteArray((4 - text.size() % 4) % 4, '\0');
    }

    void number(std::uint32_t value, int width)
    {
        for (int index = 0; index < width; ++index) {
            const int shift = m_msbFirst ? (width - 1 - index) * 8 : index * 8;
            m_entries += static_cast<char>((value >> shift) & 0xffU);
        }
    }

    bool m_msbFirst;
    std::uint32_t m_serial = 7;
    std::uint32_t m_count = 0;
    QByteArray m_entries;
};

} // namespace solvane::test
