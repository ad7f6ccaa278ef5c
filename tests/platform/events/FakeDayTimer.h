// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/events/DayChangeSource.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace solvane::test {

/// A day timer that only records what it was armed with; the test fires it.
class FakeDayTimer final : public platform::DayChangeSource::Timer {
public:
    struct State {
        /// The interval armed now; nothing when cancelled or never armed.
        std::optional<std::chrono::milliseconds> armed;
        int arms = 0;
        std::function<void()> action;

        /// The armed timer ends.
        void fire()
        {
            armed.reset();
            // The action re-arms, replacing itself.
            const auto pending = std::exchange(action, nullptr);
            if (pending) {
                pending();
            }
        }
    };

    explicit FakeDayTimer(std::shared_ptr<State> state) : m_state(std::move(state)) { }

    void arm(std::chrono::milliseconds interval, std::function<void()> action) override
    {
        m_state->armed = interval;
        ++m_state->arms;
        m_state->action = std::move(action);
    }

    void cancel() override
    {
        m_state->armed.reset();
        m_state->action = nullptr;
    }

private:
    std::shared_ptr<State> m_state;
};

} // namespace solvane::test
