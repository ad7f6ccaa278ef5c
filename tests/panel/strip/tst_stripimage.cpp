// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The strip's pixels: every pixel of the strip checked against the area its rectangles cover, at
// whole and fractional device scales, and the percentage inside its box.

#include "panel/strip/StripRenderer.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

using solvane::panel::StripLayout;
using solvane::panel::StripRenderer;

namespace {
/// How much of the device pixel (column, row) `rect` covers, 0 … 1, at `scale` pixels per point.
double coverage(const QRectF& rect, int column, int row, double scale)
{
    // The grid is laid out in points: at scale 2 column 23 spans x 11.5 to 12, so layout
    // rectangles can be compared with it unscaled.
    const QRectF pixel(column / scale, row / scale, 1 / scale, 1 / scale);
    const QRectF overlap = rect.intersected(pixel);
    // The overlap is an area in square points; multiplying by scale² turns it into a share of one
    // device pixel. At scale 2 a pixel's full 0.5 × 0.5 gives 0.25 × 4 = 1. A rectangle that only
    // touches the pixel's edge has an overlap of zero width or height and counts as 0.
    return overlap.isEmpty() ? 0 : overlap.width() * overlap.height() * scale * scale;
}

/// The alpha source-over compositing gives: the track at 0.22, then the opaque fill over it.
double expectedAlpha(const StripLayout& layout, int column, int row, double scale)
{
    const double track = coverage(layout.track, column, row, scale) * StripLayout::kTrackOpacity;
    const double fill = coverage(layout.fill, column, row, scale);
    // Where the fill covers only part of the pixel, the track shows through the rest. With 0.6 of
    // fill over a fully covered track: 0.6 + 0.22 × 0.4 = 0.688, an alpha of about 175.4.
    return 255 * (fill + track * (1 - fill));
}

/// Device pixels that the percentage may reach: its box, and a point around it for antialiasing.
bool nearText(const StripLayout& layout, int column, int row, double scale)
{
    // Without a percentage this is false for every pixel, so the callers that skip text then check
    // the whole image.
    return layout.text
        && layout.text->box.adjusted(-1, -1, 1, 1)
               .intersects(QRectF(column / scale, row / scale, 1 / scale, 1 / scale));
}

/// The smallest rectangle of device pixels holding every visible pixel outside the strip.
QRect textInk(const QImage& image, const StripLayout& layout, double scale)
{
    // Starts as a null rectangle, which a union ignores, so the first inked pixel alone sets the
    // bounds. If nothing is inked the result stays empty, and textInsideItsBox tests for that
    // before using it.
    QRect ink;
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            // A pixel the track covers even partly is left out, so the bar's antialiased edges
            // cannot be taken for text.
            if (qAlpha(image.pixel(column, row)) > 0 && coverage(layout.track, column, row, scale) == 0) {
                ink |= QRect(column, row, 1, 1);
            }
        }
    }
    return ink;
}
} // namespace

// Qt Test runs each private slot as a test, once per row added by the slot of the same name with
// _data, or once if there is none. QFETCH reads a row's values by column name and type, so both
// must match the addColumn calls.
class TestStripImage : public QObject {
    Q_OBJECT

private slots:
    void stripPixels_data();
    void stripPixels();
    void partlyCoveredColumn_data();
    void partlyCoveredColumn();
    void doubleScaleIsTheSameGeometry_data();
    void doubleScaleIsTheSameGeometry();
    void textInsideItsBox_data();
    void textInsideItsBox();
    void equalWidthForEqualDigitCount_data();
    void equalWidthForEqualDigitCount();
    void localeDigits_data();
    void localeDigits();
    void inkColour();
    void refusedScales_data();
    void refusedScales();
    void squareDigitsClearOfTheBar_data();
    void squareDigitsClearOfTheBar();

private:
    // Built with the renderer's defaults and shared by all tests and rows. Tests that depend on
    // the locale's digits build their own renderer instead.
    StripRenderer m_renderer;
};

void TestStripImage::stripPixels_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<bool>("showPercentage");
    QTest::addColumn<double>("scale");

    // The scale 1.25 puts point coordinates between device pixels, which the whole scales do only
    // for the end of the fill. The fractions 0 and 1 are the empty and the full bar.
    for (const double scale : {1.0, 2.0, 1.25}) {
        for (const bool show : {false, true}) {
            for (const double fraction : {0.0, 0.3, 0.5, 1.0}) {
                QTest::addRow("%g at %gx%s", fraction, scale, show ? ", with percentage" : "")
                    << fraction << show << scale;
            }
        }
    }
}

void TestStripImage::stripPixels()
{
    QFETCH(double, fraction);
    QFETCH(bool, showPercentage);
    QFETCH(double, scale);

    const StripLayout layout = m_renderer.layout(fraction, 42, showPercentage);
    const QImage image = m_renderer.image(layout, scale);
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(image.devicePixelRatio(), scale);
    // The size is rounded up, so a fractional scale never cuts off the last part of a point: at
    // 1.25, 18 points are 22.5 pixels and give 23 rows, and a width of 44 gives 55 columns.
    QCOMPARE(image.size(), QSize(int(std::ceil(layout.width * scale)), int(std::ceil(18 * scale))));
    if (!showPercentage) {
        QCOMPARE(layout.width, 44.0);
    }

    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            // The shapes of the glyphs depend on the font, so no rectangle predicts these pixels;
            // textInsideItsBox checks them by their bounds.
            if (nearText(layout, column, row, scale)) {
                continue;
            }
            const double expected = expectedAlpha(layout, column, row, scale);
            const QRgb pixel = image.pixel(column, row);
            // Whole pixels of the track, the fill and the empty margin are exact; antialiased
            // edges are within the rasteriser's rounding.
            const bool whole = expected == 0 || expected == 255 || std::abs(expected - 0.22 * 255) < 1e-9;
            // A fully covered track pixel should be 56.1 and is stored as 56, so 0.6 allows for
            // rounding to a whole number but not for being one step further off.
            const double slack = whole ? 0.6 : 3;
            // The pixels are premultiplied, and black keeps all three colour channels at 0 at
            // whatever alpha, so they can be tested without converting the image.
            if (std::abs(qAlpha(pixel) - expected) > slack || qRed(pixel) != 0 || qGreen(pixel) != 0
                || qBlue(pixel) != 0) {
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is rgba(%3, %4, %5, %6), expected black at alpha %7")
                                     .arg(column)
                                     .arg(row)
                                     .arg(qRed(pixel))
                                     .arg(qGreen(pixel))
                                     .arg(qBlue(pixel))
                                     .arg(qAlpha(pixel))
                                     .arg(expected)));
            }
        }
    }
}

void TestStripImage::partlyCoveredColumn_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("covered");

    // 0.3 × 32 = 9.6 points of fill from x 2: it ends at 11.6.
    QTest::newRow("1x") << 1.0 << 11 << 0.6;
    // Column 23 spans 11.5 to 12 at this scale, and the fill reaches 0.1 of its 0.5 points: 0.2.
    // At 1x, column 11 spans 11 to 12 and is covered to 0.6.
    QTest::newRow("2x") << 2.0 << 23 << 0.2;
}

void TestStripImage::partlyCoveredColumn()
{
    QFETCH(double, scale);
    QFETCH(int, column);
    QFETCH(double, covered);

    const QImage image = m_renderer.image(m_renderer.layout(0.3, 30, true), scale);
    const int row = int(8 * scale);
    // The neighbours serve as references: the column to the right is track alone, 0.22 × 255 =
    // 56.1 stored as 56, and the one to the left is all fill. The partial column has to lie
    // strictly between them.
    const int track = qAlpha(image.pixel(column + 1, row));
    const int partial = qAlpha(image.pixel(column, row));
    QCOMPARE(qAlpha(image.pixel(column - 1, row)), 255);
    QCOMPARE(track, 56);
    QVERIFY2(partial > track && partial < 255, qPrintable(QString::number(partial)));
    // The expected alpha is about 175.4 at 1x (0.6 + 0.22 × 0.4) and 95.9 at 2x (0.2 + 0.22 ×
    // 0.8). Snapping the fill to whole pixels would miss both.
    QVERIFY(std::abs(partial - 255 * (covered + 0.22 * (1 - covered))) <= 3);
}

void TestStripImage::doubleScaleIsTheSameGeometry_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<bool>("showPercentage");
    QTest::newRow("0.3") << 0.3 << false;
    QTest::newRow("0.3, with percentage") << 0.3 << true;
    QTest::newRow("0.5, with percentage") << 0.5 << true;
}

void TestStripImage::doubleScaleIsTheSameGeometry()
{
    QFETCH(double, fraction);
    QFETCH(bool, showPercentage);

    const StripLayout layout = m_renderer.layout(fraction, 30, showPercentage);
    const QImage single = m_renderer.image(layout, 1);
    const QImage twice = m_renderer.image(layout, 2);
    // Each image rounds its width up on its own, so this also constrains the layout's width: 60.3
    // points would give 61 and 121 pixels, which are not double.
    QCOMPARE(twice.size(), single.size() * 2);
    QCOMPARE(twice.deviceIndependentSize(), single.deviceIndependentSize());

    // Each block of 2 × 2 device pixels averages to the pixel at 1× (the text is hinted per size).
    for (int row = 0; row < single.height(); ++row) {
        for (int column = 0; column < single.width(); ++column) {
            if (nearText(layout, column, row, 1)) {
                continue;
            }
            const int sum = qAlpha(twice.pixel(2 * column, 2 * row)) + qAlpha(twice.pixel(2 * column + 1, 2 * row))
                + qAlpha(twice.pixel(2 * column, 2 * row + 1)) + qAlpha(twice.pixel(2 * column + 1, 2 * row + 1));
            // For a fill ending at 11.6, the 2x columns 22 and 23 hold about 255 and 95.9, whose
            // mean of 175.4 is what column 11 has at 1x. The tolerance of 2 takes up the rounding
            // of the five stored alphas.
            QVERIFY2(std::abs(sum / 4.0 - qAlpha(single.pixel(column, row))) <= 2,
                qPrintable(QStringLiteral("(%1, %2)").arg(column).arg(row)));
        }
    }
    if (showPercentage) {
        const QRect inkSingle = textInk(single, layout, 1);
        const QRect inkTwice = textInk(twice, layout, 2);
        QVERIFY(std::abs(inkTwice.left() - 2 * inkSingle.left()) <= 2);
        // QRect's right and bottom are the last pixel inside, not the edge after it. Pixel 50 at
        // 1x becomes pixels 100 and 101 at 2x, hence 2 × 50 + 1; left and top need no such
        // addition.
        QVERIFY(std::abs(inkTwice.right() - (2 * inkSingle.right() + 1)) <= 2);
        QVERIFY(std::abs(inkTwice.top() - 2 * inkSingle.top()) <= 2);
        QVERIFY(std::abs(inkTwice.bottom() - (2 * inkSingle.bottom() + 1)) <= 2);
    }
}

void TestStripImage::textInsideItsBox_data()
{
    QTest::addColumn<qint64>("percentage");
    QTest::addColumn<double>("scale");
    for (const double scale : {1.0, 2.0}) {
        for (const qint64 percentage : {0, 7, 42, 88, 99}) {
            QTest::addRow("%lld%% at %gx", percentage, scale) << percentage << scale;
        }
    }
}

void TestStripImage::textInsideItsBox()
{
    QFETCH(qint64, percentage);
    QFETCH(double, scale);

    const StripLayout layout = m_renderer.layout(0, percentage, true);
    const QImage image = m_renderer.image(layout, scale);
    const QRectF box = layout.text->box;
    QCOMPARE(box.left(), 39.0);
    // Top and bottom adding up to 18 means the box is centred on y 9, the middle of the 18-point
    // strip, whatever height the font gives it.
    QCOMPARE(box.top() + box.bottom(), 18.0);

    // The glyphs' ink lies within the box, give or take a device pixel of antialiasing at the sides,
    // and starts in the first digit's cell.
    const QRect ink = textInk(image, layout, scale);
    QVERIFY(!ink.isEmpty());
    // Ink is found in device pixels while the box is in points, so it is divided by the scale
    // first. Only the sides get a pixel of tolerance below; above and below the box no ink is
    // accepted.
    const QRectF inkPoints(ink.left() / scale, ink.top() / scale, ink.width() / scale, ink.height() / scale);
    QVERIFY2(box.adjusted(-1 / scale, 0, 1 / scale, 0).contains(inkPoints),
        qPrintable(QStringLiteral("ink (%1, %2, %3, %4) outside box (%5, %6, %7, %8)")
                       .arg(inkPoints.x())
                       .arg(inkPoints.y())
                       .arg(inkPoints.width())
                       .arg(inkPoints.height())
                       .arg(box.x())
                       .arg(box.y())
                       .arg(box.width())
                       .arg(box.height())));
    QVERIFY(inkPoints.left() < 39 + m_renderer.metrics().digitCell());
    // Drawn at full opacity, not at the track's: unhinted stems at 1× cover most of a pixel.
    int strongest = 0;
    for (int row = ink.top(); row <= ink.bottom(); ++row) {
        for (int column = ink.left(); column <= ink.right(); ++column) {
            strongest = std::max(strongest, qAlpha(image.pixel(column, row)));
        }
    }
    // The track's opacity would give at most about 56, so 160 tells the two apart while leaving
    // room for stems that do not fill a whole pixel.
    QVERIFY2(strongest > 160, qPrintable(QString::number(strongest)));
}

void TestStripImage::equalWidthForEqualDigitCount_data()
{
    QTest::addColumn<int>("zeroDigit");
    QTest::newRow("ASCII digits") << int(u'0');
    QTest::newRow("Arabic-Indic digits") << int(u'\u0660');
    QTest::newRow("Persian digits") << int(u'\u06f0');
}

void TestStripImage::equalWidthForEqualDigitCount()
{
    QFETCH(int, zeroDigit);
    // With the desktop's font, whatever its digits look like, in the locale's digits.
    const StripRenderer renderer(StripRenderer::defaultFont(), static_cast<char16_t>(zeroDigit));
    const auto width
        = [&](qint64 percentage) { return renderer.image(renderer.layout(0.5, percentage, true), 2).width(); };
    for (qint64 percentage = 1; percentage <= 9; ++percentage) {
        // Every one-digit value is compared with 0 and every two-digit value with 10, so the item
        // does not change its width in the panel as the number counts up within a digit count.
        QCOMPARE(width(percentage), width(0));
    }
    for (qint64 percentage = 11; percentage <= 99; ++percentage) {
        QCOMPARE(width(percentage), width(10));
    }
    // Guards against a width that is constant only because it ignores the text: a second digit has
    // to widen the image.
    QVERIFY(width(10) > width(9));
}

void TestStripImage::localeDigits_data()
{
    equalWidthForEqualDigitCount_data();
}

// The digits measured and drawn are the locale's: each cell the widest of them, and the ink theirs.
void TestStripImage::localeDigits()
{
    QFETCH(int, zeroDigit);
    const auto zero = static_cast<char16_t>(zeroDigit);
    const StripRenderer renderer(StripRenderer::defaultFont(), zero);
    const QFontMetricsF font(renderer.font());
    double widest = 0;
    for (char16_t digit = 0; digit < 10; ++digit) {
        // The ten digits follow one another from the zero, so U+0660 + 4 is U+0664. The sum is
        // promoted to int and must be cast back to make a QChar.
        const double advance = font.horizontalAdvance(QChar(static_cast<char16_t>(zero + digit)));
        QCOMPARE(renderer.metrics().digitAdvances.at(digit), advance);
        widest = std::max(widest, advance);
    }
    QCOMPARE(renderer.metrics().digitCell(), widest);
    // Callers ask with the ASCII character: a digit is mapped to the locale's, while the percent
    // sign stays as it is.
    QCOMPARE(renderer.metrics().shown('4'), QChar(static_cast<char16_t>(zero + 4)));
    QCOMPARE(renderer.metrics().shown('%'), QChar(u'%'));

    // The same layout drawn in ASCII digits has other ink, unless the digits are ASCII.
    const StripRenderer ascii(StripRenderer::defaultFont(), u'0');
    // Both renderers draw this one layout, so a difference in the output can come only from the
    // characters drawn, not from a box sized for other digits. The comparisons must be true for
    // ASCII and false for the other two rows.
    const StripLayout layout = ascii.layout(0.5, 42, true);
    QCOMPARE(renderer.image(layout, 1) == ascii.image(layout, 1), zero == u'0');
    QCOMPARE(renderer.svg(layout, Qt::black) == ascii.svg(layout, Qt::black), zero == u'0');
}

void TestStripImage::inkColour()
{
    const QColor ink(255, 255, 255);
    const StripLayout layout = m_renderer.layout(0.5, 50, true);
    const QImage image = m_renderer.image(layout, 1, ink);
    // QImage::pixel returns premultiplied values as they are stored, so white at alpha 56 would
    // read as (56, 56, 56, 56). Converting to plain ARGB32 restores the 255 in each channel that
    // is compared below.
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);

    // At 0.5 the fill covers 16 of the 32 points from x 2 and ends at 18, so column 3 is inside it
    // and column 30 is past it, on bare track.
    QCOMPARE(plain.pixel(3, 8), qRgba(255, 255, 255, 255)); // fill
    QCOMPARE(plain.pixel(30, 8), qRgba(255, 255, 255, 56)); // track
    const QRect text = textInk(image, layout, 1);
    for (int row = text.top(); row <= text.bottom(); ++row) {
        for (int column = text.left(); column <= text.right(); ++column) {
            const QRgb pixel = plain.pixel(column, row);
            if (qAlpha(pixel) == 255) {
                QCOMPARE(pixel, qRgba(255, 255, 255, 255));
            }
        }
    }
}

void TestStripImage::refusedScales_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -1.0;
    // NaN compares false with everything, so a check written as "too small or too large" would let
    // it through; this row demands that it is refused too.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    QTest::newRow("beyond 16") << 16.5;
}

void TestStripImage::refusedScales()
{
    QFETCH(double, scale);
    // Has to be set before the call that warns. It also makes the warning part of the test, since
    // Qt Test fails a function whose expected message never came.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^strip image: device scale .* is not within \\(0, 16\\]"));
    QVERIFY(m_renderer.image(m_renderer.layout(0.5, 50, true), scale).isNull());
}

void TestStripImage::squareDigitsClearOfTheBar_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<double>("scale");
    QTest::addColumn<qint64>("percentage");
    QTest::addColumn<int>("bar"); // the bar's height in points, as it was before the digits made room

    // Every digit, the round ones (whose ink dips under the baseline) among them.
    const std::array<std::pair<int, int>, 4> cells{{{16, 3}, {22, 4}, {24, 5}, {32, 6}}};
    for (const auto& [cell, bar] : cells) {
        for (const double scale : {1.0, 2.0, 3.0}) {
            for (const qint64 percentage : {0, 38, 42, 57, 69, 10}) {
                QTest::addRow("%d at %gx, %lld%%", cell, scale, percentage) << cell << scale << percentage << bar;
            }
        }
    }
}

void TestStripImage::squareDigitsClearOfTheBar()
{
    QFETCH(int, cell);
    QFETCH(double, scale);
    QFETCH(qint64, percentage);
    QFETCH(int, bar);

    // Both parts below are copies of this layout with something removed, so their row numbers
    // belong to the same image geometry and can be subtracted.
    const StripLayout layout = m_renderer.squareLayout(cell, 0.5, percentage, true);
    // The digits and the bar drawn apart, so that neither hides the other where they would meet.
    StripLayout digitsAlone = layout;
    digitsAlone.track = QRectF();
    digitsAlone.fill = QRectF();
    StripLayout barAlone = layout;
    barAlone.text.reset();
    const auto inkedRows = [&](const StripLayout& part) {
        const QImage image = m_renderer.image(part, scale);
        std::vector<int> rows;
        for (int row = 0; row < image.height(); ++row) {
            for (int column = 0; column < image.width(); ++column) {
                // Any alpha above 0 counts, so a row the bar covers only in part is included. One
                // inked pixel settles a row, and the break keeps each row in the list once, in
                // ascending order.
                if (qAlpha(image.pixel(column, row)) > 0) {
                    rows.push_back(row);
                    break;
                }
            }
        }
        return rows;
    };
    const std::vector<int> digitRows = inkedRows(digitsAlone);
    const std::vector<int> barRows = inkedRows(barAlone);
    // An empty list has no front or back, so these checks must precede the gap's calculation.
    QVERIFY(!digitRows.empty());
    QVERIFY(!barRows.empty());

    // Whole device pixels free of any ink between the digits' lowest row and the bar's first.
    const int gap = barRows.front() - digitRows.back() - 1;
    QVERIFY2(
        gap >= static_cast<int>(scale), qPrintable(QStringLiteral("%1 px between the digits and the bar").arg(gap)));
    QCOMPARE(static_cast<int>(barRows.size()), static_cast<int>(bar * scale));
    // The count and the span must both equal the bar's height, 8 rows for a 4-point bar at 2x.
    // Together they show that the bar has no gap inside and no antialiased row spilling over its
    // edge.
    QCOMPARE(barRows.back() - barRows.front() + 1, static_cast<int>(bar * scale));
}

// Supplies a main with the Qt application object that fonts need. The moc output is included after
// it because the Q_OBJECT class is declared in this source file rather than in a header.
QTEST_MAIN(TestStripImage)
#include "tst_stripimage.moc"
