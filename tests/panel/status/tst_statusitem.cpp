// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The status item: which form each panel host gets (the wide strip or the square cells, the label,
// the symbolic SVG), the settings that override it, and the icon one moment of the day gives the
// panel, with and without an item to show it in.

#include "panel/PanelHost.h"
#include "panel/StatusItem.h"
#include "panel/strip/StripLayout.h"
#include "support/MetaTypes.h"

#include <QDBusConnection>
#include <QFontInfo>
#include <QGuiApplication>
#include <QRawFont>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace solvane;
using panel::HostTraits;
using panel::PanelAppearance;
using panel::PanelShape;
using panel::ShapeSetting;

namespace {
// Keeps the order of the images, so comparing the result with a row checks their number and order
// as well as their sizes. QImage::size() counts device pixels and ignores the device pixel ratio.
QList<QSize> sizesOf(const QList<QImage>& images)
{
    QList<QSize> sizes;
    for (const QImage& image : images) {
        sizes.append(image.size());
    }
    return sizes;
}

/// A font the test names, rather than the desktop's default, so that the text's width is known
/// apart from the code that lays it out. DejaVu Sans (fonts-dejavu-core) has digits of one width
/// and a wider '%', so a layout that measured the wrong glyph would be seen.
QFont fixedFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

/// The width, in points, that "42%" beside the strip takes in fixedFont(): where the text starts,
/// the text, and the margin after it. The text's advances come from the font's own glyph table
/// (QRawFont), not from the font metrics the layout reads: each digit takes the widest digit's
/// advance, the '%' its own, and the text's width is rounded up to whole points.
int widthWithText42()
{
    const QRawFont raw = QRawFont::fromFont(fixedFont());
    const auto advanceOf = [&raw](QChar character) {
        const QList<quint32> glyphs = raw.glyphIndexesForString(QString(character));
        // value(0): a character the font lacks has no glyph, and so no advance.
        return raw.advancesForGlyphIndexes(glyphs).value(0).x();
    };
    double cell = 0;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
        cell = std::max(cell, advanceOf(QChar(digit)));
    }
    const double text = 2 * cell + advanceOf(QLatin1Char('%'));
    return static_cast<int>(panel::StripLayout::kTextX + std::ceil(text) + panel::StripLayout::kMarginAfterText);
}

QList<QSize> squares(std::initializer_list<int> sides)
{
    QList<QSize> sizes;
    for (const int side : sides) {
        sizes.append(QSize(side, side));
    }
    return sizes;
}
} // namespace

class TestStatusItem : public QObject {
    Q_OBJECT

private slots:
    void hosts_data();
    void hosts();
    void shapeSetting_data();
    void shapeSetting();
    void shapeRefusal_data();
    void shapeRefusal();
    void fixedFontIsThere();
    void icon_data();
    void icon();
    void largestOnlyLooksTheSame_data();
    void largestOnlyLooksTheSame();
    void pixmapsPerScale_data();
    void pixmapsPerScale();
    void nothingWithoutAnItem();
};

// The host is told by its process name alone. A name that is not recognised, or is still empty,
// gets the plain answer: square, no label, no symbolic icon.
void TestStatusItem::hosts_data()
{
    QTest::addColumn<QString>("process");
    QTest::addColumn<PanelShape>("shape");
    QTest::addColumn<bool>("label");
    QTest::addColumn<bool>("symbolic");

    QTest::newRow("waybar keeps the aspect") << "waybar" << PanelShape::wide << false << false;
    // These three traits are the same as an unknown host's. What sets this panel apart shows in
    // icon(), where it gets the largest pixmap only.
    QTest::newRow("xfce4-panel squares") << "xfce4-panel" << PanelShape::square << false << false;
    QTest::newRow("xfce4-panel's tray plugin process") << "panel-6-systray" << PanelShape::square << false << false;
    QTest::newRow("Plasma's watcher in kded5") << "kded5" << PanelShape::square << false << true;
    QTest::newRow("plasmashell") << "plasmashell" << PanelShape::square << false << true;
    QTest::newRow("GNOME Shell shows labels") << "gnome-shell" << PanelShape::square << true << false;
    QTest::newRow("an unknown host") << "my-own-bar" << PanelShape::square << false << false;
    QTest::newRow("not known yet") << "" << PanelShape::square << false << false;
    // A name that merely begins with a known one must not take over its traits, or this row would
    // come out wide.
    QTest::newRow("a name only alike") << "waybar2" << PanelShape::square << false << false;
}

void TestStatusItem::hosts()
{
    QFETCH(QString, process);
    const HostTraits traits = panel::hostTraitsOf(process.toStdString());
    QTEST(traits.shape, "shape");
    QTEST(traits.drawsLabel, "label");
    QTEST(traits.recoloursSymbolic, "symbolic");
}

void TestStatusItem::shapeSetting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ShapeSetting>("setting");
    QTest::addColumn<PanelShape>("onWaybar");
    QTest::addColumn<PanelShape>("onXfce");

    QTest::newRow("absent") << "" << ShapeSetting::automatic << PanelShape::wide << PanelShape::square;
    QTest::newRow("auto") << "auto" << ShapeSetting::automatic << PanelShape::wide << PanelShape::square;
    // xfce4-panel squares every item: the strip would shrink to the cell's width there.
    QTest::newRow("wide") << " Wide " << ShapeSetting::wide << PanelShape::wide << PanelShape::square;
    QTest::newRow("square") << "SQUARE" << ShapeSetting::square << PanelShape::square << PanelShape::square;
    QTest::newRow("unknown word") << "round" << ShapeSetting::automatic << PanelShape::wide << PanelShape::square;
}

void TestStatusItem::shapeSetting()
{
    QFETCH(QString, text);
    QFETCH(ShapeSetting, setting);
    QCOMPARE(panel::shapeSettingFromText(text.toStdString()), setting);
    QTEST(panel::shapeFor(setting, panel::hostTraitsOf("waybar")), "onWaybar");
    QTEST(panel::shapeFor(setting, panel::hostTraitsOf("xfce4-panel")), "onXfce");
    QCOMPARE(panel::shapeFor(setting, panel::xembedTrayTraits()), PanelShape::square);
}

void TestStatusItem::shapeRefusal_data()
{
    QTest::addColumn<ShapeSetting>("setting");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("refused");

    QTest::newRow("the strip on xfce4-panel") << ShapeSetting::wide << "xfce4-panel" << true;
    QTest::newRow("the strip on Plasma") << ShapeSetting::wide << "kded5" << true;
    QTest::newRow("the strip on GNOME Shell") << ShapeSetting::wide << "gnome-shell" << true;
    QTest::newRow("the strip on waybar") << ShapeSetting::wide << "waybar" << false;
    QTest::newRow("the strip on an unknown host, which may keep it") << ShapeSetting::wide << "my-own-bar" << false;
    QTest::newRow("cells on xfce4-panel") << ShapeSetting::square << "xfce4-panel" << false;
    QTest::newRow("no setting on xfce4-panel") << ShapeSetting::automatic << "xfce4-panel" << false;
    // xfce4-panel's tray plugin names its process after itself: any name of that form is its.
    QTest::newRow("a tray plugin's process, ESC in its name") << ShapeSetting::wide << "panel-\x1b[2J-systray" << true;
}

void TestStatusItem::shapeRefusal()
{
    QFETCH(ShapeSetting, setting);
    QFETCH(QString, host);
    QFETCH(bool, refused);
    const HostTraits traits = panel::hostTraitsOf(host.toStdString());
    const QString refusal = QString::fromStdString(panel::shapeRefusal(setting, traits, host.toStdString()));
    QCOMPARE(!refusal.isEmpty(), refused);
    // The drawn shape is the one the warning says, and the warning names the host, on one line.
    QCOMPARE(panel::shapeFor(setting, traits) == PanelShape::square,
        refused || (setting != ShapeSetting::wide && traits.shape == PanelShape::square));
    if (refused) {
        // Named as the terminal shows it harmlessly.
        const QString named = QString(host).replace(u'\x1b', QStringLiteral("\\x1b"));
        QVERIFY2(
            refusal.startsWith(named + QStringLiteral(" fits every item into a square cell")), qPrintable(refusal));
        QVERIFY(!refusal.contains(u'\n'));
    }
    const QString xembed
        = QString::fromStdString(panel::shapeRefusal(ShapeSetting::wide, panel::xembedTrayTraits(), "the XEmbed tray"));
    QVERIFY(xembed.startsWith(QStringLiteral("the XEmbed tray fits every item")));
}

void TestStatusItem::fixedFontIsThere()
{
    // Else Qt would substitute another family and the widths below would measure that one.
    QVERIFY2(QFontInfo(fixedFont()).family() == QStringLiteral("DejaVu Sans"),
        "the font DejaVu Sans (Debian package fonts-dejavu-core) is missing");
    // DejaVu Sans 2.37: digits 1303 and '%' 1946 of 2048 units a em; at 13 px, 2 × 8.27 + 12.35
    // = 28.89, so 29 points of text between 39 and the margin of 2.
    QCOMPARE(widthWithText42(), 70);
}

void TestStatusItem::icon_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<ShapeSetting>("setting");
    QTest::addColumn<bool>("showPercentage");
    QTest::addColumn<QList<QSize>>("sizes"); // a width of 0: the strip beside "42%" in the fixed font
    QTest::addColumn<bool>("svg");
    QTest::addColumn<QString>("label");

    const QList<QSize> cells = squares({16, 22, 24, 32, 44, 48, 64});
    const QList<QSize> strip{QSize(44, 18), QSize(88, 36)};
    const QList<QSize> stripWithText{QSize(0, 18), QSize(0, 36)};
    const auto automatic = ShapeSetting::automatic;
    // waybar scales the largest pixmap to its icon height: one pixmap, 16 high, is drawn as it is.
    QTest::newRow("waybar: the strip, one pixmap 16 high")
        << "waybar" << automatic << false << QList{QSize(44, 16)} << false << "";
    QTest::newRow("waybar: the strip with its text")
        << "waybar" << automatic << true << QList{QSize(0, 16)} << false << "";
    // xfce4-panel draws the largest pixmap, scaled to its cell: it gets one, for the largest cell
    // it uses.
    QTest::newRow("xfce4-panel: one cell, digits drawn")
        << "xfce4-panel" << automatic << true << squares({24}) << false << "";
    QTest::newRow("xfce4-panel asked for the strip: the cell still")
        << "xfce4-panel" << ShapeSetting::wide << true << squares({24}) << false << "";
    QTest::newRow("an unknown host: every cell") << "my-own-bar" << automatic << true << cells << false << "";
    QTest::newRow("an unknown host asked for the strip")
        << "my-own-bar" << ShapeSetting::wide << false << strip << false << "";
    QTest::newRow("waybar asked for cells") << "waybar" << ShapeSetting::square << false << cells << false << "";
    QTest::newRow("GNOME Shell: the percentage as the label")
        << "gnome-shell" << automatic << true << cells << false << "42%";
    QTest::newRow("GNOME Shell without the percentage") << "gnome-shell" << automatic << false << cells << false << "";
    QTest::newRow("Plasma: cells and the symbolic SVG") << "kded5" << automatic << true << cells << true << "";
}

void TestStatusItem::icon()
{
    QFETCH(QString, host);
    QFETCH(ShapeSetting, setting);
    QFETCH(bool, showPercentage);
    QFETCH(QList<QSize>, sizes);
    QFETCH(QString, label);

    const panel::StripRenderer renderer(fixedFont());
    const PanelAppearance appearance{
        .ink = {}, .shape = setting, .host = panel::hostTraitsOf(host.toStdString()), .deviceScale = 1};
    const auto icon = panel::panelIcon(renderer, 0.42, 42, 13 * 60 + 55, showPercentage, appearance);

    const int textWidth = widthWithText42();
    for (QSize& size : sizes) {
        if (size.width() == 0) {
            size.setWidth(textWidth * (size.height() == 36 ? 2 : 1));
        }
    }
    QCOMPARE(sizesOf(icon.images), sizes);
    for (const QImage& image : icon.images) {
        QCOMPARE(image.format(), QImage::Format_ARGB32);
        // Each image carries its scale: the 2× ones are twice the pixels of their cell.
        QCOMPARE(image.devicePixelRatio(), image.height() > 32 ? 2.0 : 1.0);
    }
    QTEST(!icon.symbolicSvg.isEmpty(), "svg");
    QCOMPARE(icon.label, label);
    QCOMPARE(icon.labelGuide.isEmpty(), label.isEmpty());
    // The same texts whatever the form; the spoken one with its time written out.
    QCOMPARE(icon.accessibleLabel, QString("Solvane, 42 percent of today elapsed, 13 hours 55 minutes remaining"));
    // Without the time left, which changes every minute: the tooltip carries that.
    QCOMPARE(icon.title, QString("Solvane, 42 percent of today elapsed"));
    QCOMPARE(icon.tooltip, QString("42% of today \u00b7 13h 55m remaining"));
}

void TestStatusItem::largestOnlyLooksTheSame_data()
{
    QTest::addColumn<ShapeSetting>("setting");
    QTest::addColumn<double>("deviceScale");
    QTest::addColumn<QSize>("size");
    QTest::newRow("the cell on a 1x screen") << ShapeSetting::automatic << 1.0 << QSize(24, 24);
    QTest::newRow("the cell on a 2x screen") << ShapeSetting::automatic << 2.0 << QSize(48, 48);
    QTest::newRow("a scale under 1 is taken as 1") << ShapeSetting::automatic << 0.5 << QSize(24, 24);
    QTest::newRow("a scale that is no number is taken as 1")
        << ShapeSetting::automatic << std::nan("") << QSize(24, 24);
    QTest::newRow("the cells asked for") << ShapeSetting::square << 2.0 << QSize(48, 48);
}

// A host that draws only the largest pixmap gets one, with the pixels another host gets at that size.
void TestStatusItem::largestOnlyLooksTheSame()
{
    QFETCH(ShapeSetting, setting);
    QFETCH(double, deviceScale);
    QFETCH(QSize, size);
    const panel::StripRenderer renderer;
    const auto iconFor = [&](const char* host) {
        const PanelAppearance appearance{
            .ink = {}, .shape = setting, .host = panel::hostTraitsOf(host), .deviceScale = deviceScale};
        return panel::panelIcon(renderer, 0.4237, 42, 13 * 60 + 49, true, appearance);
    };
    const auto all = iconFor("my-own-bar").images;
    const auto ofSize = [&](const QImage& image) { return image.size() == size; };
    const auto same = std::find_if(all.cbegin(), all.cend(), ofSize);
    QVERIFY(same != all.cend());
    QCOMPARE(iconFor("xfce4-panel").images, QList{*same});
}

void TestStatusItem::pixmapsPerScale_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<double>("deviceScale");
    QTest::addColumn<QList<QSize>>("sizes"); // a width of 0: the strip beside "42%" at that height

    const QList<QSize> cells = squares({16, 22, 24, 32, 44, 48, 64});
    // At 3×, 48 is already 24's at 2×: drawn once, for the smaller cell.
    const QList<QSize> cellsTo3x = cells + squares({66, 72, 96});
    // waybar scales the largest pixmap to 16 device pixels a point of its output's scale: the one it
    // gets is that high, so that it draws it pixel for pixel.
    QTest::newRow("waybar at 1x") << "waybar" << 1.0 << QList{QSize(0, 16)};
    QTest::newRow("waybar at 2x") << "waybar" << 2.0 << QList{QSize(0, 32)};
    QTest::newRow("waybar at 3x") << "waybar" << 3.0 << QList{QSize(0, 48)};
    QTest::newRow("waybar at 1.5x: drawn at 2, as GTK does") << "waybar" << 1.5 << QList{QSize(0, 32)};
    QTest::newRow("waybar, no scale known") << "waybar" << std::nan("") << QList{QSize(0, 16)};
    QTest::newRow("Plasma at 1x") << "kded5" << 1.0 << cells;
    QTest::newRow("Plasma at 2x") << "kded5" << 2.0 << cells;
    QTest::newRow("Plasma at 3x") << "kded5" << 3.0 << cellsTo3x;
    QTest::newRow("an unknown host at 3x") << "my-own-bar" << 3.0 << cellsTo3x;
    QTest::newRow("xfce4-panel at 2x") << "xfce4-panel" << 2.0 << squares({48});
    QTest::newRow("xfce4-panel at 3x") << "xfce4-panel" << 3.0 << squares({72});
}

void TestStatusItem::pixmapsPerScale()
{
    QFETCH(QString, host);
    QFETCH(double, deviceScale);
    QFETCH(QList<QSize>, sizes);

    const panel::StripRenderer renderer(fixedFont());
    const PanelAppearance appearance{.ink = {},
        .shape = ShapeSetting::automatic,
        .host = panel::hostTraitsOf(host.toStdString()),
        .deviceScale = deviceScale};
    const auto icon = panel::panelIcon(renderer, 0.42, 42, 13 * 60 + 55, true, appearance);
    for (QSize& size : sizes) {
        if (size.width() == 0) {
            size.setWidth(widthWithText42() * size.height() / 16);
        }
    }
    QCOMPARE(sizesOf(icon.images), sizes);
    // Each pixmap carries its scale: the strip is 16 points high, a cell one of those drawn for.
    for (const QImage& image : icon.images) {
        const double points = image.height() / image.devicePixelRatio();
        if (host == QStringLiteral("waybar")) {
            QCOMPARE(points, 16.0);
        } else {
            QVERIFY2(std::find(panel::kSquareCells.begin(), panel::kSquareCells.end(), qRound(points))
                    != panel::kSquareCells.end(),
                qPrintable(QString::number(points)));
        }
    }
}

void TestStatusItem::nothingWithoutAnItem()
{
    // No watcher on a bus that is not there, and no tray on the offscreen platform: no item.
    const auto bus = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), "nobus");
    panel::PanelItem item(bus);
    panel::StatusItem status(item);
    item.show(panel::PanelIcon{});
    QVERIFY(!item.hasItem());
    status.updateStatus(0.5, 50, std::int64_t{12} * 60, true);
    QCOMPARE(item.kind(), panel::PanelItem::Kind::none);
}

// Unlike QTEST_APPLESS_MAIN, this creates an application object, which Qt's font and system tray
// classes need.
QTEST_MAIN(TestStatusItem)
#include "tst_statusitem.moc"
