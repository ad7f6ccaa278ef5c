// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "panel/PanelAppearance.h"
#include "panel/strip/StripRenderer.h"
#include "panel/tray/PanelIcon.h"
#include "panel/tray/PanelItem.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace solvane::panel {

/// The cells, in points, that square hosts are measured to use (xfce4-panel 16 to 24, XEmbed
/// trays 22, Plasma and GNOME 16 to 32); each is drawn at 1× and 2×.
inline constexpr std::array kSquareCells{16, 22, 24, 32};

/// The cell drawn for a host that draws only the largest pixmap, scaled to its own cell: the
/// largest xfce4-panel is measured to use, so that it only ever scales the image down. Every byte
/// of that one pixmap goes to the panel again at each change.
inline constexpr int kLargestOnlyCell = 24;

/// The image, label and tooltip of one moment of the day, with `remainingMinutes` left, ready for the
/// panel described by `appearance`; the texts in the installed translation and the user's locale.
[[nodiscard]] PanelIcon panelIcon(const StripRenderer& renderer, double fraction, std::int64_t percentage,
    std::int64_t remainingMinutes, bool showPercentage, const PanelAppearance& appearance);

/// Draws the item for one moment of the day, as panelIcon() does with a StripRenderer.
using IconDrawing = std::function<PanelIcon(double fraction, std::int64_t percentage, std::int64_t remainingMinutes,
    bool showPercentage, const PanelAppearance& appearance)>;

/// The application's status item: the panel item, redrawn for each new snapshot or preference.
class StatusItem {
public:
    /// An empty `draw` draws with a StripRenderer.
    explicit StatusItem(PanelItem& item, PanelAppearance appearance = {}, IconDrawing draw = {});

    /// The tooltip and accessibility label of a span other than the day, which name it: already in
    /// the user's language.
    struct SpanTexts {
        std::string tooltip;
        std::string accessibleLabel;
        /// What panels read again at every change, so without the time left where it can be; empty:
        /// the accessible label.
        std::string title;
    };

    /// Replaces the image, the accessibility label and the tooltip together. Does nothing while the
    /// panel has no item (no watcher and no tray). With `spanTexts`, those texts in place of the
    /// day's.
    void updateStatus(double fraction, std::int64_t percentage, std::int64_t remainingMinutes, bool showPercentage,
        const std::optional<SpanTexts>& spanTexts = std::nullopt);

    /// Takes effect with the next updateStatus: the caller redraws with the clock's latest values.
    void setAppearance(PanelAppearance appearance) { m_appearance = std::move(appearance); }
    [[nodiscard]] const PanelAppearance& appearance() const { return m_appearance; }

private:
    PanelItem& m_item;
    IconDrawing m_draw;
    PanelAppearance m_appearance;
};

} // namespace solvane::panel
