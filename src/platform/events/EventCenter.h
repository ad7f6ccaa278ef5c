// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/NotificationCenter.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace solvane::platform {

/// A notification centre for the main thread: `post` calls the handlers at once.
///
/// A handler may observe, remove or post from inside a delivery. A handler removed during a
/// delivery is not called afterwards, not even by the delivery under way; a handler added during a
/// delivery hears only later posts.
class EventCenter final : public core::NotificationCenter {
public:
    Token observe(std::string_view name, Handler handler) override;
    void remove(Token token) override;

    /// Calls the handlers observing `name`, in the order they were registered.
    void post(std::string_view name);

private:
    struct Observer {
        std::string name;
        // Shared so that a handler that removes itself stays alive until it returns.
        std::shared_ptr<const Handler> handler;
    };

    // Ordered by token, which is the order of registration.
    std::map<Token, Observer> m_observers;
    Token m_lastToken = 0;
};

} // namespace solvane::platform
