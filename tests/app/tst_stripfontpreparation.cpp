// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The strip's renderer measured on a thread of its own draws the item exactly as the status item's
// own drawing does, for the font and digits it was given, also when its drawing outlives it.

#include "app/StripFontPreparation.h"
#include "panel/PanelHost.h"
#include "panel/strip/PanelInk.h"

#include <QApplication>
#include <QTest>

#include <optional>

using solvane::app::StripFontPreparation;
using solvane::panel::PanelAppearance;
using solvane::panel::PanelIcon;
using solvane::panel::StripRenderer;

namespace {
// Only the host's name varies between rows; the glyph setting is fixed at "light", so the two
// icons a test compares are drawn for the same panel and ink.
PanelAppearance appearanceFor(const char* host)
{
    PanelAppearance appearance;
    appearance.host = solvane::panel::hostTraitsOf(host);
    appearance.ink.glyph = solvane::panel::glyphSettingFromText("light");
    return appearance;
}

// Compares member by member, so that a failure names the part that differs. A failed QCOMPARE
// leaves only this helper: the calling test goes on to its next line.
void compareIcons(const PanelIcon& drawn, const PanelIcon& expected)
{
    // Equal sizes come first: the loop counts by the drawn images, and at() on a shorter expected
    // list would assert.
    QCOMPARE(drawn.images.size(), expected.images.size());
    for (qsizetype index = 0; index < drawn.images.size(); ++index) {
        QCOMPARE(drawn.images.at(index), expected.images.at(index));
    }
    QCOMPARE(drawn.symbolicSvg, expected.symbolicSvg);
    QCOMPARE(drawn.label, expected.label);
    QCOMPARE(drawn.accessibleLabel, expected.accessibleLabel);
    QCOMPARE(drawn.title, expected.title);
    QCOMPARE(drawn.tooltip, expected.tooltip);
}
} // namespace

class TestStripFontPreparation : public QObject {
    Q_OBJECT

private slots:
    void drawsAsTheStatusItem_data();
    void drawsAsTheStatusItem();
    void drawingOutlivesThePreparation();
};

// An empty font stands for the constructors without arguments, on both sides of the comparison;
// the zero digit of such a row is then not used.
void TestStripFontPreparation::drawsAsTheStatusItem_data()
{
    QTest::addColumn<std::optional<QFont>>("font");
    QTest::addColumn<char16_t>("zeroDigit");
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<bool>("showPercentage");

    QTest::newRow("the desktop's font, xfce4-panel")
        << std::optional<QFont>() << u'0' << QByteArray("xfce4-panel") << true;
    QTest::newRow("the desktop's font, waybar's wide strip")
        << std::optional<QFont>() << u'0' << QByteArray("waybar") << true;
    QTest::newRow("the desktop's font, Plasma's symbolic icon")
        << std::optional<QFont>() << u'0' << QByteArray("plasmashell") << true;
    QTest::newRow("no percentage") << std::optional<QFont>() << u'0' << QByteArray("xfce4-panel") << false;
    // Starts from the renderer's default font and changes size and weight, so that a preparation
    // that ignored the font it was given would draw other images.
    QFont large = StripRenderer::defaultFont();
    large.setPixelSize(20);
    large.setBold(true);
    // Arabic-Indic digits: another zero, other advances.
    QTest::newRow("a font and digits of its own, wide")
        << std::optional<QFont>(large) << u'\u0660' << QByteArray("waybar") << true;
}

// Draws the same moment twice, with a renderer built here and through the preparation, each from
// the same font and digits, and expects equal icons.
void TestStripFontPreparation::drawsAsTheStatusItem()
{
    QFETCH(std::optional<QFont>, font);
    QFETCH(char16_t, zeroDigit);
    QFETCH(QByteArray, host);
    QFETCH(bool, showPercentage);

    const PanelAppearance appearance = appearanceFor(host.constData());
    const StripRenderer renderer = font ? StripRenderer(*font, zeroDigit) : StripRenderer();
    const PanelIcon expected = solvane::panel::panelIcon(renderer, 0.4237, 42, 830, showPercentage, appearance);

    const StripFontPreparation preparation = font ? StripFontPreparation(*font, zeroDigit) : StripFontPreparation();
    // Fetched once and called twice below: the second call must not depend on anything the first
    // one used up.
    const solvane::panel::IconDrawing drawing = preparation.drawing();
    compareIcons(drawing(0.4237, 42, 830, showPercentage, appearance), expected);
    // The renderer is taken once; the next drawing, of another moment, is its own.
    compareIcons(drawing(0.9, 90, 144, showPercentage, appearance),
        solvane::panel::panelIcon(renderer, 0.9, 90, 144, showPercentage, appearance));
}

// The drawing is fetched while the preparation lives and first called after it is gone, so it must
// hold by itself whatever it needs.
void TestStripFontPreparation::drawingOutlivesThePreparation()
{
    const PanelAppearance appearance = appearanceFor("xfce4-panel");
    // An optional, so that reset() can destroy the preparation in the middle of the test.
    std::optional<StripFontPreparation> preparation(std::in_place);
    const solvane::panel::IconDrawing drawing = preparation->drawing();
    preparation.reset();
    compareIcons(drawing(0.5, 50, 720, true, appearance),
        solvane::panel::panelIcon(StripRenderer(), 0.5, 50, 720, true, appearance));
    // One never drawn with ends too.
    const StripFontPreparation unused;
}

// Fonts need an application object, which this macro creates before the tests run.
QTEST_MAIN(TestStripFontPreparation)
#include "tst_stripfontpreparation.moc"
