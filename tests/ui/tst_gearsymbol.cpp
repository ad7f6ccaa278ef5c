// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The settings gear as the window's grab has it, at the device pixel ratio the run is given
// (QT_SCALE_FACTOR): its outline at points of known ink, the same pixels as the outline painted
// straight at that ratio (sharp, not a 1x texture scaled up), and a new painting whenever its
// colour or size changes.

#include "ui/GearItem.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

Q_IMPORT_QML_PLUGIN(SolvanePlugin)

using solvane::ui::GearItem;

namespace {
const QColor kWindow(0xf0, 0xf0, 0xf0);
const QColor kInk(0x20, 0x40, 0xc0);
// Where the gear's box starts in the window, in points: a whole pixel at any ratio.
constexpr int kMargin = 3;

/// A window holding one GearSymbol as the module makes it, sized by its own implicit size.
struct GearWindow {
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> gear;

    explicit GearWindow(qreal size)
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData("import Solvane\nGearSymbol {}\n", QUrl());
        gear.reset(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{QStringLiteral("size"), size}, {QStringLiteral("color"), kInk}})));
        if (gear == nullptr) {
            qWarning("%s", qPrintable(component.errorString()));
            return;
        }
        window.setColor(kWindow);
        gear->setParentItem(window.contentItem());
        gear->setPosition(QPointF(kMargin, kMargin));
        window.resize(80, 80);
    }

    GearWindow(const GearWindow&) = delete;
    GearWindow& operator=(const GearWindow&) = delete;
    GearWindow(GearWindow&&) = delete;
    GearWindow& operator=(GearWindow&&) = delete;

    bool show()
    {
        window.show();
        return gear != nullptr && QTest::qWaitForWindowExposed(&window);
    }

    [[nodiscard]] qreal ratio() const { return window.devicePixelRatio(); }

    /// The gear's box in the grab's pixels.
    [[nodiscard]] QRect box() const
    {
        const qreal r = ratio();
        return QRectF(gear->position() * r, gear->size() * r).toAlignedRect();
    }

    /// How far the pixel under a point is from the window's colour towards `ink`, 0 to 1; none
    /// when the pixel is off the line between the two (another colour). The point is in shares of
    /// the gear's outer radius from its centre, at `turns` of a full turn clockwise from the top.
    [[nodiscard]] std::optional<double> inkAt(
        const QImage& image, double radius, double turns, const QColor& ink = kInk) const
    {
        const QRectF b = box();
        const double outer = std::min(b.width(), b.height()) / 2;
        const double a = 2 * std::numbers::pi * turns;
        const QPointF p = b.center() + radius * outer * QPointF(std::sin(a), -std::cos(a));
        const QColor c = image.pixelColor(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
        const std::array<double, 3> towards{double(ink.red() - kWindow.red()), double(ink.green() - kWindow.green()),
            double(ink.blue() - kWindow.blue())};
        const std::array<double, 3> off{
            double(c.red() - kWindow.red()), double(c.green() - kWindow.green()), double(c.blue() - kWindow.blue())};
        double dot = 0;
        double span = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            dot += off.at(i) * towards.at(i);
            span += towards.at(i) * towards.at(i);
        }
        const double share = dot / span;
        for (std::size_t i = 0; i < 3; ++i) {
            if (std::abs(off.at(i) - share * towards.at(i)) > 12) {
                return std::nullopt;
            }
        }
        return share;
    }
};

// One tooth and the gap after it, in turns.
constexpr double kTooth = 1.0 / 8;
} // namespace

class TestGearSymbol : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void outline_data();
    void outline();
    void matchesThePaintingAtTheRatio_data();
    void matchesThePaintingAtTheRatio();
    void repaints_data();
    void repaints();
};

void TestGearSymbol::initTestCase()
{
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    GearWindow probe(14);
    QVERIFY(probe.show());
    QCOMPARE(probe.ratio(), factor.isEmpty() ? 1.0 : factor.toDouble());
}

void TestGearSymbol::outline_data()
{
    QTest::addColumn<qreal>("size");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("turns");
    QTest::addColumn<bool>("inked");

    // The popover's size and a large one; the points keep a pixel or more from every edge.
    for (const qreal size : {14.0, 40.0}) {
        QTest::addRow("%g the hole's centre", size) << size << 0.0 << 0.0 << false;
        QTest::addRow("%g the body under a tooth", size) << size << 0.55 << 0.0 << true;
        QTest::addRow("%g the body between teeth", size) << size << 0.52 << kTooth / 2 << true;
        QTest::addRow("%g between two teeth by the rim", size) << size << 0.92 << kTooth * 2.5 << false;
        QTest::addRow("%g a tooth's tip at the top", size) << size << 0.88 << 0.0 << true;
        QTest::addRow("%g a tooth's tip on the right", size) << size << 0.88 << kTooth * 2 << true;
        QTest::addRow("%g the box's corner", size) << size << 1.35 << kTooth * 3 << false;
    }
    QTest::newRow("40 inside the hole") << 40.0 << 0.22 << kTooth / 3 << false;
    QTest::newRow("40 between two teeth, by the body") << 40.0 << 0.8 << kTooth * 6.5 << false;
}

void TestGearSymbol::outline()
{
    QFETCH(qreal, size);
    QFETCH(double, radius);
    QFETCH(double, turns);
    QFETCH(bool, inked);

    GearWindow gear(size);
    QVERIFY(gear.show());
    // A symbol glyph's ink is about 0.9 of its font size across.
    QCOMPARE(gear.gear->width(), std::round(size * 0.9));
    QCOMPARE(gear.gear->height(), gear.gear->width());
    const std::optional<double> ink = gear.inkAt(gear.window.grabWindow(), radius, turns);
    QVERIFY2(ink.has_value(), "neither the window's colour nor the gear's");
    QVERIFY2(inked ? *ink > 0.8 : *ink < 0.2, qPrintable(QStringLiteral("ink %1").arg(*ink)));
}

void TestGearSymbol::matchesThePaintingAtTheRatio_data()
{
    QTest::addColumn<qreal>("size");

    QTest::newRow("14") << 14.0;
    QTest::newRow("23") << 23.0;
}

// The grab's pixels are the outline painted antialiased straight at the window's ratio: a texture
// at one pixel a point, scaled up, or one without antialiasing would differ at every edge.
void TestGearSymbol::matchesThePaintingAtTheRatio()
{
    QFETCH(qreal, size);

    GearWindow gear(size);
    QVERIFY(gear.show());
    const QRect box = gear.box();
    const QImage grabbed = gear.window.grabWindow().copy(box);

    QImage expected(box.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(kWindow);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(gear.ratio(), gear.ratio());
        painter.setPen(Qt::NoPen);
        painter.setBrush(kInk);
        painter.drawPath(GearItem::outline(gear.gear->size()));
    }

    int edges = 0;
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            const QColor g = grabbed.pixelColor(x, y);
            const QColor e = expected.pixelColor(x, y);
            const int off = std::max(
                {std::abs(g.red() - e.red()), std::abs(g.green() - e.green()), std::abs(g.blue() - e.blue())});
            QVERIFY2(off <= 3,
                qPrintable(QStringLiteral("pixel %1,%2 is %3, painted %4").arg(x).arg(y).arg(g.name(), e.name())));
            edges += e != kWindow && e != kInk;
        }
    }
    QVERIFY2(edges > 0, "no antialiased edge to compare");
}

void TestGearSymbol::repaints_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<qreal>("size");

    QTest::newRow("colour") << QColor(0xc0, 0x20, 0x20) << 20.0;
    QTest::newRow("larger") << kInk << 40.0;
    QTest::newRow("smaller") << kInk << 12.0;
    QTest::newRow("both") << QColor(0x10, 0x90, 0x30) << 30.0;
}

// After a first frame at size 20, a change shows in the next grab: the body in the new colour where
// the new size puts it, the hole at its centre.
void TestGearSymbol::repaints()
{
    QFETCH(QColor, color);
    QFETCH(qreal, size);

    GearWindow gear(20);
    QVERIFY(gear.show());
    QCOMPARE(gear.inkAt(gear.window.grabWindow(), 0.55, 0).value_or(0), 1.0);

    gear.gear->setProperty("color", color);
    gear.gear->setProperty("size", size);
    QCOMPARE(gear.gear->width(), std::round(size * 0.9));
    const QImage image = gear.window.grabWindow();
    for (const double turns : {0.0, kTooth * 2, kTooth * 4.5}) {
        const std::optional<double> ink = gear.inkAt(image, 0.55, turns, color);
        QVERIFY2(ink.value_or(0) > 0.8, qPrintable(QStringLiteral("no ink at %1 turns").arg(turns)));
    }
    QVERIFY(gear.inkAt(image, 0, 0, color).value_or(1) < 0.2);
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    TestGearSymbol test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gearsymbol.moc"
