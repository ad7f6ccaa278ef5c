// The status item: the appearance its pixmaps are drawn for, and the icon one moment of the day
// gives the panel (image sizes, texts), with and without an item to show it in.

#include "panel/StatusItem.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QTest>

using namespace solvane;
using panel::ColorScheme;
using panel::GlyphSetting;

Q_DECLARE_METATYPE(platform::ColorScheme)
Q_DECLARE_METATYPE(panel::ColorScheme)
Q_DECLARE_METATYPE(panel::GlyphSetting)

class TestStatusItem : public QObject {
    Q_OBJECT

private slots:
    void appearance_data();
    void appearance();
    void icon_data();
    void icon();
    void nothingWithoutAnItem();
};

void TestStatusItem::appearance_data()
{
    QTest::addColumn<platform::ColorScheme>("desktop");
    QTest::addColumn<QString>("glyph"); // "(none)": no such key
    QTest::addColumn<panel::ColorScheme>("scheme");
    QTest::addColumn<panel::GlyphSetting>("setting");
    QTest::addColumn<QColor>("ink");

    using D = platform::ColorScheme;
    QTest::newRow("dark desktop") << D::preferDark << "(none)" << ColorScheme::preferDark << GlyphSetting::automatic
                                  << QColor(Qt::white);
    QTest::newRow("light desktop") << D::preferLight << "(none)" << ColorScheme::preferLight << GlyphSetting::automatic
                                   << QColor(Qt::black);
    QTest::newRow("nobody to ask: the template's black")
        << D::unknown << "(none)" << ColorScheme::unknown << GlyphSetting::automatic << QColor(Qt::black);
    QTest::newRow("forced light on a light desktop")
        << D::preferLight << "light" << ColorScheme::preferLight << GlyphSetting::light << QColor(Qt::white);
    QTest::newRow("forced dark on a dark desktop")
        << D::preferDark << " Dark " << ColorScheme::preferDark << GlyphSetting::dark << QColor(Qt::black);
    QTest::newRow("an unknown setting is automatic")
        << D::preferDark << "bright" << ColorScheme::preferDark << GlyphSetting::automatic << QColor(Qt::white);
}

void TestStatusItem::appearance()
{
    QFETCH(platform::ColorScheme, desktop);
    QFETCH(QString, glyph);
    const auto appearance
        = panel::appearanceFor(desktop, glyph == "(none)" ? std::nullopt : std::optional<QString>(glyph));
    QTEST(appearance.scheme, "scheme");
    QTEST(appearance.glyph, "setting");
    QTEST(panel::chooseInk(appearance.background, appearance.scheme, appearance.glyph), "ink");
}

void TestStatusItem::icon_data()
{
    QTest::addColumn<bool>("showPercentage");
    QTest::addColumn<int>("width");
    QTest::newRow("strip only") << false << 44;
    QTest::newRow("with the percentage") << true << 0; // measured: 39 + ⌈text width⌉ + 2
}

void TestStatusItem::icon()
{
    QFETCH(bool, showPercentage);
    QFETCH(int, width);
    const panel::StripRenderer renderer;
    const auto icon = panel::panelIcon(renderer, 0.42, 42, "13h 55m remaining", showPercentage, Qt::black);
    const int expected = width != 0 ? width : static_cast<int>(renderer.layout(0.42, 42, true).width);
    QCOMPARE(icon.image1x.size(), QSize(expected, 18));
    QCOMPARE(icon.image2x.size(), QSize(2 * expected, 36));
    QCOMPARE(icon.image1x.format(), QImage::Format_ARGB32);
    QVERIFY(icon.symbolicSvg.contains("currentColor"));
    // The same texts whether or not the percentage is drawn.
    QCOMPARE(icon.accessibleLabel, QString("Solvane, 42 percent of today elapsed, 13h 55m remaining"));
    QCOMPARE(icon.tooltip, QString("42% of today \u00b7 13h 55m remaining"));
}

void TestStatusItem::nothingWithoutAnItem()
{
    // No watcher on a bus that is not there, and no tray on the offscreen platform: no item.
    const auto bus = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), "nobus");
    panel::PanelItem item(bus);
    panel::StatusItem status(item);
    item.show(panel::PanelIcon{});
    QVERIFY(!item.hasItem());
    status.updateStatus(0.5, 50, "12h remaining", true);
    QCOMPARE(item.kind(), panel::PanelItem::Kind::none);
}

QTEST_MAIN(TestStatusItem)
#include "tst_statusitem.moc"
