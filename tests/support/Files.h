// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace solvane::test {

/// A file's bytes as the test reads them back; empty when it cannot be read.
inline std::string fileBytes(const std::filesystem::path& path)
{
    // Through the stream buffer as a whole: GCC 12 sees a possible null buffer in
    // istreambuf_iterator's inlined reads at -O2 and warns (-Wnull-dereference).
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The same through Qt, for a path the test holds as a QString.
inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace solvane::test
