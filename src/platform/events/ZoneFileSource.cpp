// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/events/ZoneFileSource.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <sys/inotify.h>
#include <unistd.h>

namespace solvane::platform {
namespace {

constexpr std::uint32_t kEntryEvents = IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_CLOSE_WRITE;
// The directory itself went away: whatever it held, the zone may now be another. The watch ends
// with it (the kernel drops it and says IN_IGNORED).
constexpr std::uint32_t kDirectoryGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED;

bool isZoneFile(std::string_view name)
{
    return name == "localtime" || name == "timezone";
}

} // namespace

ZoneFileSource::ZoneFileSource(const std::filesystem::path& directory, QObject* parent)
    : QObject(parent), m_watch(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    if (m_watch.fd() < 0) {
        return;
    }
    // IN_ONLYDIR: a file of that name is not the directory meant.
    if (::inotify_add_watch(m_watch.fd(), directory.c_str(), kEntryEvents | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR)
        < 0) {
        m_watch.stop();
        return;
    }
    m_watch.start(this, [this] { onReadable(); });
}

ZoneFileSource::~ZoneFileSource() = default;

void ZoneFileSource::onReadable()
{
    alignas(inotify_event) std::array<char, 4096> buffer{};
    bool changed = false;
    bool watchEnded = false;
    for (;;) {
        const ssize_t length = ::read(m_watch.fd(), buffer.data(), buffer.size());
        if (length < 0 && errno == EINTR) {
            continue;
        }
        if (length <= 0) {
            // EAGAIN: all read. Anything else would only repeat.
            watchEnded = watchEnded || (length < 0 && errno != EAGAIN);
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
                watchEnded = true;
            } else if ((event.mask & IN_Q_OVERFLOW) != 0 || ((event.mask & kEntryEvents) != 0 && isZoneFile(entry))) {
                // An overflow: events were lost, and one of them may have been ours.
                changed = true;
            }
            at += sizeof event + event.len;
        }
    }
    if (watchEnded) {
        m_watch.stop();
    }
    if (changed) {
        emit zoneFilesChanged();
    }
}

} // namespace solvane::platform
