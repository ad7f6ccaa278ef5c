// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/x11/XcbEventPump.h"

#include "platform/x11/XcbRequests.h"

#include <QAbstractEventDispatcher>

namespace solvane::platform::x11 {

XcbEventPump::XcbEventPump(xcb_connection_t* connection, XcbEventSink sink, QObject* parent)
    : QObject(parent),
      m_connection(connection),
      m_sink(std::move(sink)),
      m_notifier(xcb_get_file_descriptor(connection), QSocketNotifier::Read)
{
    connect(&m_notifier, &QSocketNotifier::activated, this, &XcbEventPump::drain);
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &XcbEventPump::drain);
    }
}

void XcbEventPump::drain()
{
    // A sink may itself ask the server something, and the events that come in meanwhile are
    // handed over in the same call.
    while (const XcbReply<xcb_generic_event_t> event{xcb_poll_for_event(m_connection)}) {
        m_sink(*event);
    }
    if (xcb_connection_has_error(m_connection) != 0) {
        // A closed socket stays readable for ever.
        m_notifier.setEnabled(false);
    }
}

} // namespace solvane::platform::x11
