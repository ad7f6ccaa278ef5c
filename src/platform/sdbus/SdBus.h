// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <systemd/sd-bus.h>

namespace solvane::platform::sdbus {

/// The functions of libsystemd's sd-bus that the client uses, resolved from the library loaded at
/// run time. The names are sd-bus's own without the `sd_bus_` prefix.
struct Library {
    decltype(&::sd_bus_open_user) open_user;
    decltype(&::sd_bus_open_system) open_system;
    decltype(&::sd_bus_close_unref) close_unref;
    decltype(&::sd_bus_is_ready) is_ready;
    decltype(&::sd_bus_is_open) is_open;
    decltype(&::sd_bus_get_fd) get_fd;
    decltype(&::sd_bus_get_events) get_events;
    decltype(&::sd_bus_get_timeout) get_timeout;
    decltype(&::sd_bus_process) process;
    decltype(&::sd_bus_call_async) call_async;
    decltype(&::sd_bus_call_method_async) call_method_async;
    decltype(&::sd_bus_match_signal_async) match_signal_async;
    decltype(&::sd_bus_slot_unref) slot_unref;
    decltype(&::sd_bus_message_new_method_call) message_new_method_call;
    decltype(&::sd_bus_message_unref) message_unref;
    decltype(&::sd_bus_message_set_auto_start) message_set_auto_start;
    decltype(&::sd_bus_message_append) message_append;
    decltype(&::sd_bus_message_open_container) message_open_container;
    decltype(&::sd_bus_message_close_container) message_close_container;
    decltype(&::sd_bus_message_read) message_read;
    decltype(&::sd_bus_message_enter_container) message_enter_container;
    decltype(&::sd_bus_message_exit_container) message_exit_container;
    decltype(&::sd_bus_message_skip) message_skip;
    decltype(&::sd_bus_message_peek_type) message_peek_type;
    decltype(&::sd_bus_message_is_method_error) message_is_method_error;
    decltype(&::sd_bus_message_get_error) message_get_error;
};

/// libsystemd's functions, loaded on the first call; null when the library or one of its functions
/// is missing (then there is no bus for this process).
[[nodiscard]] const Library* library();

/// One connection to a bus daemon. Opening it only starts the connection: the authentication and
/// the daemon's welcome are exchanged as the owner drives it (process(), or waitUntil()), and
/// nothing here blocks on the daemon. Calls and match rules made before the daemon answers go out
/// once it does.
class Connection {
public:
    enum class Bus {
        session, // DBUS_SESSION_BUS_ADDRESS, else $XDG_RUNTIME_DIR/bus
        system, // DBUS_SYSTEM_BUS_ADDRESS, else the system's socket
    };

    /// Nothing when libsystemd is missing or there is nothing to connect to.
    [[nodiscard]] static std::unique_ptr<Connection> open(Bus bus);

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&&) = delete;
    Connection& operator=(Connection&&) = delete;
    /// Closes without flushing what was not sent: a daemon that does not read must not hold us.
    ~Connection();

    [[nodiscard]] sd_bus* get() const noexcept { return m_bus; }
    [[nodiscard]] const Library& functions() const noexcept { return m_library; }

    /// Whether the daemon has welcomed this connection (Hello answered).
    [[nodiscard]] bool isReady() const;
    /// Whether the connection still stands: false once the daemon closed it or it failed.
    [[nodiscard]] bool isOpen() const;

    /// What to wait for in poll(2): the descriptor and its events, and the moment sd-bus wants to
    /// be driven even without them (its own time-outs); nothing for no such moment.
    [[nodiscard]] int descriptor() const;
    [[nodiscard]] short events() const;
    [[nodiscard]] std::optional<std::chrono::steady_clock::time_point> dueAt() const;
    /// Handles everything that has arrived and sends what is queued, running the callbacks of
    /// replies and signals; false once the connection failed.
    bool process();

    /// Drives the connection in poll(2) until `done()` says true (true), the connection fails or
    /// `deadline` passes (false).
    bool waitUntil(const std::function<bool()>& done, std::chrono::steady_clock::time_point deadline);

private:
    Connection(const Library& library, sd_bus* bus) : m_library(library), m_bus(bus) { }

    const Library& m_library;
    sd_bus* m_bus;
};

/// Owns a slot (a pending call or a match rule): destroying it cancels the call or drops the rule.
class Slot {
public:
    Slot() = default;
    Slot(const Library& library, sd_bus_slot* slot) : m_library(&library), m_slot(slot) { }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    Slot(Slot&& other) noexcept;
    Slot& operator=(Slot&& other) noexcept;
    ~Slot() { reset(); }

    void reset();
    [[nodiscard]] bool isSet() const noexcept { return m_slot != nullptr; }
    /// Where sd-bus writes a new slot, for the calls that make one: any slot held before is dropped.
    [[nodiscard]] sd_bus_slot** receive(const Library& library);

private:
    const Library* m_library = nullptr;
    sd_bus_slot* m_slot = nullptr;
};

/// Owns a message made here.
class Message {
public:
    Message(const Library& library, sd_bus_message* message) : m_library(library), m_message(message) { }
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;
    Message(Message&&) = delete;
    Message& operator=(Message&&) = delete;
    ~Message();

    [[nodiscard]] sd_bus_message* get() const noexcept { return m_message; }

private:
    const Library& m_library;
    sd_bus_message* m_message;
};

} // namespace solvane::platform::sdbus
