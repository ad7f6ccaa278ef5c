// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/ClockBridge.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>

#include <memory>

class QQmlComponent;
class QQmlEngine;
class QQuickWindow;

namespace solvane::ui {

/// The popover's view (`PopoverView` over the clock's bridge), made into a window of the caller's.
///
/// The view's reduce-motion flag is the scene's; the application's icon reaches the About screen
/// through an image provider on the engine. The view draws with the application's palette, set on
/// it outright and again whenever the application's palette changes: Qt Quick's controls would
/// otherwise keep the platform theme's colours and stay light in a dark popover. Main thread only.
/// The engine and the bridge must outlive the scene.
class PopoverScene final : public QObject {
    Q_OBJECT

public:
    PopoverScene(QQmlEngine& engine, ClockBridge& bridge, QObject* parent = nullptr);
    ~PopoverScene() override;
    PopoverScene(const PopoverScene&) = delete;
    PopoverScene& operator=(const PopoverScene&) = delete;
    PopoverScene(PopoverScene&&) = delete;
    PopoverScene& operator=(PopoverScene&&) = delete;

    /// Makes the view and puts it into `window`, sized to it, and makes the day's state the
    /// window's accessible description (see setAccessibleDescription: before the window is shown).
    /// Returns the QML errors, empty on success. Done once; later calls return at once.
    [[nodiscard]] QString load(QQuickWindow& window);

    /// The view, once loaded.
    [[nodiscard]] QQuickItem* view() const { return m_view; }

    void setReduceMotion(bool reduce);
    [[nodiscard]] bool reduceMotion() const noexcept { return m_reduceMotion; }

    /// Where the About screen finds the application's icon: the window icon the application set,
    /// or nothing when it set none.
    [[nodiscard]] static QUrl applicationIconSource();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyPalette();

    QQmlEngine& m_engine;
    ClockBridge& m_bridge;
    std::unique_ptr<QQmlComponent> m_component;
    QPointer<QQuickItem> m_view;
    bool m_reduceMotion = false;
};

} // namespace solvane::ui
