// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/x11/XcbEventFilter.h"

#include <QByteArray>
#include <QCoreApplication>

namespace solvane::platform::x11 {

// Passes the native xcb events that Qt reads to a sink for as long as the filter exists: the
// constructor registers it with the application and the destructor takes it off again.
XcbEventFilter::XcbEventFilter(XcbEventSink sink) : m_sink(std::move(sink))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

XcbEventFilter::~XcbEventFilter()
{
    // The application may be destroyed before the filter; instance() is null then.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeNativeEventFilter(this);
    }
}

bool XcbEventFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/)
{
    if (eventType == "xcb_generic_event_t" && message != nullptr) {
        m_sink(*static_cast<const xcb_generic_event_t*>(message));
    }
    return false;
}

} // namespace solvane::platform::x11
