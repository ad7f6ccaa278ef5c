// The strip's geometry in points, over fonts whose digits differ in width and fonts whose do not.

#include "panel/strip/StripLayout.h"
#include "support/Exactly.h"

#include <QTest>

#include <cmath>
#include <limits>

using solvane::panel::StripLayout;
using solvane::panel::StripMetrics;
using solvane::test::exactly;

Q_DECLARE_METATYPE(StripMetrics)

namespace {
/// A font with tabular digits 7.5 wide.
StripMetrics tabular()
{
    StripMetrics metrics;
    metrics.digitAdvances.fill(7.5);
    metrics.minusAdvance = 4.25;
    metrics.percentAdvance = 11.25;
    metrics.ascent = 12.1;
    metrics.descent = 3.05;
    return metrics;
}

/// A font with old-style proportional digits: a narrow one, a wide zero, the rest in between.
StripMetrics proportional()
{
    StripMetrics metrics = tabular();
    metrics.digitAdvances = {8.5, 3.75, 7, 7.25, 7.5, 6.5, 7, 6.25, 7.5, 7};
    return metrics;
}
} // namespace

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
};

void TestStripLayout::strip_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<bool>("showPercentage");
    QTest::addColumn<double>("stripWidth");
    QTest::addColumn<double>("fillWidth");

    QTest::newRow("empty") << 0.0 << false << 40.0 << 0.0;
    QTest::newRow("0.3") << 0.3 << false << 40.0 << 12.0;
    QTest::newRow("0.5") << 0.5 << false << 40.0 << 20.0;
    QTest::newRow("full") << 1.0 << false << 40.0 << 40.0;
    QTest::newRow("beside text, empty") << 0.0 << true << 32.0 << 0.0;
    QTest::newRow("beside text, 0.3 (not rounded)") << 0.3 << true << 32.0 << 0.3 * 32;
    QTest::newRow("beside text, 0.5") << 0.5 << true << 32.0 << 16.0;
    QTest::newRow("beside text, full") << 1.0 << true << 32.0 << 32.0;
    QTest::newRow("one second before midnight") << 0.999988425925926 << false << 40.0 << 0.999988425925926 * 40;
    QTest::newRow("below 0 is clamped") << -0.25 << false << 40.0 << 0.0;
    QTest::newRow("above 1 is clamped") << 1.5 << true << 32.0 << 32.0;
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
    QTest::newRow("two digits") << tabular() << qint64{42} << "42%" << 26.25 << 68.0;
    QTest::newRow("negative") << tabular() << qint64{-3} << "-3%" << 23.0 << 64.0;
    QTest::newRow("proportional, narrow digits") << proportional() << qint64{11} << "11%" << 28.25 << 70.0;
    QTest::newRow("proportional, wide digits") << proportional() << qint64{0} << "0%" << 19.75 << 61.0;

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
    QCOMPARE(layout.text->baseline, box.top() + metrics.ascent);
    QVERIFY(box.right() <= layout.width - 2);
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
    QCOMPARE(glyphs[0].x, 39 + (8.5 - 3.75) / 2);
    QCOMPARE(glyphs[1].character, '0');
    QCOMPARE(glyphs[1].x, 39 + 8.5);
    QCOMPARE(glyphs[2].character, '%');
    QCOMPARE(glyphs[2].x, 39 + 2 * 8.5);
    QCOMPARE(layout.text->box.right(), 39 + 2 * 8.5 + 11.25);
}

QTEST_APPLESS_MAIN(TestStripLayout)
#include "tst_striplayout.moc"
