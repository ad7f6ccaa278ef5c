// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QJsonDocument>
#include <QRect>

#include <optional>

namespace solvane::platform::sway {

/// The output that has the focused workspace, in sway's layout coordinates (logical pixels), and
/// the part of it that windows may take: the output less the exclusive zones of its bars.
struct SwayArea {
    QRect output;
    QRect usable;

    friend bool operator==(const SwayArea&, const SwayArea&) = default;
};

/// The area from the replies to get_outputs and get_workspaces; nothing when no workspace is
/// focused, its output is not listed, or a rectangle is missing or empty. The usable part is
/// kept inside the output.
[[nodiscard]] std::optional<SwayArea> focusedArea(const QJsonDocument& outputs, const QJsonDocument& workspaces);

} // namespace solvane::platform::sway
