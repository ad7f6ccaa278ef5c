// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/desktop/KdeGlobals.h"

#include "platform/posix/RegularFile.h"

#include <QByteArray>
#include <QDir>
#include <QList>

#include <array>

namespace solvane::platform::kdeglobals {

namespace {

/// KConfig puts options in `[$...]` after a group or key name (`[$i]` locks it); they do not
/// change which entry it is. A localised key (`Key[de]`) is a different key.
QByteArrayView withoutOptions(QByteArrayView name)
{
    while (name.endsWith(']')) {
        const qsizetype open = name.lastIndexOf(QByteArrayView("[$"));
        if (open < 0) {
            break;
        }
        name = name.first(open).trimmed();
    }
    return name;
}

} // namespace

std::optional<QByteArray> entry(QByteArrayView contents, QByteArrayView group, QByteArrayView key)
{
    std::optional<QByteArray> found;
    bool inGroup = false;
    qsizetype begin = 0;
    while (begin < contents.size()) {
        qsizetype end = contents.indexOf('\n', begin);
        if (end < 0) {
            end = contents.size();
        }
        const QByteArrayView line = contents.sliced(begin, end - begin).trimmed();
        begin = end + 1;
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        if (line.startsWith('[')) {
            // A nested group (`[KDE][Sub]`) is another group.
            const QByteArrayView name = withoutOptions(line);
            inGroup = name.size() == group.size() + 2 && name.endsWith(']') && name.sliced(1, group.size()) == group;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inGroup || equals < 0) {
            continue;
        }
        if (withoutOptions(line.first(equals).trimmed()) == key) {
            found = line.sliced(equals + 1).trimmed().toByteArray();
        }
    }
    return found;
}

std::optional<double> animationDurationFactor(QByteArrayView contents)
{
    const std::optional<QByteArray> text = entry(contents, "KDE", "AnimationDurationFactor");
    if (!text) {
        return std::nullopt;
    }
    bool ok = false;
    // Not locale-aware: "0.5" everywhere, as KConfig writes it.
    const double value = text->toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

std::optional<bool> prefersDark(QByteArrayView contents)
{
    // The window colour is what the scheme paints panels and windows with; the scheme's name is
    // the next best thing ("BreezeDark", "BreezeLight").
    if (const std::optional<QByteArray> window = entry(contents, "Colors:Window", "BackgroundNormal")) {
        const QList<QByteArray> channels = window->split(',');
        if (channels.size() == 3) {
            std::array<int, 3> rgb{};
            bool ok = true;
            for (std::size_t index = 0; index < rgb.size() && ok; ++index) {
                rgb.at(index) = channels.at(static_cast<qsizetype>(index)).trimmed().toInt(&ok);
                ok = ok && rgb.at(index) >= 0 && rgb.at(index) <= 255;
            }
            if (ok) {
                // Rec. 601 luma: enough to tell a dark window from a light one.
                return 299 * rgb[0] + 587 * rgb[1] + 114 * rgb[2] < 128'000;
            }
        }
    }
    if (const std::optional<QByteArray> name = entry(contents, "General", "ColorScheme"); name && !name->isEmpty()) {
        return name->toLower().contains("dark");
    }
    return std::nullopt;
}

namespace {
/// Bytes. A real kdeglobals is a few kilobytes; past this it is not one.
constexpr qint64 kLargestFile = 1 << 20;

std::optional<QByteArray> fileContents(const QString& path)
{
    return readRegularFile(path, kLargestFile);
}
} // namespace

std::optional<double> animationDurationFactorOfFile(const QString& path)
{
    const std::optional<QByteArray> contents = fileContents(path);
    return contents ? animationDurationFactor(*contents) : std::nullopt;
}

std::optional<bool> prefersDarkOfFile(const QString& path)
{
    const std::optional<QByteArray> contents = fileContents(path);
    return contents ? prefersDark(*contents) : std::nullopt;
}

QString defaultPath()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is invalid and is to be ignored.
    if (config.isEmpty() || !QDir::isAbsolutePath(config)) {
        config = QDir::homePath() + QStringLiteral("/.config");
    }
    return config + QStringLiteral("/kdeglobals");
}

} // namespace solvane::platform::kdeglobals
