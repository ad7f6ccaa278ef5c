// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "app/StripFontPreparation.h"

#include <mutex>
#include <optional>
#include <utility>

namespace solvane::app {

// Shared by the preparation and each drawing it hands out, so the renderer lives until the last of
// them is gone.
struct StripFontPreparation::Renderer {
    std::future<panel::StripRenderer> made;
    std::once_flag taking;
    std::optional<panel::StripRenderer> taken;

    const panel::StripRenderer& get()
    {
        // A future gives its result only once, so the first caller moves it into `taken` and later
        // ones read it there.
        std::call_once(taking, [this] { taken.emplace(made.get()); });
        return *taken;
    }
};

StripFontPreparation::StripFontPreparation(const QFont& font, char16_t zeroDigit)
    : m_renderer(std::make_shared<Renderer>())
{
    // The async policy forces a thread; a deferred task would run only at the first drawing.
    m_renderer->made
        = std::async(std::launch::async, [font, zeroDigit] { return panel::StripRenderer(font, zeroDigit); });
}

StripFontPreparation::~StripFontPreparation()
{
    // Here, before the application ends, even when a drawing still holds the renderer.
    if (m_renderer->made.valid()) {
        // After a drawing has taken the result the future is no longer valid, and waiting on it
        // would be undefined.
        m_renderer->made.wait();
    }
}

panel::IconDrawing StripFontPreparation::drawing() const
{
    return [renderer = m_renderer](double fraction, std::int64_t percentage, std::int64_t remainingMinutes,
               bool showPercentage, const panel::PanelAppearance& appearance) {
        return panel::panelIcon(renderer->get(), fraction, percentage, remainingMinutes, showPercentage, appearance);
    };
}

} // namespace solvane::app
