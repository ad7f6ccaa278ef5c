// The ink of the panel's pixmap: the forced setting, the panel's background, the colour scheme, and
// the contrast the drawn strip reaches on the panel.

#include "panel/strip/PanelInk.h"
#include "panel/strip/StripRenderer.h"

#include <QTest>

#include <optional>

using solvane::panel::chooseInk;
using solvane::panel::ColorScheme;
using solvane::panel::contrastRatio;
using solvane::panel::darkInk;
using solvane::panel::GlyphSetting;
using solvane::panel::glyphSettingFromText;
using solvane::panel::lightInk;
using solvane::panel::StripRenderer;

Q_DECLARE_METATYPE(std::optional<QColor>)
Q_DECLARE_METATYPE(ColorScheme)
Q_DECLARE_METATYPE(GlyphSetting)

namespace {
/// The pixel `premultiplied` composited source-over on an opaque `background`.
QColor over(QRgb premultiplied, const QColor& background)
{
    const double rest = 1 - qAlpha(premultiplied) / 255.0;
    return QColor::fromRgbF(float(qRed(premultiplied) / 255.0 + background.redF() * rest),
        float(qGreen(premultiplied) / 255.0 + background.greenF() * rest),
        float(qBlue(premultiplied) / 255.0 + background.blueF() * rest));
}
} // namespace

class TestPanelInk : public QObject {
    Q_OBJECT

private slots:
    void setting_data();
    void setting();
    void choice_data();
    void choice();
    void contrastRatioOfKnownPairs_data();
    void contrastRatioOfKnownPairs();
    void drawnStripStandsOut_data();
    void drawnStripStandsOut();
};

void TestPanelInk::setting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<GlyphSetting>("setting");
    QTest::newRow("light") << "light" << GlyphSetting::light;
    QTest::newRow("dark") << "dark" << GlyphSetting::dark;
    QTest::newRow("any case, blanks around") << " Dark\t" << GlyphSetting::dark;
    QTest::newRow("empty") << "" << GlyphSetting::automatic;
    QTest::newRow("auto") << "auto" << GlyphSetting::automatic;
    QTest::newRow("a longer word") << "lightest" << GlyphSetting::automatic;
    QTest::newRow("a prefix") << "ligh" << GlyphSetting::automatic;
}

void TestPanelInk::setting()
{
    QFETCH(QString, text);
    QFETCH(GlyphSetting, setting);
    QCOMPARE(glyphSettingFromText(text.toStdString()), setting);
}

void TestPanelInk::choice_data()
{
    QTest::addColumn<std::optional<QColor>>("background");
    QTest::addColumn<ColorScheme>("scheme");
    QTest::addColumn<GlyphSetting>("setting");
    QTest::addColumn<QColor>("ink");

    const std::optional<QColor> unknown;
    const QColor dark(0x2b, 0x2b, 0x2b);
    const QColor light(0xf6, 0xf5, 0xf4);
    QTest::newRow("nothing known: the template's black")
        << unknown << ColorScheme::unknown << GlyphSetting::automatic << darkInk();
    QTest::newRow("desktop prefers dark")
        << unknown << ColorScheme::preferDark << GlyphSetting::automatic << lightInk();
    QTest::newRow("desktop prefers light")
        << unknown << ColorScheme::preferLight << GlyphSetting::automatic << darkInk();
    QTest::newRow("dark panel on a light desktop")
        << std::optional(dark) << ColorScheme::preferLight << GlyphSetting::automatic << lightInk();
    QTest::newRow("light panel on a dark desktop")
        << std::optional(light) << ColorScheme::preferDark << GlyphSetting::automatic << darkInk();
    QTest::newRow("mid-grey panel #777777: dark stands out more")
        << std::optional(QColor(0x77, 0x77, 0x77)) << ColorScheme::unknown << GlyphSetting::automatic << darkInk();
    QTest::newRow("saturated blue panel")
        << std::optional(QColor(0, 0, 0xff)) << ColorScheme::preferLight << GlyphSetting::automatic << lightInk();
    QTest::newRow("transparent panel: the scheme decides")
        << std::optional(QColor(255, 255, 255, 0)) << ColorScheme::preferDark << GlyphSetting::automatic << lightInk();
    QTest::newRow("invalid colour: the scheme decides")
        << std::optional(QColor()) << ColorScheme::preferDark << GlyphSetting::automatic << lightInk();
    QTest::newRow("forced light on a light panel")
        << std::optional(light) << ColorScheme::preferLight << GlyphSetting::light << lightInk();
    QTest::newRow("forced dark on a dark desktop")
        << unknown << ColorScheme::preferDark << GlyphSetting::dark << darkInk();
}

void TestPanelInk::choice()
{
    QFETCH(std::optional<QColor>, background);
    QFETCH(ColorScheme, scheme);
    QFETCH(GlyphSetting, setting);
    QFETCH(QColor, ink);
    QCOMPARE(chooseInk(background, scheme, setting), ink);
}

void TestPanelInk::contrastRatioOfKnownPairs_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(0, 0, 0) << QColor(255, 255, 255) << 21.0;
    QTest::newRow("either order") << QColor(255, 255, 255) << QColor(0, 0, 0) << 21.0;
    QTest::newRow("same colour") << QColor(0x80, 0x40, 0x20) << QColor(0x80, 0x40, 0x20) << 1.0;
    // Published reference values: #767676 is the darkest grey that passes 4.5:1 on white.
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(255, 255, 255) << 4.54;
    QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(255, 255, 255) << 4.48;
    QTest::newRow("pure red on white") << QColor(255, 0, 0) << QColor(255, 255, 255) << 4.0;
    QTest::newRow("pure blue on black") << QColor(0, 0, 255) << QColor(0, 0, 0) << 2.44;
}

void TestPanelInk::contrastRatioOfKnownPairs()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    QVERIFY2(
        qAbs(contrastRatio(first, second) - ratio) < 0.01, qPrintable(QString::number(contrastRatio(first, second))));
}

void TestPanelInk::drawnStripStandsOut_data()
{
    QTest::addColumn<std::optional<QColor>>("background");
    QTest::addColumn<ColorScheme>("scheme");

    QTest::newRow("black panel") << std::optional(QColor(0, 0, 0)) << ColorScheme::unknown;
    QTest::newRow("#1e1e1e panel") << std::optional(QColor(0x1e, 0x1e, 0x1e)) << ColorScheme::unknown;
    QTest::newRow("#2b2b2b panel") << std::optional(QColor(0x2b, 0x2b, 0x2b)) << ColorScheme::preferLight;
    QTest::newRow("#303446 panel") << std::optional(QColor(0x30, 0x34, 0x46)) << ColorScheme::unknown;
    QTest::newRow("navy panel") << std::optional(QColor(0, 0, 0x80)) << ColorScheme::unknown;
    QTest::newRow("#5a0000 panel") << std::optional(QColor(0x5a, 0, 0)) << ColorScheme::unknown;
    QTest::newRow("#777777 panel") << std::optional(QColor(0x77, 0x77, 0x77)) << ColorScheme::unknown;
    QTest::newRow("#f6f5f4 panel") << std::optional(QColor(0xf6, 0xf5, 0xf4)) << ColorScheme::preferDark;
    QTest::newRow("white panel") << std::optional(QColor(255, 255, 255)) << ColorScheme::unknown;
    QTest::newRow("yellow panel") << std::optional(QColor(0xff, 0xd7, 0)) << ColorScheme::unknown;
}

void TestPanelInk::drawnStripStandsOut()
{
    QFETCH(std::optional<QColor>, background);
    QFETCH(ColorScheme, scheme);

    const StripRenderer renderer;
    const QColor ink = chooseInk(background, scheme, GlyphSetting::automatic);
    const QImage image = renderer.image(renderer.layout(0.5, 50, true), 2, ink);
    // A pixel in the middle of the fill, and one in the middle of the uncovered track.
    const QColor fill = over(image.pixel(10, 18), *background);
    const QColor track = over(image.pixel(50, 18), *background);
    const double fillContrast = contrastRatio(fill, *background);
    QVERIFY2(fillContrast >= 3, qPrintable(QString::number(fillContrast)));
    QVERIFY(contrastRatio(track, *background) > 1);
    QVERIFY(contrastRatio(track, *background) < fillContrast);
}

QTEST_MAIN(TestPanelInk)
#include "tst_panelink.moc"
