// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/events/EventCenter.h"

#include <utility>
#include <vector>

namespace solvane::platform {

// Keeps handlers in a map under rising tokens and delivers a post in two passes: matching handlers
// are first copied out, then called, so a handler may change the map without upsetting the loop.
core::NotificationCenter::Token EventCenter::observe(std::string_view name, Handler handler)
{
    const Token token = ++m_lastToken;
    m_observers.emplace(token, Observer{std::string(name), std::make_shared<const Handler>(std::move(handler))});
    return token;
}

void EventCenter::remove(Token token)
{
    m_observers.erase(token);
}

void EventCenter::post(std::string_view name)
{
    std::vector<std::pair<Token, std::shared_ptr<const Handler>>> due;
    for (const auto& [token, observer] : m_observers) {
        if (observer.name == name) {
            due.emplace_back(token, observer.handler);
        }
    }
    for (const auto& [token, handler] : due) {
        // The token is looked up again before each call, since an earlier handler may have removed
        // it; an empty handler is skipped.
        if (m_observers.contains(token) && *handler) {
            (*handler)();
        }
    }
}

} // namespace solvane::platform
