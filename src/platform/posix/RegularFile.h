// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/posix/RegularFileBytes.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <optional>

namespace solvane::platform {

/// The whole of a regular file of at most `maxBytes` bytes: every file the application reads
/// goes through here, so that a FIFO, a device or a huge file in its place can neither block the
/// event loop nor fill the memory. See readRegularFileBytes() for the rules; `error` gets the
/// reason for a refusal, without the path.
inline std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes, QString* error = nullptr)
{
    std::string reason;
    const std::optional<std::string> bytes = readRegularFileBytes(QFile::encodeName(path).constData(),
        static_cast<std::size_t>(std::max<qint64>(maxBytes, 0)), error != nullptr ? &reason : nullptr);
    if (!bytes) {
        if (error != nullptr) {
            *error = QString::fromStdString(reason);
        }
        return std::nullopt;
    }
    return QByteArray::fromStdString(*bytes);
}

} // namespace solvane::platform
