#include "platform/desktop/KdeGlobals.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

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

std::optional<double> animationDurationFactor(QByteArrayView contents)
{
    std::optional<double> factor;
    bool inKdeGroup = false;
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
            inKdeGroup = withoutOptions(line) == QByteArrayView("[KDE]");
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inKdeGroup || equals < 0) {
            continue;
        }
        if (withoutOptions(line.first(equals).trimmed()) != QByteArrayView("AnimationDurationFactor")) {
            continue;
        }
        bool ok = false;
        // Not locale-aware: "0.5" everywhere, as KConfig writes it.
        const double value = line.sliced(equals + 1).trimmed().toByteArray().toDouble(&ok);
        factor = ok ? std::optional<double>(value) : std::nullopt;
    }
    return factor;
}

std::optional<double> animationDurationFactorOfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return animationDurationFactor(file.readAll());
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
