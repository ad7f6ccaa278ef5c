// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/loop/WatchEvents.h"

#include "platform/sdbus/SdBus.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <string_view>
#include <sys/inotify.h>
#include <sys/signalfd.h>
#include <sys/timerfd.h>
#include <unistd.h>
#include <utility>

namespace solvane::platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kEntryEvents = IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_CLOSE_WRITE;
// The directory itself went away: whatever it held, the zone may now be another. The kernel drops
// the watch with it (IN_IGNORED).
constexpr std::uint32_t kDirectoryGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED;

constexpr const char* kLogin = "org.freedesktop.login1";
constexpr const char* kLoginPath = "/org/freedesktop/login1";
constexpr const char* kManager = "org.freedesktop.login1.Manager";
constexpr const char* kSession = "org.freedesktop.login1.Session";
constexpr const char* kTimeDate = "org.freedesktop.timedate1";
constexpr const char* kTimeDatePath = "/org/freedesktop/timedate1";
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";

/// About a century ahead of the clock as it is now: a timer that is there only for the kernel to
/// cancel when the clock is set. Never a fixed date, which a clock set beyond it would make expire.
constexpr std::time_t kFarAhead = 100LL * 365 * 86'400;

sigset_t terminationSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    return set;
}

core::Instant wallClockNow()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// The first moment of `instant`'s nanoseconds at or after it, as a timer's absolute expiry.
timespec expiryAt(core::Instant instant)
{
    const double seconds = std::floor(instant);
    auto nanoseconds = static_cast<long>(std::ceil((instant - seconds) * 1e9));
    auto whole = static_cast<std::time_t>(seconds);
    if (nanoseconds >= 1'000'000'000L) {
        ++whole;
        nanoseconds -= 1'000'000'000L;
    }
    return {whole, nanoseconds};
}

/// Whether a{sv} at the read position holds `key`; the array is read past either way.
bool dictionaryHolds(
    const sdbus::Library& f, sd_bus_message* message, std::string_view key, std::optional<bool>* boolean = nullptr)
{
    bool found = false;
    if (f.message_enter_container(message, 'a', "{sv}") <= 0) {
        return false;
    }
    while (f.message_enter_container(message, 'e', "sv") > 0) {
        const char* name = nullptr;
        if (f.message_read(message, "s", &name) < 0) {
            return found;
        }
        const bool match = name != nullptr && key == name;
        found = found || match;
        int value = 0;
        if (match && boolean != nullptr && f.message_enter_container(message, 'v', "b") > 0) {
            if (f.message_read(message, "b", &value) >= 0) {
                *boolean = value != 0;
            }
            f.message_exit_container(message);
        } else {
            f.message_skip(message, "v");
        }
        f.message_exit_container(message);
    }
    f.message_exit_container(message);
    return found;
}

/// Whether `as` at the read position holds `key`.
bool listHolds(const sdbus::Library& f, sd_bus_message* message, std::string_view key)
{
    bool found = false;
    if (f.message_enter_container(message, 'a', "s") <= 0) {
        return false;
    }
    const char* entry = nullptr;
    while (f.message_read(message, "s", &entry) > 0) {
        found = found || (entry != nullptr && key == entry);
    }
    f.message_exit_container(message);
    return found;
}

} // namespace

/// The system bus's part: its connection while it stands, and what the session's lookup found.
struct WatchEvents::Bus {
    std::unique_ptr<sdbus::Connection> connection;
    Clock::time_point settleBy;
    std::deque<Event>* pending = nullptr;
    std::string fallbackSessionId;
    sdbus::Slot sleepMatch;
    sdbus::Slot zoneMatch;
    sdbus::Slot lookup;
    sdbus::Slot sessionMatch;
    sdbus::Slot activeRead;
    /// Whether the session is active, as last heard; nothing while unknown.
    std::optional<bool> active;
    /// A change heard before the first reading's answer is newer than it.
    bool heardChange = false;

    [[nodiscard]] const sdbus::Library& f() const { return connection->functions(); }

    void start()
    {
        f().match_signal_async(connection->get(), sleepMatch.receive(f()), kLogin, kLoginPath, kManager,
            "PrepareForSleep", &Bus::onPrepareForSleep, nullptr, this);
        f().match_signal_async(connection->get(), zoneMatch.receive(f()), kTimeDate, kTimeDatePath, kProperties,
            "PropertiesChanged", &Bus::onTimeDateChanged, nullptr, this);
        f().call_method_async(connection->get(), lookup.receive(f()), kLogin, kLoginPath, kManager, "GetSessionByPID",
            &Bus::onSessionByPid, this, "u", static_cast<std::uint32_t>(::getpid()));
    }

    static Bus& of(void* userdata) { return *static_cast<Bus*>(userdata); }

    static int onPrepareForSleep(sd_bus_message* message, void* userdata, sd_bus_error* /*error*/)
    {
        Bus& bus = of(userdata);
        int goingToSleep = 0;
        if (bus.f().message_read(message, "b", &goingToSleep) > 0 && goingToSleep == 0) {
            bus.pending->push_back(Event::woke);
        }
        return 0;
    }

    static int onTimeDateChanged(sd_bus_message* message, void* userdata, sd_bus_error* /*error*/)
    {
        Bus& bus = of(userdata);
        const char* interface = nullptr;
        if (bus.f().message_read(message, "s", &interface) <= 0 || interface == nullptr
            || std::string_view(interface) != kTimeDate) {
            return 0;
        }
        const bool changed = dictionaryHolds(bus.f(), message, "Timezone");
        if (changed || listHolds(bus.f(), message, "Timezone")) {
            bus.pending->push_back(Event::zoneChanged);
        }
        return 0;
    }

    static int onSessionByPid(sd_bus_message* reply, void* userdata, sd_bus_error* /*error*/)
    {
        Bus& bus = of(userdata);
        if (bus.watchSessionOf(reply) || bus.fallbackSessionId.empty()) {
            return 0;
        }
        bus.f().call_method_async(bus.connection->get(), bus.lookup.receive(bus.f()), kLogin, kLoginPath, kManager,
            "GetSession", &Bus::onSession, userdata, "s", bus.fallbackSessionId.c_str());
        return 0;
    }

    static int onSession(sd_bus_message* reply, void* userdata, sd_bus_error* /*error*/)
    {
        of(userdata).watchSessionOf(reply);
        return 0;
    }

    /// Watches the session whose path `reply` holds; false when it holds none.
    bool watchSessionOf(sd_bus_message* reply)
    {
        const char* path = nullptr;
        if (f().message_is_method_error(reply, nullptr) != 0 || f().message_read(reply, "o", &path) <= 0
            || path == nullptr || *path == '\0') {
            return false;
        }
        if (f().match_signal_async(connection->get(), sessionMatch.receive(f()), kLogin, path, kProperties,
                "PropertiesChanged", &Bus::onSessionChanged, nullptr, this)
            < 0) {
            return true;
        }
        // Whether it is active now, so that a report of Active turning true while it was is no event.
        f().call_method_async(connection->get(), activeRead.receive(f()), kLogin, path, kProperties, "Get",
            &Bus::onActiveRead, this, "ss", kSession, "Active");
        return true;
    }

    static int onActiveRead(sd_bus_message* reply, void* userdata, sd_bus_error* /*error*/)
    {
        Bus& bus = of(userdata);
        int active = 0;
        if (!bus.heardChange && bus.f().message_is_method_error(reply, nullptr) == 0
            && bus.f().message_enter_container(reply, 'v', "b") > 0 && bus.f().message_read(reply, "b", &active) > 0) {
            bus.active = active != 0;
        }
        return 0;
    }

    static int onSessionChanged(sd_bus_message* message, void* userdata, sd_bus_error* /*error*/)
    {
        Bus& bus = of(userdata);
        const char* interface = nullptr;
        if (bus.f().message_read(message, "s", &interface) <= 0 || interface == nullptr
            || std::string_view(interface) != kSession) {
            return 0;
        }
        std::optional<bool> active;
        if (dictionaryHolds(bus.f(), message, "Active", &active) && active) {
            bus.heardChange = true;
            const bool wasActive = bus.active.value_or(false);
            bus.active = active;
            if (*active && !wasActive) {
                bus.pending->push_back(Event::sessionBecameActive);
            }
        } else if (listHolds(bus.f(), message, "Active")) {
            bus.heardChange = true;
            bus.active.reset();
        }
        return 0;
    }
};

WatchEvents::WatchEvents(Options options) : m_zoneFiles(std::move(options.zoneFiles))
{
    const sigset_t signals = terminationSignals();
    ::sigprocmask(SIG_BLOCK, &signals, nullptr);
    m_signals = ::signalfd(-1, &signals, SFD_NONBLOCK | SFD_CLOEXEC);

    m_timer = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    armTimer();

    m_zone = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    for (const WatchedZoneFile& file : m_zoneFiles) {
        // IN_ONLYDIR: a file of that name is not the directory meant. One watch a directory: the
        // kernel gives the same one again.
        const int watch = m_zone < 0 ? -1
                                     : ::inotify_add_watch(m_zone, file.directory.c_str(),
                                         kEntryEvents | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
        m_zoneWatches.push_back(watch);
    }
    if (m_zone >= 0 && std::none_of(m_zoneWatches.begin(), m_zoneWatches.end(), [](int w) { return w >= 0; })) {
        ::close(std::exchange(m_zone, -1));
    }

    if (options.systemBus) {
        if (auto connection = sdbus::Connection::open(sdbus::Connection::Bus::system)) {
            m_bus = std::make_unique<Bus>();
            m_bus->connection = std::move(connection);
            m_bus->settleBy = Clock::now() + kSystemBusLimit;
            m_bus->pending = &m_pending;
            m_bus->fallbackSessionId = std::move(options.fallbackSessionId);
            m_bus->start();
        }
    }
}

WatchEvents::~WatchEvents()
{
    m_bus.reset();
    for (const int fd : {m_timer, m_zone, m_signals}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    const sigset_t signals = terminationSignals();
    ::sigprocmask(SIG_UNBLOCK, &signals, nullptr);
}

void WatchEvents::wakeAt(core::Instant moment)
{
    m_moment = moment;
    armTimer();
}

void WatchEvents::armTimer()
{
    if (m_timer < 0) {
        return;
    }
    itimerspec spec{};
    if (m_moment && *m_moment > 0.0) {
        spec.it_value = expiryAt(*m_moment);
    } else if (m_moment) {
        // Before 1970 an absolute expiry cannot be given: the same wait from now, which hears no
        // clock set meanwhile.
        spec.it_value = expiryAt(std::max(*m_moment - wallClockNow(), 1e-9));
        ::timerfd_settime(m_timer, 0, &spec, nullptr);
        return;
    } else {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        spec.it_value.tv_sec = now.tv_sec + kFarAhead;
    }
    if (::timerfd_settime(m_timer, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr) != 0) {
        ::close(std::exchange(m_timer, -1));
    }
}

void WatchEvents::readTimer()
{
    std::uint64_t expirations = 0;
    if (::read(m_timer, &expirations, sizeof expirations) < 0) {
        if (errno == ECANCELED) {
            // Set, or resumed from a suspend, which the kernel tells alike: armed again for the
            // same moment, which the owner moves once it has refreshed.
            armTimer();
            m_pending.push_back(Event::clockSet);
        }
        return;
    }
    if (m_moment && wallClockNow() >= *m_moment) {
        m_moment.reset();
        m_pending.push_back(Event::due);
    }
    armTimer();
}

void WatchEvents::readZoneFiles()
{
    alignas(inotify_event) std::array<char, 4096> buffer{};
    bool changed = false;
    for (;;) {
        const ssize_t length = ::read(m_zone, buffer.data(), buffer.size());
        if (length < 0 && errno == EINTR) {
            continue;
        }
        if (length <= 0) {
            if (length < 0 && errno != EAGAIN) {
                // Anything else would only repeat.
                ::close(std::exchange(m_zone, -1));
            }
            break;
        }
        const auto end = static_cast<std::size_t>(length);
        for (std::size_t at = 0; at + sizeof(inotify_event) <= end;) {
            inotify_event event{};
            std::memcpy(&event, buffer.data() + at, sizeof event);
            const char* name = buffer.data() + at + sizeof event;
            // The name is padded with NULs to the record's length.
            const std::string_view entry(
                name, ::strnlen(name, std::min<std::size_t>(event.len, end - at - sizeof event)));
            if ((event.mask & kDirectoryGone) != 0) {
                changed = true;
                std::replace(m_zoneWatches.begin(), m_zoneWatches.end(), event.wd, -1);
            } else if ((event.mask & IN_Q_OVERFLOW) != 0) {
                // Events were lost, and one of them may have been ours.
                changed = true;
            } else if ((event.mask & kEntryEvents) != 0) {
                for (std::size_t i = 0; i < m_zoneFiles.size(); ++i) {
                    changed = changed || (m_zoneWatches[i] == event.wd && m_zoneFiles[i].name == entry);
                }
            }
            at += sizeof event + event.len;
        }
    }
    if (m_zone >= 0 && std::none_of(m_zoneWatches.begin(), m_zoneWatches.end(), [](int w) { return w >= 0; })) {
        ::close(std::exchange(m_zone, -1));
    }
    // Everything one wake-up brings is one change: a delete-and-create or a rename over the link
    // counts once.
    if (changed) {
        m_pending.push_back(Event::zoneChanged);
    }
}

void WatchEvents::settleBus()
{
    if (!m_bus) {
        return;
    }
    if (!m_bus->connection->process() || (!m_bus->connection->isReady() && Clock::now() >= m_bus->settleBy)) {
        // Gone, or never there: its sources stay silent from now on.
        m_bus.reset();
    }
}

WatchEvents::Event WatchEvents::next()
{
    for (;;) {
        if (!m_pending.empty()) {
            const Event event = m_pending.front();
            m_pending.pop_front();
            return event;
        }
        std::array<pollfd, 4> entries{};
        entries[0] = {m_timer, POLLIN, 0};
        entries[1] = {m_zone, POLLIN, 0};
        entries[2] = {m_bus ? m_bus->connection->descriptor() : -1, m_bus ? m_bus->connection->events() : short{0}, 0};
        entries[3] = {m_signals, POLLIN, 0};
        int timeout = -1;
        if (m_bus) {
            auto until = m_bus->connection->isReady() ? Clock::time_point::max() : m_bus->settleBy;
            if (const auto due = m_bus->connection->dueAt(); due && *due < until) {
                until = *due;
            }
            if (until != Clock::time_point::max()) {
                const auto wait = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
                timeout = static_cast<int>(std::clamp<decltype(wait)>(wait, 0, decltype(wait){24} * 3'600'000));
            }
        }
        // Negative descriptors are passed over by poll(2).
        const int ready = ::poll(entries.data(), entries.size(), timeout);
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Nothing can be waited on any more: as a termination, so that the watch ends cleanly.
            return Event::terminate;
        }
        // In this order: what was asked before a termination is answered first.
        if (entries[0].revents != 0) {
            readTimer();
        }
        if (entries[1].revents != 0) {
            readZoneFiles();
        }
        if (m_bus) {
            settleBus();
        }
        if (entries[3].revents != 0) {
            signalfd_siginfo info{};
            while (::read(m_signals, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
                m_pending.push_back(Event::terminate);
            }
        }
    }
}

} // namespace solvane::platform
