// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The time to lay out and draw one image of each form (the wide strip, a square cell), and the
// whole icon one redraw gives each kind of host, each beside its floor: a blank image of the same
// size, which is what any drawing costs at least. Run by hand:
//   bench_strip [-iterations N]   (QT_QPA_PLATFORM=offscreen without a display)

#include "panel/PanelHost.h"
#include "panel/StatusItem.h"
#include "panel/strip/StripRenderer.h"

#include <QTest>

using solvane::panel::StripRenderer;

// Each timed function runs once per row of its _data partner, and QBENCHMARK repeats its body
// until the measurement is long enough or the given iterations are done.
class BenchStrip : public QObject {
    Q_OBJECT

private slots:
    void image_data();
    void image();
    void icon_data();
    void icon();
    void svg_data();
    void svg();

private:
    // Built once with the test object, after the application object that Qt's fonts need and
    // outside every timed loop, so no row pays for its construction.
    StripRenderer m_renderer;
};

void BenchStrip::image_data()
{
    QTest::addColumn<bool>("showPercentage");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("cell"); // 0: the wide strip
    QTest::addColumn<bool>("floor");
    // The same seven forms are added twice, and the prefix keeps the names apart: "strip, 1x" is
    // measured against "floor: blank, strip, 1x".
    for (const bool floor : {false, true}) {
        const char* what = floor ? "floor: blank, " : "";
        QTest::addRow("%sstrip, 1x", what) << false << 1.0 << 0 << floor;
        QTest::addRow("%sstrip, 2x", what) << false << 2.0 << 0 << floor;
        QTest::addRow("%sstrip and percentage, 1x", what) << true << 1.0 << 0 << floor;
        QTest::addRow("%sstrip and percentage, 2x", what) << true << 2.0 << 0 << floor;
        QTest::addRow("%scell 22, bar, 1x", what) << false << 1.0 << 22 << floor;
        QTest::addRow("%scell 22, digits, 1x", what) << true << 1.0 << 22 << floor;
        QTest::addRow("%scell 22, digits, 2x", what) << true << 2.0 << 22 << floor;
    }
}

void BenchStrip::image()
{
    QFETCH(bool, showPercentage);
    QFETCH(double, scale);
    QFETCH(int, cell);
    QFETCH(bool, floor);
    const auto layout = [&](qint64 percentage) {
        const double fraction = double(percentage) / 100;
        return cell == 0 ? m_renderer.layout(fraction, percentage, showPercentage)
                         : m_renderer.squareLayout(cell, fraction, percentage, showPercentage);
    };
    // Laid out before the timed loop, so that a floor row pays for the blank image alone and not
    // for finding its size.
    const solvane::panel::StripLayout sized = layout(42);
    qint64 percentage = 0;
    // The percentage moves on each pass (1, 2, … 99, 0, 1), so no two passes in a row draw the
    // same value.
    QBENCHMARK {
        percentage = (percentage + 1) % 100;
        if (floor) {
            // The layout is in points and the image in pixels: 22 by 22 points at scale 2 make 44
            // by 44 pixels.
            QImage image(int(sized.width * scale), int(sized.height * scale), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QVERIFY(!image.isNull());
        } else {
            // The layout is made anew inside the loop, so the time covers laying out as well as
            // drawing.
            const QImage image = m_renderer.image(layout(percentage), scale);
            QVERIFY(!image.isNull());
        }
    }
}

void BenchStrip::icon_data()
{
    QTest::addColumn<QString>("host");
    QTest::newRow("waybar: one wide pixmap") << "waybar";
    QTest::newRow("xfce4-panel: seven cells") << "xfce4-panel";
    QTest::newRow("Plasma: seven cells and the SVG") << "kded5";
}

void BenchStrip::icon()
{
    QFETCH(QString, host);
    const solvane::panel::PanelAppearance appearance{
        .ink = {}, .shape = {}, .host = solvane::panel::hostTraitsOf(host.toStdString()), .deviceScale = 1};
    qint64 percentage = 0;
    // Only the percentage and its fraction change; the time left stays at 13 * 60 + 55 = 835
    // minutes.
    QBENCHMARK {
        percentage = (percentage + 1) % 100;
        const auto drawn = solvane::panel::panelIcon(
            m_renderer, double(percentage) / 100, percentage, 13 * 60 + 55, true, appearance);
        QVERIFY(!drawn.images.isEmpty());
    }
}

void BenchStrip::svg_data()
{
    QTest::addColumn<bool>("showPercentage");
    QTest::newRow("strip") << false;
    QTest::newRow("strip and percentage") << true;
}

void BenchStrip::svg()
{
    QFETCH(bool, showPercentage);
    qint64 percentage = 0;
    // Layout and SVG text are timed together; these rows have no floor beside them.
    QBENCHMARK {
        percentage = (percentage + 1) % 100;
        const QString document
            = m_renderer.svg(m_renderer.layout(double(percentage) / 100, percentage, showPercentage));
        QVERIFY(!document.isEmpty());
    }
}

QTEST_MAIN(BenchStrip)
#include "bench_strip.moc"
