// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/sway/SwayArea.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <array>

namespace solvane::platform::sway {

namespace {

/// A rectangle {x, y, width, height} of whole numbers in the range of int, not empty.
std::optional<QRect> rectOf(const QJsonValue& value)
{
    // A value that is no object gives an empty one here, so the first key looked up is already
    // missing and the result is nothing.
    const QJsonObject object = value.toObject();
    std::array<int, 4> parts{};
    std::size_t index = 0;
    for (const char* key : {"x", "y", "width", "height"}) {
        const QJsonValue part = object.value(QLatin1String(key));
        // The fallback of 0.5 is not a whole number, so a missing part can never pass for a
        // coordinate of 0.
        const double number = part.toDouble(0.5);
        // Whole numbers only, and small enough that a corner of the rectangle is an int too.
        if (!part.isDouble() || number != static_cast<double>(static_cast<qint64>(number)) || number < -(1 << 24)
            || number > (1 << 24)) {
            return std::nullopt;
        }
        parts.at(index++) = static_cast<int>(number);
    }
    const QRect rect(parts[0], parts[1], parts[2], parts[3]);
    // A width or height of zero or less counts as empty: with x 10 and width 0 the right edge is
    // 9, left of the left edge.
    return rect.isEmpty() ? std::nullopt : std::optional<QRect>(rect);
}

} // namespace

std::optional<SwayArea> focusedArea(const QJsonDocument& outputs, const QJsonDocument& workspaces)
{
    QJsonObject focused;
    for (const QJsonValue workspace : workspaces.array()) {
        if (workspace.toObject().value(QLatin1String("focused")).toBool()) {
            focused = workspace.toObject();
            break;
        }
    }
    // With no focused workspace the object is still empty, so the name is too, and the check below
    // answers nothing.
    const QString outputName = focused.value(QLatin1String("output")).toString();
    const std::optional<QRect> usable = rectOf(focused.value(QLatin1String("rect")));
    if (outputName.isEmpty() || !usable) {
        return std::nullopt;
    }
    for (const QJsonValue output : outputs.array()) {
        const QJsonObject object = output.toObject();
        if (object.value(QLatin1String("name")).toString() != outputName) {
            continue;
        }
        const std::optional<QRect> whole = rectOf(object.value(QLatin1String("rect")));
        // A workspace of 1920x1080 at y 30 on a 1920x1080 output at y 0 is cut to a height of
        // 1050. An unusable output rectangle yields an empty one, so the single test below covers
        // both cases, and `whole` is set once it has passed.
        const QRect inside = whole ? usable->intersected(*whole) : QRect();
        if (inside.isEmpty()) {
            return std::nullopt;
        }
        return SwayArea{*whole, inside};
    }
    return std::nullopt;
}

} // namespace solvane::platform::sway
