// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The strip's geometry in points, over fonts whose digits differ in width and fonts whose do not.

#include "panel/strip/StripLayout.h"
#include "support/Exactly.h"
#include "support/MetaTypes.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

using solvane::panel::StripLayout;
using solvane::panel::StripMetrics;
using solvane::test::exactly;

namespace {
/// A font with tabular digits 7.5 wide.
StripMetrics tabular()
{
    // Most of these sizes are fractional, so a stray rounding in the layout changes a result.
    StripMetrics metrics;
    metrics.digitAdvances.fill(7.5);
    metrics.minusAdvance = 4.25;
    metrics.percentAdvance = 11.25;
    metrics.ascent = 12.1;
    metrics.descent = 3.05;
    metrics.pixelSize = 13;
    metrics.digitHeight = 9.45;
    return metrics;
}

/// A font with old-style proportional digits: a narrow one, a wide zero, the rest in between.
StripMetrics proportional()
{
    StripMetrics metrics = tabular();
    // The index is the digit. Zero is the widest at 8.5 and so sets the cell, while one, at 3.75,
    // leaves the most room inside it.
    metrics.digitAdvances = {8.5, 3.75, 7, 7.25, 7.5, 6.5, 7, 6.25, 7.5, 7};
    return metrics;
}
} // namespace

// Feeds handmade metrics to compute(), square() and withHeight(), so the results can be worked out
// by hand and do not depend on the fonts installed. The first two build a layout from nothing;
// withHeight() derives one from an existing layout.
class TestStripLayout : public QObject {
    Q_OBJECT

private slots:
    void strip_data();
    void strip();
    void textBox_data();
    void textBox();
    void equalWidthForEqualDigitCount_data();
    void equalWidthForEqualDigitCount();
    void digitsCentredInCells();
    void shorterImage();
    void square_data();
    void square();
    void squareDigitsSteadyAcrossPercentages();
};

void TestStripLayout::strip_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<bool>("showPercentage");
    QTest::addColumn<double>("stripWidth");
    QTest::addColumn<double>("fillWidth");

    // Alone, the strip takes the 44-point image less 2 on each side. Beside text it narrows to 32.
    QTest::newRow("empty") << 0.0 << false << 40.0 << 0.0;
    QTest::newRow("0.3") << 0.3 << false << 40.0 << 12.0;
    QTest::newRow("0.5") << 0.5 << false << 40.0 << 20.0;
    QTest::newRow("full") << 1.0 << false << 40.0 << 40.0;
    QTest::newRow("beside text, empty") << 0.0 << true << 32.0 << 0.0;
    QTest::newRow("beside text, 0.3 (not rounded)") << 0.3 << true << 32.0 << 0.3 * 32;
    QTest::newRow("beside text, 0.5") << 0.5 << true << 32.0 << 16.0;
    QTest::newRow("beside text, full") << 1.0 << true << 32.0 << 32.0;
    // 86399 / 86400 of the day fills about 39.9995 points. Rounded to whole points, the bar would
    // look full a second early.
    QTest::newRow("one second before midnight") << 0.999988425925926 << false << 40.0 << 0.999988425925926 * 40;
    QTest::newRow("below 0 is clamped") << -0.25 << false << 40.0 << 0.0;
    QTest::newRow("above 1 is clamped") << 1.5 << true << 32.0 << 32.0;
    // NaN slips through an ordinary clamp because it compares false with both bounds, so its
    // result is fixed here: an empty bar, where infinity gives a full one.
    QTest::newRow("NaN is empty") << std::numeric_limits<double>::quiet_NaN() << false << 40.0 << 0.0;
    QTest::newRow("infinity is full") << std::numeric_limits<double>::infinity() << false << 40.0 << 40.0;
}

void TestStripLayout::strip()
{
    QFETCH(double, fraction);
    QFETCH(bool, showPercentage);
    QFETCH(double, stripWidth);
    QFETCH(double, fillWidth);

    const StripLayout layout = StripLayout::compute(fraction, 42, showPercentage, tabular());
    QCOMPARE(layout.height, 18.0);
    QCOMPARE(layout.track, QRectF(2, 6, stripWidth, 6));
    // QCOMPARE accepts a small relative error between bare doubles, so the fill's numbers are
    // wrapped in exactly().
    QCOMPARE(exactly(layout.fill.x()), exactly(2));
    QCOMPARE(exactly(layout.fill.y()), exactly(6));
    QCOMPARE(exactly(layout.fill.width()), exactly(fillWidth));
    QCOMPARE(exactly(layout.fill.height()), exactly(6));
    QCOMPARE(layout.text.has_value(), showPercentage);
    if (!showPercentage) {
        QCOMPARE(layout.width, 44.0);
    }
}

void TestStripLayout::textBox_data()
{
    QTest::addColumn<StripMetrics>("metrics");
    QTest::addColumn<qint64>("percentage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("textWidth");
    QTest::addColumn<double>("imageWidth");

    // 39 + ⌈text width⌉ + 2; the text's height is 15.15 in both fonts.
    QTest::newRow("one digit") << tabular() << qint64{7} << "7%" << 18.75 << 60.0;
    // Two cells of 7.5 and a '%' of 11.25 make 26.25, rounded up to 27, and 39 + 27 + 2 = 68. The
    // box keeps the unrounded width; only the image is rounded.
    QTest::newRow("two digits") << tabular() << qint64{42} << "42%" << 26.25 << 68.0;
    // The minus has its own advance and takes no digit cell: 4.25 + 7.5 + 11.25 = 23.
    QTest::newRow("negative") << tabular() << qint64{-3} << "-3%" << 23.0 << 64.0;
    // The two ones are 3.75 wide each but take cells of 8.5, so the text is 17 + 11.25 = 28.25
    // wide.
    QTest::newRow("proportional, narrow digits") << proportional() << qint64{11} << "11%" << 28.25 << 70.0;
    QTest::newRow("proportional, wide digits") << proportional() << qint64{0} << "0%" << 19.75 << 61.0;

    // Gives 7.5 + 10.5 = 18, a whole width, to show that rounding up adds nothing then.
    StripMetrics whole = tabular();
    whole.percentAdvance = 10.5;
    QTest::newRow("whole text width") << whole << qint64{5} << "5%" << 18.0 << 59.0;
}

void TestStripLayout::textBox()
{
    QFETCH(StripMetrics, metrics);
    QFETCH(qint64, percentage);
    QFETCH(QString, text);
    QFETCH(double, textWidth);
    QFETCH(double, imageWidth);

    const StripLayout layout = StripLayout::compute(0.5, percentage, true, metrics);
    QVERIFY(layout.text);
    QCOMPARE(QString::fromStdString(layout.text->text), text);
    QCOMPARE(layout.width, imageWidth);

    const QRectF box = layout.text->box;
    QCOMPARE(box.x(), 39.0);
    QCOMPARE(box.width(), textWidth);
    QCOMPARE(box.height(), metrics.ascent + metrics.descent);
    // Centred: as far from the top as from the bottom, not rounded to whole points.
    QCOMPARE(box.top(), (18 - box.height()) / 2);
    QCOMPARE(box.top() + box.bottom(), 18.0);
    // With these metrics the box starts at (18 − 15.15) / 2 = 1.425 and the baseline lies at 1.425
    // + 12.1 = 13.525.
    QCOMPARE(layout.text->baseline, box.top() + metrics.ascent);
    QVERIFY(box.right() <= layout.width - 2);
    // One glyph for each character, the sign and the '%' included.
    QCOMPARE(qsizetype(layout.text->glyphs.size()), text.size());
}

void TestStripLayout::equalWidthForEqualDigitCount_data()
{
    QTest::addColumn<StripMetrics>("metrics");
    QTest::newRow("tabular digits") << tabular();
    QTest::newRow("proportional digits") << proportional();
}

void TestStripLayout::equalWidthForEqualDigitCount()
{
    QFETCH(StripMetrics, metrics);

    // Looks at the text box, not the image, whose rounding up could hide a small difference.
    const auto width
        = [&](qint64 percentage) { return StripLayout::compute(0.5, percentage, true, metrics).text->box.width(); };
    for (qint64 percentage = 1; percentage <= 9; ++percentage) {
        QCOMPARE(width(percentage), width(0));
    }
    for (qint64 percentage = 11; percentage <= 99; ++percentage) {
        QCOMPARE(width(percentage), width(10));
    }
    QVERIFY(width(10) > width(9));
}

void TestStripLayout::digitsCentredInCells()
{
    const StripMetrics metrics = proportional();
    const StripLayout layout = StripLayout::compute(0.5, 10, true, metrics);
    const auto& glyphs = layout.text->glyphs;
    QCOMPARE(glyphs.size(), std::size_t{3});

    // Cells of the widest digit, 8.5: the narrow '1' sits in the middle of the first, the widest
    // digit fills the second, the '%' follows the cells.
    QCOMPARE(glyphs[0].character, '1');
    // The slack in the cell is halved: (8.5 − 3.75) / 2 = 2.375, so the '1' starts at 41.375.
    QCOMPARE(glyphs[0].x, 39 + (8.5 - 3.75) / 2);
    QCOMPARE(glyphs[1].character, '0');
    QCOMPARE(glyphs[1].x, 39 + 8.5);
    QCOMPARE(glyphs[2].character, '%');
    // The '%' is placed after whole cells, not after the ink of the last digit, so it stays put
    // when a digit changes.
    QCOMPARE(glyphs[2].x, 39 + 2 * 8.5);
    QCOMPARE(layout.text->box.right(), 39 + 2 * 8.5 + 11.25);
}

void TestStripLayout::shorterImage()
{
    const StripLayout tall = StripLayout::compute(0.3, 42, true, tabular());
    // Returns a new layout and leaves `tall` as it was, which the comparisons below rely on.
    const StripLayout short16 = tall.withHeight(16);
    QCOMPARE(short16.height, 16.0);
    QCOMPARE(short16.width, tall.width);
    // Still 6 from each side's edge less one: centred, on whole points.
    QCOMPARE(short16.track, QRectF(2, 5, 32, 6));
    QCOMPARE(short16.fill, QRectF(2, 5, 0.3 * 32, 6));
    QCOMPARE(short16.text->box.top() + short16.text->box.bottom(), 16.0);
    // Two points less height move the contents up by half of that, so text and bar keep their
    // places relative to each other.
    QCOMPARE(short16.text->baseline, tall.text->baseline - 1);
    QCOMPARE(short16.text->box.x(), 39.0);
}

void TestStripLayout::square_data()
{
    QTest::addColumn<StripMetrics>("metrics");
    QTest::addColumn<int>("cell");
    QTest::addColumn<bool>("digits");
    QTest::addColumn<int>("minimumBar"); // the bar's least height in points
    QTest::addColumn<double>("minimumDigits"); // the digits' least ink height; 0 where none

    for (const int cell : {16, 22, 24, 32}) {
        // Integer division rounds down: a cell of 22 asks for 66 / 16 = 4 points of bar beside
        // digits, and for 22 / 4 = 5 alone. The floor of 3 keeps the demand from shrinking further
        // in small cells.
        const int bar = cell * 3 / 16;
        const double digits = cell >= 22 ? 8 : 7; // from 22 on, 8 points; 16 trades a point for width
        QTest::addRow("%d, bar alone", cell) << tabular() << cell << false << std::max(3, cell / 4) << 0.0;
        QTest::addRow("%d, digits", cell) << tabular() << cell << true << std::max(3, bar) << digits;
        QTest::addRow("%d, proportional digits", cell) << proportional() << cell << true << std::max(3, bar) << digits;
    }
    QTest::newRow("a tiny cell is taken as 8") << tabular() << 4 << false << 3 << 0.0;
}

void TestStripLayout::square()
{
    QFETCH(StripMetrics, metrics);
    QFETCH(int, cell);
    QFETCH(bool, digits);
    QFETCH(int, minimumBar);
    QFETCH(double, minimumDigits);

    const StripLayout layout = StripLayout::square(cell, 0.42, 42, digits, metrics);
    // Mirrors the lower limit of 8, so the row with cell 4 expects an image of 8 by 8.
    const double side = std::max(cell, 8);
    QCOMPARE(layout.width, side);
    QCOMPARE(layout.height, side);
    const QRectF bounds(0, 0, side, side);
    // Across the cell with a margin, its edges on whole points: crisp at 1× and 2×.
    const QRectF track = layout.track;
    QVERIFY(bounds.contains(track));
    // Allows a margin of a sixteenth of the side, or 1 point if that is more. For 22 that is 1.375
    // a side, so the track must be at least 19.25 wide, in effect 20 given its whole edges.
    QVERIFY2(track.width() >= side - 2 * std::max(1.0, side / 16), qPrintable(QString::number(track.width())));
    QVERIFY2(track.height() >= minimumBar, qPrintable(QString::number(track.height())));
    for (const double edge : {track.left(), track.top(), track.right(), track.bottom()}) {
        QCOMPARE(edge, std::round(edge));
    }
    QCOMPARE(layout.fill.topLeft(), track.topLeft());
    QCOMPARE(layout.fill.height(), track.height());
    // Only the track is held to whole points. The fill's right edge may fall between them, so
    // small steps stay visible.
    QCOMPARE(layout.fill.width(), 0.42 * track.width());

    QCOMPARE(layout.text.has_value(), digits);
    // On whole points the bar cannot always be centred exactly: 5 points in a cell of 22 leave 17,
    // split as 8 and 9, so the test allows a difference of 1.
    if (!digits) {
        // Alone, the bar sits in the middle.
        QVERIFY(std::abs(track.top() - (side - track.bottom())) <= 1);
        // There is no text in this case, and the checks below dereference it.
        return;
    }
    const solvane::panel::StripText& text = *layout.text;
    // Unlike the wide strip, the cell leaves out the '%'.
    QCOMPARE(QString::fromStdString(text.text), QStringLiteral("42"));
    // The layout picks its own font size for the cell, so the metrics are scaled to that size
    // before they are used to judge it.
    const StripMetrics sized = metrics.scaledTo(text.pixelSize);
    // Measured from the digits' own height, not the font's ascent, whose empty space above the
    // digits may reach past the cell.
    const double inkTop = text.baseline - sized.digitHeight;
    QVERIFY2(sized.digitHeight >= minimumDigits, qPrintable(QString::number(sized.digitHeight)));
    // Inside the cell, above the bar, and two digits wide at most.
    QVERIFY(inkTop >= 0);
    QVERIFY(text.baseline < track.top());
    QVERIFY(text.box.left() >= 0);
    QVERIFY(text.box.right() <= side);
    // The 1e-9 absorbs floating-point error from adding up cells.
    QVERIFY(text.box.width() <= 2 * sized.digitCell() + 1e-9);
}

void TestStripLayout::squareDigitsSteadyAcrossPercentages()
{
    // The same size from 0 to 99: the text neither grows at 9 % nor jumps at 10 %.
    const StripLayout nine = StripLayout::square(22, 0.09, 9, true, proportional());
    const StripLayout ten = StripLayout::square(22, 0.1, 10, true, proportional());
    // The size must be chosen for two digits even when one is shown; fitted to its own width, the
    // 9 could come out larger.
    QCOMPARE(nine.text->pixelSize, ten.text->pixelSize);
    QCOMPARE(nine.text->baseline, ten.text->baseline);
    QCOMPARE(nine.track, ten.track);
    // One digit stands in the middle of the cell.
    QCOMPARE(nine.text->box.center().x(), 11.0);
}

// Runs without an application object, which is enough for arithmetic on given metrics. A test here
// that loaded a real font would need QTEST_MAIN.
QTEST_APPLESS_MAIN(TestStripLayout)
#include "tst_striplayout.moc"
