// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

// The metatypes that only the tests need: the values of other layers' types, and of standard and
// Qt containers, that Qt Test's data rows and signal spies carry in a QVariant. Each must be
// declared before its first use in a translation unit, so a test includes this before it defines
// its rows. A test's own fixture types declare theirs beside their definition.

#include "app/PopoverPlacement.h"
#include "core/DayClock.h"
#include "core/LoginItemService.h"
#include "panel/PanelHost.h"
#include "panel/strip/PanelInk.h"
#include "panel/strip/StripMetrics.h"
#include "platform/bus/BusAddress.h"
#include "platform/bus/BusProbe.h"
#include "platform/x11/ScreenPixels.h"
#include "platform/x11/XSettingsProperty.h"

#include <QColor>
#include <QList>
#include <QMetaType>

#include <cstdint>
#include <optional>
#include <vector>

Q_DECLARE_METATYPE(solvane::core::DayClock::Screen)
Q_DECLARE_METATYPE(solvane::core::LoginItemStatus)
Q_DECLARE_METATYPE(solvane::core::LoginItemFailure::Kind)
Q_DECLARE_METATYPE(solvane::core::LoginSettingsPlace)

Q_DECLARE_METATYPE(solvane::platform::BusAnswer)
Q_DECLARE_METATYPE(std::vector<solvane::platform::BusEndpoint>)
Q_DECLARE_METATYPE(solvane::platform::x11::PixelFormat)
Q_DECLARE_METATYPE(solvane::platform::x11::XSettingsTable)

Q_DECLARE_METATYPE(solvane::panel::PanelShape)
Q_DECLARE_METATYPE(solvane::panel::ShapeSetting)
Q_DECLARE_METATYPE(solvane::platform::ColorScheme)
Q_DECLARE_METATYPE(solvane::panel::GlyphSetting)
Q_DECLARE_METATYPE(solvane::panel::InkEvidence)
Q_DECLARE_METATYPE(solvane::panel::InkReason)
Q_DECLARE_METATYPE(solvane::panel::StripMetrics)

Q_DECLARE_METATYPE(solvane::app::TrayDock)
Q_DECLARE_METATYPE(solvane::app::ScreenEdge)

Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<QColor>)
Q_DECLARE_METATYPE(std::vector<std::uint32_t>)
Q_DECLARE_METATYPE(QList<Qt::ApplicationState>)
