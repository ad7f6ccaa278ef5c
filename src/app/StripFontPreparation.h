// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "panel/StatusItem.h"
#include "panel/strip/StripRenderer.h"

#include <QFont>

#include <future>
#include <memory>

namespace solvane::app {

/// The strip's renderer, measured on a thread of its own while the main thread goes on with the
/// start: Qt's font database (every installed font listed) and the font's first face with its
/// metrics take a few milliseconds, all before the item can be registered, as the percentage is
/// drawn from the start. Qt's font database and fonts are safe across threads; the font itself is
/// chosen on the main thread, where the platform theme answers.
class StripFontPreparation {
public:
    /// Starts measuring `font` with the digits from `zeroDigit` on. Needs the application object,
    /// which must outlive this one.
    explicit StripFontPreparation(const QFont& font = panel::StripRenderer::defaultFont(),
        char16_t zeroDigit = panel::StripRenderer::defaultZeroDigit());
    /// Waits for the thread, which uses the application's font database.
    ~StripFontPreparation();
    StripFontPreparation(const StripFontPreparation&) = delete;
    StripFontPreparation& operator=(const StripFontPreparation&) = delete;
    StripFontPreparation(StripFontPreparation&&) = delete;
    StripFontPreparation& operator=(StripFontPreparation&&) = delete;

    /// The item's drawing as StatusItem's own (panelIcon), with the renderer that the thread made,
    /// taken at the first drawing: waits for the thread if it is not done yet.
    [[nodiscard]] panel::IconDrawing drawing() const;

private:
    struct Renderer;
    std::shared_ptr<Renderer> m_renderer;
};

} // namespace solvane::app
