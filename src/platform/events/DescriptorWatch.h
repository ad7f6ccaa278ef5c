// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/posix/Descriptor.h"

#include <QObject>
#include <QSocketNotifier>

#include <utility>

namespace solvane::platform {

/// A descriptor of ours that the event loop watches for reading. It owns the descriptor from the
/// start, watched or not; stopping ends the watch and closes it.
class DescriptorWatch final {
public:
    /// Takes `fd`; a negative one is no descriptor.
    explicit DescriptorWatch(int fd) noexcept : m_fd(fd) { }
    DescriptorWatch(const DescriptorWatch&) = delete;
    DescriptorWatch& operator=(const DescriptorWatch&) = delete;
    DescriptorWatch(DescriptorWatch&&) = delete;
    DescriptorWatch& operator=(DescriptorWatch&&) = delete;
    ~DescriptorWatch() { stop(); }

    [[nodiscard]] int fd() const noexcept { return m_fd.get(); }

    /// Calls `onReadable` on `context`'s thread whenever the descriptor can be read, until stopped.
    /// The notifier is `context`'s child, so it never outlives what it calls.
    template <typename Slot> void start(QObject* context, Slot onReadable)
    {
        m_notifier = new QSocketNotifier(m_fd.get(), QSocketNotifier::Read, context);
        QObject::connect(m_notifier, &QSocketNotifier::activated, context, std::move(onReadable));
    }

    /// Ends the watch and closes the descriptor. Safe inside the notifier's own signal, and again.
    void stop() noexcept;

private:
    Descriptor m_fd;
    QSocketNotifier* m_notifier = nullptr; // a child of the context; null when not watching
};

} // namespace solvane::platform
