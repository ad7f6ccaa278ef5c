// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/sdbus/SdBus.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <dlfcn.h>
#include <limits>
#include <poll.h>
#include <utility>

namespace solvane::platform::sdbus {
namespace {

/// The library's run-time name (the package libsystemd0), whose interface is stable.
constexpr const char* kLibraryName = "libsystemd.so.0";

// The type to cast to is deduced from the Library member passed in, so each pointer gets the
// signature that the sd-bus header declares. A missing symbol stores null and gives false.
template <class Function> bool resolve(void* handle, const char* name, Function& function)
{
    // dlsym gives an object pointer; POSIX guarantees that it converts to the function's type.
    function = reinterpret_cast<Function>(::dlsym(handle, name)); // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
    return function != nullptr;
}

// Gives a Library only when every member is set, so that callers can use its functions without a
// null check of their own.
std::optional<Library> load()
{
    // Kept for the life of the process: the functions are used until it ends.
    void* handle = ::dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return std::nullopt;
    }
    Library l{};
    // The chain stops at the first missing symbol; the members after it keep the null from `l{}`,
    // and the partly filled table is thrown away below.
    const bool complete = resolve(handle, "sd_bus_open_user", l.open_user)
        && resolve(handle, "sd_bus_open_system", l.open_system) && resolve(handle, "sd_bus_close_unref", l.close_unref)
        && resolve(handle, "sd_bus_is_ready", l.is_ready) && resolve(handle, "sd_bus_is_open", l.is_open)
        && resolve(handle, "sd_bus_get_fd", l.get_fd) && resolve(handle, "sd_bus_get_events", l.get_events)
        && resolve(handle, "sd_bus_get_timeout", l.get_timeout) && resolve(handle, "sd_bus_process", l.process)
        && resolve(handle, "sd_bus_call_async", l.call_async)
        && resolve(handle, "sd_bus_call_method_async", l.call_method_async)
        && resolve(handle, "sd_bus_match_signal_async", l.match_signal_async)
        && resolve(handle, "sd_bus_slot_unref", l.slot_unref)
        && resolve(handle, "sd_bus_message_new_method_call", l.message_new_method_call)
        && resolve(handle, "sd_bus_message_unref", l.message_unref)
        && resolve(handle, "sd_bus_message_set_auto_start", l.message_set_auto_start)
        && resolve(handle, "sd_bus_message_append", l.message_append)
        && resolve(handle, "sd_bus_message_open_container", l.message_open_container)
        && resolve(handle, "sd_bus_message_close_container", l.message_close_container)
        && resolve(handle, "sd_bus_message_read", l.message_read)
        && resolve(handle, "sd_bus_message_enter_container", l.message_enter_container)
        && resolve(handle, "sd_bus_message_exit_container", l.message_exit_container)
        && resolve(handle, "sd_bus_message_skip", l.message_skip)
        && resolve(handle, "sd_bus_message_peek_type", l.message_peek_type)
        && resolve(handle, "sd_bus_message_is_method_error", l.message_is_method_error)
        && resolve(handle, "sd_bus_message_get_error", l.message_get_error);
    if (!complete) {
        ::dlclose(handle);
        return std::nullopt;
    }
    return l;
}

} // namespace

const Library* library()
{
    // Initialised once, even when threads make the first call together. A failure is remembered
    // too: later calls return null without trying again. The table stays in place afterwards, so
    // connections, slots and messages can refer to it instead of copying it.
    static const std::optional<Library> loaded = load();
    return loaded ? &*loaded : nullptr;
}

std::unique_ptr<Connection> Connection::open(Bus bus)
{
    const Library* functions = library();
    if (functions == nullptr) {
        return nullptr;
    }
    sd_bus* opened = nullptr;
    const int result = bus == Bus::session ? functions->open_user(&opened) : functions->open_system(&opened);
    if (result < 0 || opened == nullptr) {
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not reach. From here on the
    // connection owns the bus reference.
    return std::unique_ptr<Connection>(new Connection(*functions, opened));
}

Connection::~Connection()
{
    m_library.close_unref(m_bus);
}

bool Connection::isReady() const
{
    // sd-bus answers with a negative errno on failure, so comparing with 0 counts an error as not
    // ready.
    return m_library.is_ready(m_bus) > 0;
}

bool Connection::isOpen() const
{
    return m_library.is_open(m_bus) > 0;
}

int Connection::descriptor() const
{
    return m_library.get_fd(m_bus);
}

short Connection::events() const
{
    const int events = m_library.get_events(m_bus);
    // A negative errno cast to a poll mask would set unrelated event bits. With 0, poll still
    // reports a hang-up or an error on the descriptor.
    return static_cast<short>(events < 0 ? 0 : events);
}

std::optional<std::chrono::steady_clock::time_point> Connection::dueAt() const
{
    std::uint64_t microseconds = 0;
    // CLOCK_MONOTONIC, as the steady clock on Linux.
    if (m_library.get_timeout(m_bus, &microseconds) < 0 || microseconds == std::numeric_limits<std::uint64_t>::max()) {
        return std::nullopt;
    }
    // sd-bus gives a moment, not a duration: 5000000 is five seconds after the clock's epoch,
    // whatever the time is now. A value of 0 is therefore long past and means at once.
    return std::chrono::steady_clock::time_point(std::chrono::microseconds(microseconds));
}

bool Connection::process()
{
    // One sd_bus_process call does a single step, such as dispatching one message, and a positive
    // result asks for another. Stopping early could leave messages already read into sd-bus's
    // queue, for which poll would not wake.
    for (;;) {
        const int result = m_library.process(m_bus, nullptr);
        if (result < 0) {
            return false;
        }
        // 0: nothing more to do for now.
        if (result == 0) {
            return isOpen();
        }
    }
}

bool Connection::waitUntil(const std::function<bool()>& done, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        if (!process()) {
            return false;
        }
        // Asked after process(), whose callbacks may have changed the answer, and before the
        // deadline is checked: even a deadline already past gets one round and can still succeed.
        if (done()) {
            return true;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            return false;
        }
        auto until = deadline;
        if (const auto due = dueAt(); due && *due < until) {
            until = *due;
        }
        // Rounded up, so that the wait does not end just short of the moment and spin.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(until - now).count();
        // Asked anew each round, since the events change with what sd-bus has to send.
        pollfd entry{descriptor(), events(), 0};
        // A due moment 3 ms ago gives -3, which poll would take as no time limit, so it becomes 0.
        // An interrupting signal only starts another round, with the wait worked out again.
        if (::poll(&entry, 1, static_cast<int>(std::max<decltype(wait)>(wait, 0))) < 0 && errno != EINTR) {
            return false;
        }
    }
}

Slot::Slot(Slot&& other) noexcept
    : m_library(std::exchange(other.m_library, nullptr)), m_slot(std::exchange(other.m_slot, nullptr))
{
}

Slot& Slot::operator=(Slot&& other) noexcept
{
    // Without this check, moving a slot onto itself would cancel its own call or match rule.
    if (this != &other) {
        reset();
        m_library = std::exchange(other.m_library, nullptr);
        m_slot = std::exchange(other.m_slot, nullptr);
    }
    return *this;
}

void Slot::reset()
{
    if (m_slot != nullptr) {
        // The member is cleared before the release runs, so a second reset() finds nothing to
        // release.
        m_library->slot_unref(std::exchange(m_slot, nullptr));
    }
}

// The returned address lies inside this object, which must stay in place until sd-bus has written
// to it. The library is noted first, so that reset() can release whatever arrives.
sd_bus_slot** Slot::receive(const Library& library)
{
    reset();
    m_library = &library;
    return &m_slot;
}

Message::~Message()
{
    m_library.message_unref(m_message);
}

} // namespace solvane::platform::sdbus
