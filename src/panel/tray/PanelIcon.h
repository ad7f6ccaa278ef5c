// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QString>

namespace solvane::panel {

/// What the panel item shows at one moment. Replaced as a whole: image, label and tooltip belong
/// together.
struct PanelIcon {
    /// The item's image in every size a host may pick, ARGB32, each with its device pixel ratio;
    /// no two of the same size in pixels.
    QList<QImage> images;
    /// The same image as an SVG that fills with `currentColor`, for hosts that recolour symbolic
    /// icons to the panel's foreground. Empty when there is none.
    QByteArray symbolicSvg;
    /// A short text that hosts which draw labels show beside the image ("42%"); empty for none.
    QString label;
    /// The widest text the label takes, so that such hosts can keep its room steady.
    QString labelGuide;
    /// What assistive technologies read for the item.
    QString accessibleLabel;
    /// The item's name where a host reads it again at every change (a status notifier item's
    /// Title): the accessible label without the time left, so that it changes with the percentage
    /// and not every minute; the tooltip carries the time left.
    QString title;
    QString tooltip;
};

} // namespace solvane::panel

// Queued signals, signal spies and data-driven tests carry it in a QVariant.
Q_DECLARE_METATYPE(solvane::panel::PanelIcon)
