// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/socket/LocalListener.h"

#include "platform/socket/LocalConnection.h"
#include "platform/socket/UnixSocket.h"

#include <QFile>
#include <QSocketNotifier>

#include <unistd.h>
#include <utility>

namespace solvane::platform {

LocalListener::Attempt LocalListener::listenAt(const QString& path)
{
    const unixsocket::Opened opened = unixsocket::listenAt(QFile::encodeName(path).toStdString());
    if (opened.descriptor < 0) {
        return {.listener = nullptr, .error = opened.error};
    }
    // The constructor is private: only a socket that listens makes a listener.
    return {.listener = std::unique_ptr<LocalListener>(new LocalListener(opened.descriptor, path)), .error = 0};
}

LocalListener::LocalListener(int descriptor, QString path)
    : m_descriptor(descriptor),
      m_path(std::move(path)),
      m_notifier(new QSocketNotifier(descriptor, QSocketNotifier::Read, this))
{
    connect(m_notifier, &QSocketNotifier::activated, this, &LocalListener::pending);
}

LocalListener::~LocalListener()
{
    m_notifier->setEnabled(false);
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_descriptor);
}

std::unique_ptr<LocalConnection> LocalListener::nextPendingConnection()
{
    const unixsocket::Opened accepted = unixsocket::acceptFrom(m_descriptor);
    if (accepted.descriptor < 0) {
        return nullptr;
    }
    return std::make_unique<LocalConnection>(accepted.descriptor);
}

} // namespace solvane::platform
