// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/events/DescriptorWatch.h"

#include <QObject>

#include <filesystem>

namespace solvane::platform {

/// Notices when the system time zone's files change: `localtime` and `timezone` in a directory
/// (/etc on a real system), created, replaced, renamed over, removed or rewritten.
///
/// The directory is watched rather than the files, since tools replace the `localtime` link by a new
/// one and a watch on the old link would never hear of it. Everything one read of the watch brings
/// makes one notification, so a delete-and-create or a rename over the link counts once.
class ZoneFileSource final : public QObject {
    Q_OBJECT

public:
    /// Silent (and not watching) when the directory cannot be watched.
    explicit ZoneFileSource(const std::filesystem::path& directory, QObject* parent = nullptr);
    ~ZoneFileSource() override;

    ZoneFileSource(const ZoneFileSource&) = delete;
    ZoneFileSource& operator=(const ZoneFileSource&) = delete;
    ZoneFileSource(ZoneFileSource&&) = delete;
    ZoneFileSource& operator=(ZoneFileSource&&) = delete;

signals:
    void zoneFilesChanged();

private:
    void onReadable();

    DescriptorWatch m_watch;
};

} // namespace solvane::platform
