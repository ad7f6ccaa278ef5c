// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <array>
#include <charconv>

namespace solvane::test {

/// A double as the shortest text that reads back to it: two values give equal texts exactly when
/// they are the same double, and a failed comparison shows both in full. (QCOMPARE on doubles
/// forgives the last bits.)
inline QString exactly(double value)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return QString::fromLatin1(buffer.data(), static_cast<qsizetype>(result.ptr - buffer.data()));
}

} // namespace solvane::test
