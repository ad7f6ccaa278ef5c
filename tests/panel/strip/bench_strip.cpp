// The time to lay out and draw one strip image, and to write its SVG. Run by hand:
//   bench_strip [-iterations N]   (QT_QPA_PLATFORM=offscreen without a display)

#include "panel/strip/StripRenderer.h"

#include <QTest>

using solvane::panel::StripRenderer;

class BenchStrip : public QObject {
    Q_OBJECT

private slots:
    void image_data();
    void image();
    void svg_data();
    void svg();

private:
    StripRenderer m_renderer;
};

void BenchStrip::image_data()
{
    QTest::addColumn<bool>("showPercentage");
    QTest::addColumn<double>("scale");
    QTest::newRow("strip, 1x") << false << 1.0;
    QTest::newRow("strip, 2x") << false << 2.0;
    QTest::newRow("strip and percentage, 1x") << true << 1.0;
    QTest::newRow("strip and percentage, 2x") << true << 2.0;
}

void BenchStrip::image()
{
    QFETCH(bool, showPercentage);
    QFETCH(double, scale);
    qint64 percentage = 0;
    QBENCHMARK {
        percentage = (percentage + 1) % 100;
        const QImage image
            = m_renderer.image(m_renderer.layout(double(percentage) / 100, percentage, showPercentage), scale);
        QVERIFY(!image.isNull());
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
    QBENCHMARK {
        percentage = (percentage + 1) % 100;
        const QString document
            = m_renderer.svg(m_renderer.layout(double(percentage) / 100, percentage, showPercentage));
        QVERIFY(!document.isEmpty());
    }
}

QTEST_MAIN(BenchStrip)
#include "bench_strip.moc"
