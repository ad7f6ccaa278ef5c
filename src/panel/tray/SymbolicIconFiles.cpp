#include "panel/tray/SymbolicIconFiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace solvane::panel {

namespace {
/// Creates `path` and its missing parents, and makes the last one private to this user.
std::optional<QString> makePrivateFolder(const QString& path)
{
    if (!QDir().mkpath(path)) {
        return QStringLiteral("cannot create the icon folder %1").arg(path);
    }
    const QByteArray native = QFile::encodeName(path);
    if (::chmod(native.constData(), S_IRWXU) != 0) {
        return QStringLiteral("cannot make the icon folder %1 private: %2")
            .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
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
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime)) {
        return runtime + QStringLiteral("/solvane/icons");
    }
    // A name of this user's own, so that another user's folder of the same name is never used.
    return QDir::tempPath() + QStringLiteral("/solvane-%1/icons").arg(::getuid());
}

QString SymbolicIconFiles::currentPath() const
{
    return m_iconName.isEmpty() ? QString() : m_folder + QLatin1Char('/') + m_iconName + QStringLiteral(".svg");
}

std::optional<QString> SymbolicIconFiles::write(const QByteArray& svg)
{
    if (auto error = makePrivateFolder(m_folder)) {
        return error;
    }
    // Not our own folder when it belongs to someone else: the icon would be theirs to replace.
    if (QFileInfo(m_folder).ownerId() != ::getuid()) {
        return QStringLiteral("the icon folder %1 belongs to another user").arg(m_folder);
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
