// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/desktop/GnomeColorScheme.h"

#include <QLoggingCategory>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

namespace solvane::platform {

namespace {

// Only debug output: a desktop without GNOME's schemas is normal.
Q_LOGGING_CATEGORY(lcGnome, "solvane.desktop.gnome", QtInfoMsg)

const QString kSchema = QStringLiteral("org.gnome.desktop.interface");
const QString kKey = QStringLiteral("color-scheme");

} // namespace

GnomeColorScheme::GnomeColorScheme(QString program, QObject* parent) : QObject(parent), m_program(std::move(program))
{
    // Its complaints (no such schema, no such key) are ours to read, not the user's terminal's.
    m_monitor.setProcessChannelMode(QProcess::SeparateChannels);
    connect(&m_monitor, &QProcess::readyReadStandardOutput, this, &GnomeColorScheme::onMonitorOutput);
    connect(&m_get, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || exitCode != 0) {
            qCDebug(lcGnome) << "gsettings get failed:" << m_get.readAllStandardError().trimmed();
            return;
        }
        if (!m_heard) {
            set(schemeOf(m_get.readAllStandardOutput().trimmed()));
        }
    });
    connect(&m_monitor, &QProcess::errorOccurred, this,
        [](QProcess::ProcessError error) { qCDebug(lcGnome) << "gsettings monitor:" << error; });
}

GnomeColorScheme::~GnomeColorScheme()
{
    // Killed rather than left to QProcess, which would wait for each to end.
    for (QProcess* process : {&m_monitor, &m_get}) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(1'000);
        }
    }
}

void GnomeColorScheme::start()
{
    if (m_started || m_program.isEmpty()) {
        return;
    }
    m_started = true;
    // Following before asking, so that no change falls between the answer and the monitor.
    m_monitor.start(m_program, {QStringLiteral("monitor"), kSchema, kKey}, QIODevice::ReadOnly);
    m_get.start(m_program, {QStringLiteral("get"), kSchema, kKey}, QIODevice::ReadOnly);
}

QString GnomeColorScheme::sessionProgram()
{
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts);
    const bool gnome = std::any_of(desktops.cbegin(), desktops.cend(),
        [](const QString& desktop) { return desktop.compare(u"GNOME", Qt::CaseInsensitive) == 0; });
    return gnome ? QStandardPaths::findExecutable(QStringLiteral("gsettings")) : QString();
}

ColorScheme GnomeColorScheme::schemeOf(QByteArrayView printed)
{
    if (printed == "'prefer-dark'") {
        return ColorScheme::preferDark;
    }
    if (printed == "'prefer-light'") {
        return ColorScheme::preferLight;
    }
    return ColorScheme::unknown;
}

void GnomeColorScheme::set(ColorScheme scheme)
{
    if (scheme != m_scheme) {
        m_scheme = scheme;
        emit schemeChanged();
    }
}

void GnomeColorScheme::onMonitorOutput()
{
    // One line a change: "color-scheme: 'prefer-dark'".
    m_pending += m_monitor.readAllStandardOutput();
    qsizetype end = 0;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_pending.first(end).trimmed();
        m_pending.remove(0, end + 1);
        const QByteArray prefix = kKey.toLatin1() + ':';
        if (line.startsWith(prefix)) {
            m_heard = true;
            set(schemeOf(QByteArrayView(line).sliced(prefix.size()).trimmed()));
        }
    }
    // A monitor that prints without end is not gsettings: keep no more than a line's worth.
    if (m_pending.size() > 4'096) {
        m_pending.clear();
    }
}

} // namespace solvane::platform
