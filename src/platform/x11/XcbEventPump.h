// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/x11/XcbEventSink.h"

#include <QObject>
#include <QSocketNotifier>

namespace solvane::platform::x11 {

/// The events of a connection that no one else reads (one this process opened itself), read on
/// the Qt event loop of this thread and handed to a sink.
///
/// xcb takes events off the socket while it waits for any reply, so events can be waiting in its
/// queue with nothing left to read on the socket: besides reading when the socket is readable, the
/// pump empties the queue each time the event loop is about to wait.
class XcbEventPump final : public QObject {
    Q_OBJECT

public:
    /// `connection` must outlive the pump; it is not owned.
    XcbEventPump(xcb_connection_t* connection, XcbEventSink sink, QObject* parent = nullptr);

    /// Hands over every event that has arrived; the event loop calls it on its own.
    void drain();

private:
    xcb_connection_t* m_connection;
    XcbEventSink m_sink;
    QSocketNotifier m_notifier;
};

} // namespace solvane::platform::x11
