#pragma once

#include "ui/ClockBridge.h"
#include "ui/PopoverScene.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QPropertyAnimation>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace solvane::app {

/// The popover's window: a frameless, always-on-top tool window of 300 × 282 that holds the popover's
/// view, opened next to the panel item and closed by a click elsewhere, by Escape (through the
/// view's close action) or by the application.
///
/// Not a Qt::Popup: popups are left out of the accessibility tree and, in Qt 6.4, neither grab the
/// pointer nor close by themselves. The window closes when it stops being the active window instead.
/// Opening and closing fade the window unless the opening said otherwise; didClose() follows the
/// end of the closing. Main thread only.
class PopoverHost final : public QObject {
    Q_OBJECT

public:
    struct Options {
        /// Milliseconds on a steady clock.
        std::function<std::int64_t()> steadyNow;
        /// Gap between the anchor and the window, in logical pixels.
        int gap = 4;
        /// Fade lengths, in milliseconds.
        int fadeIn = 120;
        int fadeOut = 100;
    };

    static constexpr QSize kSize{300, 282};
    /// How soon after a click elsewhere closed the popover a click on the panel item counts as the
    /// same click: the panel's click takes the activation from the popover before the item hears
    /// of it. In milliseconds.
    static constexpr std::int64_t kSameClick = 400;

    PopoverHost(ui::ClockBridge& bridge, Options options, QObject* parent = nullptr);
    ~PopoverHost() override;
    PopoverHost(const PopoverHost&) = delete;
    PopoverHost& operator=(const PopoverHost&) = delete;
    PopoverHost(PopoverHost&&) = delete;
    PopoverHost& operator=(PopoverHost&&) = delete;

    /// Makes the view; returns the QML errors, empty on success. Before the first show().
    [[nodiscard]] QString load();

    /// Places the window by `anchor` (screen coordinates), shows it, and asks for the keyboard with
    /// `activationToken` where the desktop hands one out. Fades in when `animated`; the closing
    /// that follows fades the same way. Does nothing while shown.
    void show(QPoint anchor, bool animated, const QString& activationToken);

    /// Closes the window the way it opened, ending in didClose(). Does nothing unless open.
    void performClose();

    /// From show() until didClose().
    [[nodiscard]] bool isShown() const noexcept { return m_state != State::closed; }
    /// Whether the last closing came from the window losing the activation less than kSameClick ago.
    [[nodiscard]] bool justClosedByAClickElsewhere() const;

    void setReduceMotion(bool reduce) { m_scene.setReduceMotion(reduce); }

    [[nodiscard]] QQuickWindow& window() noexcept { return m_window; }
    [[nodiscard]] ui::PopoverScene& scene() noexcept { return m_scene; }

signals:
    /// The window has finished closing, whatever closed it.
    void didClose();

private:
    enum class State { closed, open, closing };

    void onActiveChanged();
    void finishClosing();

    Options m_options;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    ui::PopoverScene m_scene;
    QPropertyAnimation m_fade;
    State m_state = State::closed;
    bool m_animated = true;
    /// The window has been the active one since it opened: only then does losing it close.
    bool m_wasActive = false;
    std::int64_t m_closedByClickElsewhereAt = -1;
};

} // namespace solvane::app
