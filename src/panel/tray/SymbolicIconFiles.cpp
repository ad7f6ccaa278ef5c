// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "panel/tray/SymbolicIconFiles.h"

#include "platform/posix/PrivateFolder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <string>
#include <unistd.h>
#include <utility>

namespace solvane::panel {

namespace {
/// Makes `folder` (its parent first) private to this user, or says why it cannot be.
std::optional<QString> makePrivateFolders(const QString& folder)
{
    if (!QDir::isAbsolutePath(folder)) {
        return QStringLiteral("the icon folder \"%1\" is no absolute path").arg(folder);
    }
    const QString clean = QDir::cleanPath(folder);
    for (const QString& each : {QFileInfo(clean).path(), clean}) {
        const std::string path = QFile::encodeName(each).toStdString();
        if (const auto problem = platform::privatefolder::make(path, ::geteuid())) {
            return QStringLiteral("the icon folder %1 %2").arg(each, QString::fromStdString(*problem));
        }
    }
    return std::nullopt;
}
} // namespace

SymbolicIconFiles::SymbolicIconFiles(QString folder) : m_folder(std::move(folder))
{
}

SymbolicIconFiles::~SymbolicIconFiles()
{
    clear();
}

QString SymbolicIconFiles::defaultFolder()
{
    const platform::privatefolder::RuntimeFolder runtime = platform::privatefolder::runtimeFolder(
        QFile::encodeName(qEnvironmentVariable("XDG_RUNTIME_DIR")).toStdString(),
        QFile::encodeName(QDir::tempPath()).toStdString(), ::geteuid());
    if (runtime.path.empty()) {
        return {};
    }
    const QString base = QFile::decodeName(QByteArray::fromStdString(runtime.path));
    // The fallback is ours alone already; the runtime folder is shared with other programs.
    return base + (runtime.fallback ? QStringLiteral("/icons") : QStringLiteral("/solvane/icons"));
}

QString SymbolicIconFiles::currentPath() const
{
    return m_iconName.isEmpty() ? QString() : m_folder + QLatin1Char('/') + m_iconName + QStringLiteral(".svg");
}

std::optional<QString> SymbolicIconFiles::write(const QByteArray& svg)
{
    // Checked at every write: whoever could change the folder could swap the icon the panel draws.
    if (auto error = makePrivateFolders(m_folder)) {
        return error;
    }
    const QString hash
        = QString::fromLatin1(QCryptographicHash::hash(svg, QCryptographicHash::Sha256).toHex().left(12));
    const QString name
        = QStringLiteral("solvane-%1-%2-%3").arg(QCoreApplication::applicationPid()).arg(++m_serial).arg(hash);
    const QString path = m_folder + QLatin1Char('/') + name + QStringLiteral(".svg");

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size() || !file.commit()) {
        return QStringLiteral("cannot write the icon %1: %2").arg(path, file.errorString());
    }
    const QString previous = currentPath();
    m_iconName = name;
    if (!previous.isEmpty()) {
        QFile::remove(previous);
    }
    return std::nullopt;
}

void SymbolicIconFiles::clear()
{
    if (!m_iconName.isEmpty()) {
        QFile::remove(currentPath());
        m_iconName.clear();
    }
}

} // namespace solvane::panel
