// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/x11/XcbEventSink.h"

#include <QAbstractNativeEventFilter>

namespace solvane::platform::x11 {

/// The events of the application's own connection: Qt's event loop reads them, and shows each
/// to the native event filters before it handles it itself. Installed on the application while it
/// lives; every event goes on to Qt.
class XcbEventFilter final : public QAbstractNativeEventFilter {
public:
    /// Needs a QCoreApplication.
    explicit XcbEventFilter(XcbEventSink sink);
    ~XcbEventFilter() override;

    XcbEventFilter(const XcbEventFilter&) = delete;
    XcbEventFilter& operator=(const XcbEventFilter&) = delete;
    XcbEventFilter(XcbEventFilter&&) = delete;
    XcbEventFilter& operator=(XcbEventFilter&&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    XcbEventSink m_sink;
};

} // namespace solvane::platform::x11
