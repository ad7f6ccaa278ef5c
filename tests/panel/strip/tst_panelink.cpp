// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The ink of the panel's pixmap: which evidence decides it, and the contrast the drawn strip, wide
// and square, reaches on the panel.

#include "panel/strip/PanelInk.h"
#include "panel/strip/StripRenderer.h"
#include "support/MetaTypes.h"

#include <QTest>

#include <optional>

using solvane::panel::chooseInk;
using solvane::panel::contrastRatio;
using solvane::panel::darkInk;
using solvane::panel::GlyphSetting;
using solvane::panel::glyphSettingFromText;
using solvane::panel::InkEvidence;
using solvane::panel::InkReason;
using solvane::panel::lightInk;
using solvane::panel::StripRenderer;
using solvane::platform::ColorScheme;

namespace {
/// The pixel `premultiplied` composited source-over on an opaque `background`.
QColor over(QRgb premultiplied, const QColor& background)
{
    // The colour channels must already be multiplied by alpha, so they are added as they are and
    // only the background is weighted. A half-covered white pixel (all four channels 128) has rest
    // = 1 - 128/255 = 0.498: on black it gives 0.502, on white 0.502 + 0.498 = 1. A pixel with
    // plain, unmultiplied channels would come out too bright.
    const double rest = 1 - qAlpha(premultiplied) / 255.0;
    return QColor::fromRgbF(float(qRed(premultiplied) / 255.0 + background.redF() * rest),
        float(qGreen(premultiplied) / 255.0 + background.greenF() * rest),
        float(qBlue(premultiplied) / 255.0 + background.blueF() * rest));
}
} // namespace

// The tests go from the inputs to the result: the parsing of the setting, the order in which
// evidence counts, the two helpers for theme names and contrast, and last the pixels that the
// chosen ink leaves on a panel. Qt Test runs each function once per row of its _data partner,
// matched by name.
class TestPanelInk : public QObject {
    Q_OBJECT

private slots:
    void setting_data();
    void setting();
    void choice_data();
    void choice();
    void darkThemeNames_data();
    void darkThemeNames();
    void contrastRatioOfKnownPairs_data();
    void contrastRatioOfKnownPairs();
    void drawnStripStandsOut_data();
    void drawnStripStandsOut();
};

// The whole word must match once blanks and case are set aside. "lightest" and "ligh" guard
// against a prefix comparison in either direction, and text that is not recognised leaves the
// choice automatic rather than failing.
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

// Together the rows fix the order of the evidence: setting, panel background, tray foreground,
// portal scheme, GTK theme, KDE scheme, then the fallback. Where one source beats another, the
// loser mostly calls for the opposite ink, so a swapped order changes the colour as well as the
// reason.
void TestPanelInk::choice_data()
{
    QTest::addColumn<InkEvidence>("evidence");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<InkReason>("reason");

    const QColor dark(0x35, 0x35, 0x35); // xfce4-panel's stock dark panel
    const QColor light(0xf6, 0xf5, 0xf4);
    // Starts from default evidence, so a row states only the fields it is about and the rest count
    // as unknown.
    const auto with = [](auto change) {
        InkEvidence evidence;
        change(evidence);
        return evidence;
    };
    QTest::newRow("nothing known: light, for the stock dark panels")
        << InkEvidence{} << lightInk() << InkReason::fallback;
    QTest::newRow("forced dark beats a dark panel") << with([&](InkEvidence& e) {
        e.glyph = GlyphSetting::dark;
        e.panelBackground = dark;
    }) << darkInk() << InkReason::setting;
    QTest::newRow("forced light beats a light panel") << with([&](InkEvidence& e) {
        e.glyph = GlyphSetting::light;
        e.panelBackground = light;
    }) << lightInk() << InkReason::setting;
    QTest::newRow("a dark panel beats a portal that prefers light") << with([&](InkEvidence& e) {
        e.panelBackground = dark;
        e.portalScheme = ColorScheme::preferLight;
    }) << lightInk() << InkReason::panelBackground;
    QTest::newRow("a light panel beats a portal that prefers dark") << with([&](InkEvidence& e) {
        e.panelBackground = light;
        e.portalScheme = ColorScheme::preferDark;
    }) << darkInk() << InkReason::panelBackground;
    // Close to the tipping point: this grey has a contrast of 4.48 with white and 21 / 4.48 = 4.69
    // with black. A plain check of the channel value (119, under half of 255) would call the panel
    // dark and pick the light ink.
    QTest::newRow("mid-grey panel #777777: dark stands out more")
        << with([](InkEvidence& e) { e.panelBackground = QColor(0x77, 0x77, 0x77); }) << darkInk()
        << InkReason::panelBackground;
    // Blue adds little to luminance: at full strength it still contrasts only 2.44 with black,
    // against about 8.6 with white.
    QTest::newRow("saturated blue panel") << with([](InkEvidence& e) { e.panelBackground = QColor(0, 0, 0xff); })
                                          << lightInk() << InkReason::panelBackground;
    QTest::newRow("a panel's colour beats the tray's foreground") << with([&](InkEvidence& e) {
        e.panelBackground = light;
        e.trayForeground = QColor(Qt::white);
    }) << darkInk() << InkReason::panelBackground;
    // The sample is a valid colour with alpha 0, which says nothing about the panel. Its channels
    // are white, so code that ignored the alpha would choose the dark ink and fail here.
    QTest::newRow("transparent sample: the tray's light foreground") << with([](InkEvidence& e) {
        e.panelBackground = QColor(255, 255, 255, 0);
        e.trayForeground = QColor(0xee, 0xee, 0xee);
    }) << lightInk() << InkReason::trayForeground;
    // The background is set but holds no valid colour. Read as black it would give the light ink,
    // as would the portal, so the dark ink can come only from the tray's foreground.
    QTest::newRow("invalid sample, the tray's dark foreground beats the portal") << with([](InkEvidence& e) {
        e.panelBackground = QColor();
        e.trayForeground = QColor(0x20, 0x20, 0x20);
        e.portalScheme = ColorScheme::preferDark;
    }) << darkInk() << InkReason::trayForeground;
    QTest::newRow("portal prefers dark") << with([](InkEvidence& e) { e.portalScheme = ColorScheme::preferDark; })
                                         << lightInk() << InkReason::portalScheme;
    QTest::newRow("portal prefers light, over a dark GTK theme") << with([](InkEvidence& e) {
        e.portalScheme = ColorScheme::preferLight;
        e.gtkThemeName = QStringLiteral("Adwaita-dark");
    }) << darkInk() << InkReason::portalScheme;
    QTest::newRow("a dark GTK theme beats KDE's light scheme") << with([](InkEvidence& e) {
        e.gtkThemeName = QStringLiteral("Greybird-dark");
        e.kdeScheme = ColorScheme::preferLight;
    }) << lightInk() << InkReason::gtkTheme;
    // A name without "dark" is no proof of a light theme, so the choice goes on to KDE's scheme.
    // The ink would be dark either way; only the reason tells the two apart.
    QTest::newRow("a GTK theme not named dark says nothing") << with([](InkEvidence& e) {
        e.gtkThemeName = QStringLiteral("Adwaita");
        e.kdeScheme = ColorScheme::preferLight;
    }) << darkInk() << InkReason::kdeScheme;
    QTest::newRow("KDE's dark scheme") << with([](InkEvidence& e) { e.kdeScheme = ColorScheme::preferDark; })
                                       << lightInk() << InkReason::kdeScheme;
}

void TestPanelInk::choice()
{
    QFETCH(InkEvidence, evidence);
    QFETCH(QColor, ink);
    QFETCH(InkReason, reason);
    const solvane::panel::InkChoice choice = chooseInk(evidence);
    QCOMPARE(choice.ink, ink);
    // Several sources can lead to the same ink, so the reason is what shows which one decided.
    QCOMPARE(choice.reason, reason);
}

// "dark" counts in any case when it stands as a word of its own, here after '-' or '_', and a
// variant after ':' does not hide it. "Darkling" shows that a search for the bare letters would
// not do.
void TestPanelInk::darkThemeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dark");
    QTest::newRow("Adwaita-dark") << "Adwaita-dark" << true;
    QTest::newRow("Arc-Dark") << "Arc-Dark" << true;
    QTest::newRow("Yaru-dark with a variant") << "Yaru-dark:amber" << true;
    QTest::newRow("Materia_dark") << "Materia_dark" << true;
    QTest::newRow("Adwaita") << "Adwaita" << false;
    QTest::newRow("Greybird") << "Greybird" << false;
    QTest::newRow("a word that holds dark") << "Darkling" << false;
    QTest::newRow("empty") << "" << false;
}

void TestPanelInk::darkThemeNames()
{
    QFETCH(QString, name);
    QFETCH(bool, dark);
    QCOMPARE(solvane::panel::isDarkThemeName(name), dark);
}

// The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance, so it does not depend on
// the order and runs from 1 to 21. Black and white give 1.05 / 0.05 = 21; red, with a luminance of
// 0.2126, gives 1.05 / 0.2626, about 4.0 on white.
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
    // The expected values are rounded to two decimals, hence the tolerance: red on white is really
    // 3.998, which is 0.002 from the 4.0 in its row.
    QVERIFY2(
        qAbs(contrastRatio(first, second) - ratio) < 0.01, qPrintable(QString::number(contrastRatio(first, second))));
}

void TestPanelInk::drawnStripStandsOut_data()
{
    QTest::addColumn<std::optional<QColor>>("background");
    QTest::addColumn<ColorScheme>("scheme");

    QTest::newRow("black panel") << std::optional(QColor(0, 0, 0)) << ColorScheme::unknown;
    QTest::newRow("#1e1e1e panel") << std::optional(QColor(0x1e, 0x1e, 0x1e)) << ColorScheme::unknown;
    // The portal contradicts the panel here and in the #f6f5f4 row. Ink chosen by the portal would
    // be close to the panel's own shade and miss the contrast asked for below.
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
    InkEvidence evidence;
    evidence.panelBackground = background;
    evidence.portalScheme = scheme;
    const QColor ink = chooseInk(evidence).ink;
    // Half of the day is elapsed in both forms, so fill and bare track are each wide enough to
    // sample.
    for (const bool square : {false, true}) {
        const solvane::panel::StripLayout layout
            = square ? renderer.squareLayout(22, 0.5, 50, true) : renderer.layout(0.5, 50, true);
        // Drawn at scale 2, so each point of the layout is doubled below to find its pixel.
        const QImage image = renderer.image(layout, 2, ink);
        // A pixel in the middle of the fill, and one in the middle of the uncovered track.
        const QPointF inFill = layout.fill.center() * 2;
        // Halfway between the end of the fill and the end of the track: with ends at 20 and 38
        // points, that is 29, or pixel column 58.
        const QPointF inTrack
            = QPointF((layout.fill.right() + layout.track.right()) / 2, layout.track.center().y()) * 2;
        // The image may be partly transparent, so contrast is measured on the colour seen once the
        // pixel lies on the panel.
        const QColor fill = over(image.pixel(inFill.toPoint()), *background);
        const QColor track = over(image.pixel(inTrack.toPoint()), *background);
        const double fillContrast = contrastRatio(fill, *background);
        // On #777777 even pure white reaches only 4.48, so that row passes only with a dark ink,
        // and one close to black, whose limit is 4.69.
        QVERIFY2(fillContrast >= 4.5, qPrintable(QString::number(fillContrast)));
        // The track must be visible on the panel yet fainter than the fill, or the elapsed part
        // could not be told from the rest.
        QVERIFY(contrastRatio(track, *background) > 1);
        QVERIFY(contrastRatio(track, *background) < fillContrast);
    }
}

QTEST_MAIN(TestPanelInk)
#include "tst_panelink.moc"
