// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/socket/LocalListener.h"

#include "platform/socket/LocalConnection.h"
#include "platform/socket/UnixSocket.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace solvane::platform {

namespace {

/// accept(2)'s errors that say a descriptor or the memory for one is lacking, not the connection.
bool outOfDescriptors(int error)
{
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

} // namespace

LocalListener::Attempt LocalListener::listenAt(const QString& path, core::Scheduler& scheduler)
{
    // The destructor encodes the path the same way, so the name it unlinks is the one bound here.
    const unixsocket::Opened opened = unixsocket::listenAt(QFile::encodeName(path).toStdString());
    if (opened.descriptor < 0) {
        return {.listener = nullptr, .error = opened.error};
    }
    // The constructor is private: only a socket that listens makes a listener.
    return {
        .listener = std::unique_ptr<LocalListener>(new LocalListener(opened.descriptor, path, scheduler)), .error = 0};
}

LocalListener::LocalListener(int descriptor, QString path, core::Scheduler& scheduler)
    : m_descriptor(descriptor),
      m_path(std::move(path)),
      m_notifier(new QSocketNotifier(descriptor, QSocketNotifier::Read, this)),
      m_scheduler(scheduler)
{
    connect(m_notifier, &QSocketNotifier::activated, this, &LocalListener::pending);
}

LocalListener::~LocalListener()
{
    // The armed task captures this object and the scheduler outlives it, so a pause still running
    // must be cancelled here.
    if (m_pause != 0) {
        m_scheduler.cancel(m_pause);
    }
    // The notifier is a child, deleted only after this body has run, so it must stop watching
    // before the descriptor is closed.
    m_notifier->setEnabled(false);
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_descriptor);
}

std::unique_ptr<LocalConnection> LocalListener::nextPendingConnection()
{
    const unixsocket::Opened accepted = unixsocket::acceptFrom(m_descriptor);
    if (accepted.descriptor < 0) {
        // Other errors, such as EAGAIN from an empty queue, leave the socket watched. A second
        // call during a pause arms nothing: its timer id would overwrite the first, which the
        // destructor could then no longer cancel.
        if (outOfDescriptors(accepted.error) && m_pause == 0) {
            m_notifier->setEnabled(false);
            m_pause = m_scheduler.arm(kExhaustedPause, kExhaustedPause, [this] {
                m_pause = 0;
                // Connections still queued keep the socket readable, so `pending` comes again
                // without a new one having to arrive.
                m_notifier->setEnabled(true);
            });
        }
        return nullptr;
    }
    // acceptFrom has already made the descriptor non-blocking, as LocalConnection requires; the
    // connection closes it from here on.
    return std::make_unique<LocalConnection>(accepted.descriptor);
}

} // namespace solvane::platform
