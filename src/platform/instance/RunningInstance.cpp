// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/instance/RunningInstance.h"

#include "platform/instance/ActivationLine.h"
#include "platform/posix/Descriptor.h"
#include "platform/posix/PrivateFolder.h"
#include "platform/sdbus/SdBus.h"
#include "platform/socket/UnixSocket.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

namespace solvane::platform {
namespace {

using Clock = std::chrono::steady_clock;

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

/// As SingleInstance names the object: dots become slashes, '-' becomes '_'.
std::string objectPathOf(std::string_view appId)
{
    std::string path = "/";
    for (const char c : appId) {
        path += c == '.' ? '/' : c == '-' ? '_' : c;
    }
    return path;
}

enum class BusOutcome {
    activated,
    /// The daemon answered: whatever else came (no owner, an error, no reply), the bus decides.
    refused,
    /// No session bus, or its daemon did not welcome us in time.
    noBus,
};

struct PendingActivation {
    bool answered = false;
    bool acknowledged = false;
};

int onActivateReply(sd_bus_message* reply, void* userdata, sd_bus_error* /*error*/)
{
    auto* pending = static_cast<PendingActivation*>(userdata);
    const sdbus::Library* functions = sdbus::library();
    pending->answered = true;
    pending->acknowledged = functions != nullptr && functions->message_is_method_error(reply, nullptr) == 0;
    return 0;
}

/// Appends {"activation-token": <s>, "desktop-startup-id": <s>}, each only when set.
bool appendPlatformData(const sdbus::Library& f, sd_bus_message* message, const LaunchEnvironment& environment)
{
    if (f.message_open_container(message, 'a', "{sv}") < 0) {
        return false;
    }
    for (const auto& [key, value] : {std::pair{"activation-token", &environment.activationToken},
             std::pair{"desktop-startup-id", &environment.startupId}}) {
        if (value->empty()) {
            continue;
        }
        if (f.message_append(message, "{sv}", key, "s", value->c_str()) < 0) {
            return false;
        }
    }
    return f.message_close_container(message) >= 0;
}

BusOutcome activateOnBus(std::string_view appId, const LaunchEnvironment& environment, HandOverTimeouts timeouts)
{
    const auto bus = sdbus::Connection::open(sdbus::Connection::Bus::session);
    if (!bus) {
        return BusOutcome::noBus;
    }
    const sdbus::Library& f = bus->functions();
    sd_bus_message* made = nullptr;
    const std::string name(appId);
    if (f.message_new_method_call(
            bus->get(), &made, name.c_str(), objectPathOf(appId).c_str(), "org.freedesktop.Application", "Activate")
        < 0) {
        return BusOutcome::noBus;
    }
    const sdbus::Message call(f, made);
    // A service file for the name would otherwise have the daemon start an instance for the call.
    if (f.message_set_auto_start(call.get(), 0) < 0 || !appendPlatformData(f, call.get(), environment)) {
        return BusOutcome::noBus;
    }
    PendingActivation pending;
    sdbus::Slot slot;
    const auto replyMicroseconds = std::chrono::duration_cast<std::chrono::microseconds>(timeouts.reply).count();
    if (f.call_async(bus->get(), slot.receive(f), call.get(), onActivateReply, &pending,
            static_cast<std::uint64_t>(replyMicroseconds))
        < 0) {
        return BusOutcome::noBus;
    }
    const auto start = Clock::now();
    // The welcome first, so that a daemon that never answers costs the greeting's time only.
    if (!bus->waitUntil([&] { return pending.answered || bus->isReady(); }, start + timeouts.greeting)) {
        return pending.answered || bus->isReady() ? BusOutcome::refused : BusOutcome::noBus;
    }
    // sd-bus's own time-out ends the call with an error reply; the deadline only backs it up.
    bus->waitUntil([&] { return pending.answered; }, start + timeouts.greeting + timeouts.reply);
    return pending.acknowledged ? BusOutcome::activated : BusOutcome::refused;
}

bool activateOverSocket(std::string_view appId, const LaunchEnvironment& environment, HandOverTimeouts timeouts)
{
    const uid_t self = ::geteuid();
    const privatefolder::RuntimeFolder folder
        = privatefolder::runtimeFolder(environment.runtimeDir, environment.tempDir, self);
    // The fallback folder is made by the first instance: where it is missing or not private,
    // nobody listens, or nobody to be trusted.
    if (folder.path.empty() || (folder.fallback && privatefolder::problemOf(folder.path, self))) {
        return false;
    }
    const std::string base = folder.path + '/' + std::string(appId);
    const Descriptor lock(::open((base + ".lock").c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW));
    if (lock.get() < 0) {
        return false;
    }
    // A lock nobody holds: no instance runs, and whatever socket is there was left behind.
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) {
        return false;
    }
    return activation::handOver(base + ".socket", environment.token(), timeouts.reply);
}

} // namespace

LaunchEnvironment LaunchEnvironment::fromProcess()
{
    std::string temp = variable("TMPDIR");
    return {
        .activationToken = variable("XDG_ACTIVATION_TOKEN"),
        .startupId = variable("DESKTOP_STARTUP_ID"),
        .runtimeDir = variable("XDG_RUNTIME_DIR"),
        .tempDir = temp.empty() ? std::string("/tmp") : std::move(temp),
    };
}

bool activateRunningInstance(std::string_view appId, const LaunchEnvironment& environment, HandOverTimeouts timeouts)
{
    switch (activateOnBus(appId, environment, timeouts)) {
    case BusOutcome::activated:
        return true;
    case BusOutcome::refused:
        return false;
    case BusOutcome::noBus:
        break;
    }
    return activateOverSocket(appId, environment, timeouts);
}

} // namespace solvane::platform
