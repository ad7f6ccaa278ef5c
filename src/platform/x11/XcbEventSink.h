// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <xcb/xcb.h>

namespace solvane::platform::x11 {

/// Whoever reads a connection's events hands each of them here, errors included. The event stays
/// the reader's: a sink looks at it and must not keep it.
using XcbEventSink = std::function<void(const xcb_generic_event_t& event)>;

} // namespace solvane::platform::x11
