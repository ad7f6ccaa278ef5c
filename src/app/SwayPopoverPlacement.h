// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/sway/SwayIpcClient.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

namespace solvane::app {

/// Puts the popover by the tray under sway, which places every new window itself (a fixed-size
/// one in the middle of the output) and tells a client nothing of where the panel item is: the
/// item's activation point is in the bar's own coordinates. Over sway's IPC it reads the focused
/// output and the area its bars leave free, and moves our window, once sway has mapped it, to the
/// corner of that area at the end of the bar that holds the tray (waybar's right-hand modules).
///
/// Each opening is one short conversation with a deadline; a new opening ends the last one. When
/// sway does not answer in time, the window stays where sway put it. Main thread only.
class SwayPopoverPlacement final : public QObject {
    Q_OBJECT

public:
    struct Options {
        /// sway's IPC socket ($SWAYSOCK).
        QString socketPath;
        /// The process whose window is moved: ours. sway knows a Wayland client by its pid.
        std::int64_t pid = 0;
        platform::sway::SwayIpcClient::Options ipc;
    };

    explicit SwayPopoverPlacement(Options options, QObject* parent = nullptr);

    /// For a window of `size` (logical pixels) that has just been shown.
    void placeOpening(QSize size);

signals:
    /// sway has taken the command that moves the window to `geometry` (layout coordinates).
    void placed(QRect geometry);

private:
    void moveTo(const QRect& geometry, const QString& criteria);
    void finish();

    Options m_options;
    QPointer<platform::sway::SwayIpcClient> m_client;
    std::optional<QRect> m_target;
    QSize m_size;
};

} // namespace solvane::app
