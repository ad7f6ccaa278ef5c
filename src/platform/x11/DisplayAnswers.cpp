// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/x11/DisplayAnswers.h"

#include <future>
#include <thread>
#include <xcb/xcb.h>

namespace solvane::platform::x11 {

bool displayAnswers(const QByteArray& display, std::chrono::milliseconds limit)
{
    std::promise<bool> answer;
    std::future<bool> answered = answer.get_future();
    std::thread([display, answer = std::move(answer)]() mutable {
        int screen = 0;
        xcb_connection_t* connection = xcb_connect(display.constData(), &screen);
        // A server that answers for a screen it does not have (":0.5") is no display either: Qt's
        // plugin would abort on it.
        answer.set_value(xcb_connection_has_error(connection) == 0 && screen >= 0
            && screen < xcb_setup_roots_length(xcb_get_setup(connection)));
        xcb_disconnect(connection);
    }).detach();
    return answered.wait_for(limit) == std::future_status::ready && answered.get();
}

} // namespace solvane::platform::x11
