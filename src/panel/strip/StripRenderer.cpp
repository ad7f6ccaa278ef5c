// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "panel/strip/StripRenderer.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QtDebug>

#include <array>
#include <charconv>
#include <cmath>

namespace solvane::panel {

namespace {
// Draws a StripLayout as a raster image or as SVG text. Both outputs take their rectangles,
// baseline and glyph positions from the layout, pass each character through m_metrics.shown() and
// get the font from fontFor(), so they show the same strip. The font and the metrics measured from
// it are set at construction and only read afterwards.
constexpr int kFontPixels = 13;

/// The shortest text that reads back to the same double: the rectangles keep their exact geometry.
QString exact(double value)
{
    std::array<char, 32> buffer{};
    // Without a precision argument to_chars writes the shortest exact form, with a decimal point
    // whatever the locale. A double needs at most 24 characters, so the buffer cannot run out.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return QString::fromLatin1(buffer.data(), static_cast<qsizetype>(result.ptr - buffer.data()));
}

/// Glyph outlines to a thousandth of a point, far below what any scale can show.
QString coordinate(double value)
{
    // 3.14159 becomes 3141.59, then 3142, then 3.142. -0.0004 rounds to -0.0, which compares equal
    // to 0 and is replaced on the next line.
    const double rounded = std::round(value * 1000) / 1000;
    return exact(rounded == 0 ? 0.0 : rounded); // no "-0"
}

// Writes one point per element. Qt stores a cubic curve as a CurveToElement followed by two
// CurveToDataElements, so the latter add only a space and the three join into one command, as in
// "C1 2 3 4 5 6".
QString pathData(const QPainterPath& path)
{
    QString data;
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element element = path.elementAt(index);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            data += u'M';
            break;
        case QPainterPath::LineToElement:
            data += u'L';
            break;
        case QPainterPath::CurveToElement:
            data += u'C';
            break;
        case QPainterPath::CurveToDataElement:
            data += u' ';
            break;
        }
        data += coordinate(element.x) + u' ' + coordinate(element.y);
    }
    return data;
}

QString colourName(const QColor& colour)
{
    return colour.isValid() ? colour.name(QColor::HexRgb) : QStringLiteral("#000000");
}

// `extra` goes in unescaped straight after the fill attribute, so it must be empty or start with a
// space.
QString rectElement(const QString& id, const QRectF& rect, const QString& extra)
{
    return QStringLiteral(R"(<rect id="%1" class="ColorScheme-Text" x="%2" y="%3" width="%4" height="%5" )"
                          R"(fill="currentColor"%6/>)")
               .arg(id, exact(rect.x()), exact(rect.y()), exact(rect.width()), exact(rect.height()), extra)
        + u'\n';
}
} // namespace

StripRenderer::StripRenderer() : StripRenderer(defaultFont(), defaultZeroDigit())
{
}

char16_t StripRenderer::defaultZeroDigit()
{
    const QString zero = QLocale().zeroDigit();
    return zero.size() == 1 ? zero.front().unicode() : u'0';
}

// m_metrics is measured from m_font, so m_font must stay declared before it: members are
// initialised in declaration order.
StripRenderer::StripRenderer(const QFont& font, char16_t zeroDigit)
    : m_font(font), m_metrics(StripMetrics::of(m_font, zeroDigit))
{
}

QFont StripRenderer::defaultFont()
{
    QFont font(QGuiApplication::font().family());
    font.setPixelSize(kFontPixels);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    // Unhinted outlines scale with the device: the 1× and 2× pixmaps, and the SVG, show the same text.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont StripRenderer::fontFor(const StripText& text) const
{
    if (text.pixelSize == m_font.pixelSize()) {
        return m_font;
    }
    QFont font = m_font;
    font.setPixelSize(text.pixelSize);
    return font;
}

QImage StripRenderer::image(const StripLayout& layout, double scale, const QColor& ink) const
{
    // NaN needs the isfinite test: it compares false with both limits and would pass them.
    if (!std::isfinite(scale) || scale <= 0 || scale > kMaxScale) {
        qWarning("strip image: device scale %g is not within (0, %g]; no image drawn", scale, kMaxScale);
        return {};
    }
    // Rounded up to keep a partly covered last pixel: a height of 18 at scale 1.25 is 22.5, hence
    // 23 pixels.
    QImage image(static_cast<int>(std::ceil(layout.width * scale)), static_cast<int>(std::ceil(layout.height * scale)),
        QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, which then scales by it: the drawing below uses the layout's
    // points unchanged.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(Qt::NoPen);

    QColor track = ink;
    track.setAlphaF(ink.alphaF() * static_cast<float>(StripLayout::kTrackOpacity));
    painter.fillRect(layout.track, track);
    if (!layout.fill.isEmpty()) {
        painter.fillRect(layout.fill, ink);
    }
    if (layout.text) {
        painter.setFont(fontFor(*layout.text));
        // Text is drawn with the pen, which was switched off above.
        painter.setPen(ink);
        // Each glyph goes to the layout's own x, so the font's advances and kerning do not move
        // it.
        for (const StripGlyph& glyph : layout.text->glyphs) {
            painter.drawText(QPointF(glyph.x, layout.text->baseline), QString(m_metrics.shown(glyph.character)));
        }
    }
    return image;
}

QString StripRenderer::svg(const StripLayout& layout, const QColor& ink) const
{
    QString document = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>)") + u'\n';
    document += QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%2" viewBox="0 0 %1 %2">)")
                    .arg(exact(layout.width), exact(layout.height))
        + u'\n';
    document += QStringLiteral(R"(<style type="text/css" id="current-color-scheme">.ColorScheme-Text { color:%1; })"
                               R"(</style>)")
                    .arg(colourName(ink))
        + u'\n';
    // The opacity is an attribute of its own, so it stays when a host replaces the colour behind
    // currentColor.
    document += rectElement(QStringLiteral("track"), layout.track,
        QStringLiteral(R"( fill-opacity="%1")").arg(exact(StripLayout::kTrackOpacity)));
    if (!layout.fill.isEmpty()) {
        document += rectElement(QStringLiteral("fill"), layout.fill, {});
    }
    if (layout.text) {
        // Glyph outlines are drawn for the non-zero rule, which is also what SVG fills with by default.
        QPainterPath outlines;
        outlines.setFillRule(Qt::WindingFill);
        for (const StripGlyph& glyph : layout.text->glyphs) {
            outlines.addText(QPointF(glyph.x, layout.text->baseline), fontFor(*layout.text),
                QString(m_metrics.shown(glyph.character)));
        }
        document += QStringLiteral(R"(<path id="percentage" class="ColorScheme-Text" fill="currentColor" )"
                                   R"(fill-rule="nonzero" d="%1"/>)")
                        .arg(pathData(outlines))
            + u'\n';
    }
    document += QStringLiteral("</svg>\n");
    return document;
}

} // namespace solvane::panel
