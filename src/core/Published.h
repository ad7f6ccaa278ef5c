// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace solvane::core {

/// Keeps a subscription alive; destroying it (or calling cancel) stops the deliveries.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : m_cancel(std::move(cancel)) { }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : m_cancel(std::exchange(other.m_cancel, nullptr)) { }
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            cancel();
            m_cancel = std::exchange(other.m_cancel, nullptr);
        }
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel()
    {
        if (auto cancel = std::exchange(m_cancel, nullptr)) {
            cancel();
        }
    }

    /// Several subscriptions held and cancelled as one.
    [[nodiscard]] static Subscription all(std::vector<Subscription> parts)
    {
        auto shared = std::make_shared<std::vector<Subscription>>(std::move(parts));
        return Subscription([shared] { shared->clear(); });
    }

private:
    std::function<void()> m_cancel;
};

/// Subscribers called in the order they subscribed. A subscriber cancelled during a delivery is
/// not called afterwards, also within that delivery; one added during a delivery waits for the next.
template <class... Args> class Signal {
public:
    using Subscriber = std::function<void(const Args&...)>;

    [[nodiscard]] Subscription connect(Subscriber subscriber) const
    {
        const std::uint64_t id = ++m_state->lastId;
        m_state->subscribers.push_back({id, std::make_shared<Subscriber>(std::move(subscriber))});
        return Subscription([weak = std::weak_ptr<State>(m_state), id] {
            if (const auto state = weak.lock()) {
                std::erase_if(state->subscribers, [id](const Entry& entry) { return entry.id == id; });
            }
        });
    }

    void send(const Args&... args) const
    {
        // Walk a copy, and call each only if it is still subscribed when its turn comes.
        const auto state = m_state;
        const auto snapshot = state->subscribers;
        for (const auto& entry : snapshot) {
            const bool present = std::any_of(state->subscribers.begin(), state->subscribers.end(),
                [&entry](const Entry& e) { return e.id == entry.id; });
            if (present) {
                (*entry.subscriber)(args...);
            }
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Subscriber> subscriber;
    };
    struct State {
        std::uint64_t lastId = 0;
        std::vector<Entry> subscribers;
    };
    // Shared with the subscriptions, which may outlive the signal.
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

/// A published property: every assignment first raises the owner's will-change signal, then hands
/// the new value to each subscriber, then stores it, whether or not the value changed. A new
/// subscriber receives the current value at once.
template <class T> class Published {
public:
    /// Holds no value until the first assignment; its owner assigns it before anyone can read it.
    explicit Published(const Signal<>& willChange) : m_willChange(willChange) { }

    [[nodiscard]] const T& get() const { return *m_value; }

    void set(T value)
    {
        m_willChange.send();
        m_stream.send(value);
        m_value = std::move(value);
    }

    [[nodiscard]] Subscription subscribe(typename Signal<T>::Subscriber subscriber) const
    {
        subscriber(*m_value);
        return m_stream.connect(std::move(subscriber));
    }

private:
    const Signal<>& m_willChange;
    mutable Signal<T> m_stream;
    std::optional<T> m_value;
};

/// Subscribes to two properties at once: `subscriber` gets the latest pair at once and again after
/// every assignment of either, with the assigned value and the latest of the other.
template <class A, class B, class Subscriber>
[[nodiscard]] Subscription combineLatest(const Published<A>& a, const Published<B>& b, Subscriber subscriber)
{
    struct Latest {
        std::optional<A> a;
        std::optional<B> b;
        Subscriber subscriber;
        void deliver()
        {
            if (a && b) {
                subscriber(*a, *b);
            }
        }
    };
    auto latest = std::make_shared<Latest>(Latest{std::nullopt, std::nullopt, std::move(subscriber)});
    std::vector<Subscription> parts;
    parts.push_back(a.subscribe([latest](const A& value) {
        latest->a = value;
        latest->deliver();
    }));
    parts.push_back(b.subscribe([latest](const B& value) {
        latest->b = value;
        latest->deliver();
    }));
    return Subscription::all(std::move(parts));
}

} // namespace solvane::core
