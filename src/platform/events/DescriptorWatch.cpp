// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/events/DescriptorWatch.h"

namespace solvane::platform {

void DescriptorWatch::stop() noexcept
{
    if (m_notifier != nullptr) {
        // Deleting it inside its own signal would pull the object out from under Qt.
        m_notifier->setEnabled(false);
        m_notifier->deleteLater();
        m_notifier = nullptr;
    }
    if (m_fd.get() >= 0) {
        // Nothing to do about a failed close(2): the descriptor is gone either way.
        [[maybe_unused]] const int error = m_fd.close();
    }
}

} // namespace solvane::platform
