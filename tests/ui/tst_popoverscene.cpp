// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The popover's view as the application makes it: loaded into a window over a clock on fakes, its
// palette for the desktop's light or dark preference, what screen readers meet on each screen, and
// a screenshot of each screen in light and dark (kept as popover-SCREEN-APPEARANCE.png in the
// working folder; the geometry is checked by the QML tests, not by comparing pixels), and the
// settings gear as that screenshot shows it.

#include "FakeDay.h"
#include "l10n/qt/Translations.h"
#include "platform/login/AutostartLoginItems.h"
#include "ui/PopoverPalette.h"
#include "ui/PopoverScene.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
#include <set>
#include <tuple>
#include <utility>

Q_IMPORT_QML_PLUGIN(SolvanePlugin)

using solvane::platform::ColorScheme;
using solvane::test::FakeDay;
using solvane::ui::ClockBridge;
using solvane::ui::DesktopColours;
using solvane::ui::isLight;
using solvane::ui::kdePalette;
using solvane::ui::popoverPalette;
using solvane::ui::PopoverScene;

Q_DECLARE_METATYPE(DesktopColours)

namespace {
/// What a screen reader has of one element: role, name, description, and for what can be checked
/// whether it is (-1 for the rest).
using Element = std::tuple<QAccessible::Role, QString, QString, int>;
using Elements = std::multiset<Element>;

const QColor kLightWindow(0xfa, 0xfa, 0xfa);
const QColor kLightText(0x10, 0x10, 0x10);

QPalette paletteOf(const QColor& window, const QColor& text)
{
    QPalette palette(text, window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

/// Every element below `node` that a screen reader can reach, by role and name.
void collect(QAccessibleInterface* node, Elements& into, int depth = 0)
{
    if (node == nullptr || depth > 40) {
        return;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr || child->state().invisible) {
            continue;
        }
        const QAccessible::State state = child->state();
        into.emplace(child->role(), child->text(QAccessible::Name), child->text(QAccessible::Description),
            state.checkable ? int(state.checked) : -1);
        collect(child, into, depth + 1);
    }
}

/// Settings that show each progress settings screen with what it can show: a work day of
/// 09:00-17:30, Monday to Friday, two spans also shown; on the screen of what the panel follows, the
/// work day chosen without hours, so that the screen says why it follows the day.
void showSomeProgressSettings(ClockBridge& clock, ClockBridge::Screen screen)
{
    if (screen == ClockBridge::Screen::Follow) {
        clock.setFollow(ClockBridge::SpanKind::SpanWorkDay);
        return;
    }
    if (screen == ClockBridge::Screen::Measure || screen == ClockBridge::Screen::WorkDay
        || screen == ClockBridge::Screen::AlsoShow) {
        QVERIFY(clock.setWorkDay(QStringLiteral("09:00"), QStringLiteral("17:30"), 0x1f));
        QVERIFY(clock.setAlsoShown(ClockBridge::SpanKind::SpanWeek, true));
        QVERIFY(clock.setAlsoShown(ClockBridge::SpanKind::SpanMonth, true));
    }
}

/// A popover window with its view over the fake day.
struct Popover {
    FakeDay day;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<PopoverScene> scene;

    Popover()
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        scene = std::make_unique<PopoverScene>(engine, *day.clock());
    }

    Popover(const Popover&) = delete;
    Popover& operator=(const Popover&) = delete;
    Popover(Popover&&) = delete;
    Popover& operator=(Popover&&) = delete;

    bool show()
    {
        const QString errors = scene->load(window);
        if (!errors.isEmpty()) {
            qWarning("%s", qPrintable(errors));
            return false;
        }
        // As high as the view: 282, and more with rows of further spans.
        window.resize(300, static_cast<int>(std::ceil(scene->view()->height())));
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};
} // namespace

class TestPopoverScene : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void loadsIntoTheWindow();
    void reduceMotionReachesTheView();
    void applicationIcon();
    void followsTheApplicationPalette();
    void paletteForTheScheme_data();
    void paletteForTheScheme();
    void paletteForTheDesktop_data();
    void paletteForTheDesktop();
    void accessibility_data();
    void accessibility();
    void eachActionOnce_data();
    void eachActionOnce();
    void actionsAct();
    void windowDescription_data();
    void windowDescription();
    void realLoginFailureInTheAlert_data();
    void realLoginFailureInTheAlert();
    void screenshots_data();
    void screenshots();
    void textsStayInTheirRows_data();
    void textsStayInTheirRows();
    void spanScreenshots_data();
    void spanScreenshots();
    void quitKeyInTheLanguage_data();
    void quitKeyInTheLanguage();
    void gear_data();
    void gear();
    void contrast_data();
    void contrast();
};

void TestPopoverScene::initTestCase()
{
    QAccessible::setActive(true);
}

void TestPopoverScene::init()
{
    QGuiApplication::setWindowIcon(QIcon());
    QGuiApplication::setPalette(paletteOf(kLightWindow, kLightText));
}

void TestPopoverScene::loadsIntoTheWindow()
{
    Popover popover;
    QVERIFY(popover.show());
    QQuickItem* view = popover.scene->view();
    QVERIFY(view != nullptr);
    QCOMPARE(view->parentItem(), popover.window.contentItem());
    QCOMPARE(QSizeF(view->width(), view->height()), QSizeF(300, 282));
    QCOMPARE(view->property("clock").value<ClockBridge*>(), popover.day.clock());
    // Once: a second load keeps the view.
    QCOMPARE(popover.scene->load(popover.window), QString());
    QCOMPARE(popover.scene->view(), view);
}

void TestPopoverScene::reduceMotionReachesTheView()
{
    Popover popover;
    popover.scene->setReduceMotion(true);
    QVERIFY(popover.show());
    QCOMPARE(popover.scene->view()->property("reduceMotion").toBool(), true);
    popover.scene->setReduceMotion(false);
    QCOMPARE(popover.scene->view()->property("reduceMotion").toBool(), false);
}

void TestPopoverScene::applicationIcon()
{
    QVERIFY(PopoverScene::applicationIconSource().isEmpty());
    {
        Popover popover;
        QVERIFY(popover.show());
        QVERIFY(popover.scene->view()->property("iconSource").toUrl().isEmpty());
    }

    QPixmap pixmap(256, 256);
    pixmap.fill(QColor(0x20, 0x60, 0xc0));
    QGuiApplication::setWindowIcon(QIcon(pixmap));
    Popover popover;
    QVERIFY(popover.show());
    const QUrl source = popover.scene->view()->property("iconSource").toUrl();
    QCOMPARE(source, PopoverScene::applicationIconSource());
    QCOMPARE(source.scheme(), QStringLiteral("image"));
    // The provider draws the window icon at the size asked for.
    auto* provider = dynamic_cast<QQuickImageProvider*>(popover.engine.imageProvider(source.host()));
    QVERIFY(provider != nullptr);
    QSize size;
    const QPixmap drawn = provider->requestPixmap(source.path().mid(1), &size, QSize(128, 128));
    QCOMPARE(size, QSize(128, 128));
    QCOMPARE(drawn.toImage().pixelColor(64, 64), QColor(0x20, 0x60, 0xc0));
}

// Controls included: a switch and a quiet button draw with the application's colours, also after
// the palette changes while the popover is open.
void TestPopoverScene::followsTheApplicationPalette()
{
    Popover popover;
    popover.day.setScreen(ClockBridge::Screen::Settings);
    QVERIFY(popover.show());
    const auto colourOf = [&](const char* name, const char* property) {
        auto* item = popover.scene->view()->findChild<QObject*>(QString::fromLatin1(name));
        return item ? item->property(property).value<QColor>() : QColor();
    };
    QCOMPARE(colourOf("background", "color"), kLightWindow);
    QCOMPARE(colourOf("track", "color"), kLightText);
    QCOMPARE(colourOf("highlight", "color"), kLightText);

    const QPalette dark = popoverPalette(ColorScheme::preferDark, QGuiApplication::palette());
    QGuiApplication::setPalette(dark);
    QCOMPARE(colourOf("background", "color"), dark.color(QPalette::Window));
    QCOMPARE(colourOf("track", "color"), dark.color(QPalette::WindowText));
    QCOMPARE(colourOf("highlight", "color"), dark.color(QPalette::WindowText));
}

void TestPopoverScene::paletteForTheScheme_data()
{
    QTest::addColumn<ColorScheme>("scheme");
    QTest::addColumn<bool>("platformLight");
    QTest::addColumn<bool>("keepsPlatform");
    QTest::addColumn<bool>("light");

    QTest::newRow("no preference, light platform") << ColorScheme::unknown << true << true << true;
    QTest::newRow("no preference, dark platform") << ColorScheme::unknown << false << true << false;
    QTest::newRow("dark asked, light platform") << ColorScheme::preferDark << true << false << false;
    QTest::newRow("dark asked, dark platform") << ColorScheme::preferDark << false << true << false;
    QTest::newRow("light asked, dark platform") << ColorScheme::preferLight << false << false << true;
    QTest::newRow("light asked, light platform") << ColorScheme::preferLight << true << true << true;
}

void TestPopoverScene::paletteForTheScheme()
{
    QFETCH(ColorScheme, scheme);
    QFETCH(bool, platformLight);
    QFETCH(bool, keepsPlatform);
    QFETCH(bool, light);

    const QPalette platform = platformLight ? paletteOf(kLightWindow, kLightText)
                                            : paletteOf(QColor(0x30, 0x30, 0x38), QColor(0xe0, 0xe0, 0xe0));
    const QPalette chosen = popoverPalette(scheme, platform);
    QCOMPARE(isLight(chosen), light);
    QCOMPARE(chosen.color(QPalette::Window) == platform.color(QPalette::Window), keepsPlatform);
    // Whatever the choice, text stays readable on the window and on tooltips, links included.
    const auto contrast = [](const QColor& a, const QColor& b) { return std::abs(a.lightnessF() - b.lightnessF()); };
    QVERIFY(contrast(chosen.color(QPalette::Window), chosen.color(QPalette::WindowText)) > 0.5);
    QVERIFY(contrast(chosen.color(QPalette::ToolTipBase), chosen.color(QPalette::ToolTipText)) > 0.5);
    if (!keepsPlatform) {
        QVERIFY(contrast(chosen.color(QPalette::Window), chosen.color(QPalette::Link)) > 0.25);
    }
}

void TestPopoverScene::paletteForTheDesktop_data()
{
    namespace kde = solvane::platform::kdeglobals;
    QTest::addColumn<DesktopColours>("desktop");
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");

    const QColor fixedDark(0x24, 0x24, 0x24);
    const QColor breeze(239, 240, 241);
    const QColor breezeDark(42, 46, 50);
    const auto gtk = [](const char* name) {
        DesktopColours colours;
        colours.gtkThemeName = QString::fromLatin1(name);
        return colours;
    };
    DesktopColours gnomeDark;
    gnomeDark.gnomeScheme = ColorScheme::preferDark;
    DesktopColours portalLight = gtk("Adwaita-dark");
    portalLight.portalScheme = ColorScheme::preferLight;
    DesktopColours freshPlasma;
    freshPlasma.kdeColors = kde::breezeColors(false);
    DesktopColours darkPlasma;
    darkPlasma.kdeColors = kde::breezeColors(true);
    // Plasma's colours win over what else is said: the portal there derives its scheme from them.
    darkPlasma.portalScheme = ColorScheme::preferLight;

    QTest::newRow("nothing said: the platform's") << DesktopColours{} << kLightWindow << kLightText;
    QTest::newRow("Adwaita-dark on Xfce") << gtk("Adwaita-dark") << fixedDark << QColor(0xf2, 0xf2, 0xf2);
    QTest::newRow("another -dark theme") << gtk("Greybird-dark") << fixedDark << QColor(0xf2, 0xf2, 0xf2);
    QTest::newRow("a light theme says nothing") << gtk("Greybird") << kLightWindow << kLightText;
    QTest::newRow("GNOME prefer-dark, no portal") << gnomeDark << fixedDark << QColor(0xf2, 0xf2, 0xf2);
    QTest::newRow("the portal over the theme") << portalLight << kLightWindow << kLightText;
    QTest::newRow("Plasma, no kdeglobals: Breeze") << freshPlasma << breeze << QColor(35, 38, 41);
    QTest::newRow("Plasma, Breeze Dark") << darkPlasma << breezeDark << QColor(252, 252, 252);
}

void TestPopoverScene::paletteForTheDesktop()
{
    QFETCH(DesktopColours, desktop);
    QFETCH(QColor, window);
    QFETCH(QColor, text);

    const QPalette chosen = popoverPalette(desktop, paletteOf(kLightWindow, kLightText));
    QCOMPARE(chosen.color(QPalette::Window), window);
    QCOMPARE(chosen.color(QPalette::WindowText), text);
}

void TestPopoverScene::accessibility_data()
{
    QTest::addColumn<ClockBridge::Screen>("screen");
    QTest::addColumn<ClockBridge::LoginStatus>("status");
    QTest::addColumn<ClockBridge::LoginSettings>("settings");
    QTest::addColumn<bool>("showPercentage");
    QTest::addColumn<QList<Element>>("expected");

    using A = QAccessible;
    // Texts are paragraphs and titles headings, never static text, which Qt Quick makes focusable.
    const auto text = [](const char* name) { return Element{A::Paragraph, QString::fromUtf8(name), {}, -1}; };
    const auto heading = [](const char* name) { return Element{A::Heading, QString::fromUtf8(name), {}, -1}; };
    const auto button = [](const char* name, const char* description = "") {
        return Element{A::Button, QString::fromUtf8(name), QString::fromUtf8(description), -1};
    };
    const auto toggle = [](const char* name, bool on, const char* description = "") {
        return Element{A::CheckBox, QString::fromUtf8(name), QString::fromUtf8(description), int(on)};
    };
    // Each screen but the first is a pane named as its title: entering it, a screen reader says so.
    const auto pane = [](const char* name) { return Element{A::Pane, QString::fromUtf8(name), {}, -1}; };
    const char* percentageTip = "Show the percentage beside the panel strip";
    const auto startup = ClockBridge::LoginSettings::StartupApplications;

    // The whole of each screen: what is not listed (the chevrons, the dividers, the rows' own
    // titles and the shortcut's text beside their controls) is not there. 12:00:30: the percentage
    // row is one element with its label; the number, the sign and the hour strip are not there.
    QTest::newRow("progress") << ClockBridge::Screen::Progress << ClockBridge::LoginStatus::NotRegistered << startup
                              << true
                              << QList<Element>{heading("Solvane"), button("Settings"),
                                     Element{A::StaticText, u"50 percent of today elapsed"_qs, {}, -1},
                                     text("of today"), text("00:00"), text("24:00"), text("12h remaining")};
    QTest::newRow("settings") << ClockBridge::Screen::Settings << ClockBridge::LoginStatus::Enabled << startup << true
                              << QList<Element>{pane("Settings"), button("Back"), heading("Settings"),
                                     toggle("Show percentage", true, percentageTip), toggle("Launch at login", true),
                                     button("Progress…", "Today"), button("Notifications…"), button("About Solvane"),
                                     button("Quit Solvane", "Ctrl+Q")};
    QTest::newRow("settings, both off") << ClockBridge::Screen::Settings << ClockBridge::LoginStatus::NotRegistered
                                        << startup << false
                                        << QList<Element>{pane("Settings"), button("Back"), heading("Settings"),
                                               toggle("Show percentage", false, percentageTip),
                                               toggle("Launch at login", false), button("Progress…", "Today"),
                                               button("Notifications…"), button("About Solvane"),
                                               button("Quit Solvane", "Ctrl+Q")};
    QTest::newRow("settings, awaiting approval in startup applications")
        << ClockBridge::Screen::Settings << ClockBridge::LoginStatus::RequiresApproval << startup << true
        << QList<Element>{pane("Settings"), button("Back"), heading("Settings"),
               toggle("Show percentage", true, percentageTip), toggle("Launch at login", true),
               button("Allow in Startup Applications…"), button("Progress…", "Today"), button("Notifications…"),
               button("About Solvane"), button("Quit Solvane", "Ctrl+Q")};
    QTest::newRow("settings, awaiting approval in the autostart folder")
        << ClockBridge::Screen::Settings << ClockBridge::LoginStatus::RequiresApproval
        << ClockBridge::LoginSettings::AutostartFolder << true
        << QList<Element>{pane("Settings"), button("Back"), heading("Settings"),
               toggle("Show percentage", true, percentageTip), toggle("Launch at login", true),
               button("Open the Autostart Folder…"), button("Progress…", "Today"), button("Notifications…"),
               button("About Solvane"), button("Quit Solvane", "Ctrl+Q")};
    QTest::newRow("progress settings") << ClockBridge::Screen::Measure << ClockBridge::LoginStatus::NotRegistered
                                       << startup << true
                                       << QList<Element>{pane("Progress"), button("Back"), heading("Progress"),
                                              button("Panel follows", "Today"),
                                              toggle(
                                                  "Show time left", false, "Count the part of the span still to come"),
                                              Element{A::EditableText, u"Day starts at"_qs, {}, -1},
                                              button("Work day…", "Not set"), button("Also show in the popover…")};
    QTest::newRow("what the panel follows")
        << ClockBridge::Screen::Follow << ClockBridge::LoginStatus::NotRegistered << startup << true
        << QList<Element>{pane("Panel follows"), button("Back"), heading("Panel follows"),
               Element{A::RadioButton, u"Today"_qs, {}, 1}, Element{A::RadioButton, u"Work day"_qs, {}, 0},
               Element{A::RadioButton, u"This week"_qs, {}, 0}, Element{A::RadioButton, u"This month"_qs, {}, 0},
               Element{A::RadioButton, u"This year"_qs, {}, 0}};
    // Without a work day the switch for its start says why it is off, and its note is not read twice.
    QTest::newRow("notifications")
        << ClockBridge::Screen::Notifications << ClockBridge::LoginStatus::NotRegistered << startup << true
        << QList<Element>{pane("Notifications"), button("Back"), heading("Notifications"),
               Element{A::EditableText, u"Minutes before the end"_qs, u"Empty for none"_qs, -1},
               Element{A::CheckBox, u"When 25% is gone"_qs, {}, 0}, Element{A::CheckBox, u"When 50% is gone"_qs, {}, 0},
               Element{A::CheckBox, u"When 75% is gone"_qs, {}, 0}, Element{A::CheckBox, u"When 90% is gone"_qs, {}, 0},
               Element{A::CheckBox, u"When 100% is gone"_qs, {}, 0},
               toggle("When the work day starts", false, "Needs a work day: set one under Progress.")};
    QTest::newRow("about") << ClockBridge::Screen::About << ClockBridge::LoginStatus::NotRegistered << startup << true
                           << QList<Element>{pane("About Solvane"), button("Back"), heading("Solvane"),
                                  text("Version 1.0"), text("Solvane.\nThat’s it.")};
}

void TestPopoverScene::accessibility()
{
    QFETCH(ClockBridge::Screen, screen);
    QFETCH(ClockBridge::LoginStatus, status);
    QFETCH(ClockBridge::LoginSettings, settings);
    QFETCH(bool, showPercentage);
    QFETCH(QList<Element>, expected);

    QCoreApplication::setApplicationVersion(QString());
    Popover popover;
    popover.day.setLoginStatus(status);
    popover.day.setLoginSettings(settings);
    popover.day.clock()->setShowPercentage(showPercentage);
    popover.day.setScreen(screen);
    QVERIFY(popover.show());
    // Qt Quick's controls hand their checked state to the tree when a screen reader arrives (the
    // AT-SPI bridge turns accessibility on then), and at their completion while one is there. The
    // offscreen platform has no bridge: the arrival is announced here, as the bridge would.
    QAccessible::setActive(true);

    Elements found;
    collect(QAccessible::queryAccessibleInterface(&popover.window), found);
    const Elements wanted(expected.begin(), expected.end());
    if (found != wanted) {
        for (const auto& [role, name, description, checked] : found) {
            qWarning("found role %d \"%s\" \"%s\" %d", static_cast<int>(role), qPrintable(name),
                qPrintable(description), checked);
        }
    }
    QCOMPARE(found, wanted);
}

namespace {
/// Every element below `node`, shown or not.
void collectAll(QAccessibleInterface* node, QList<QAccessibleInterface*>& into, int depth = 0)
{
    if (node == nullptr || depth > 40) {
        return;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i)) {
            into.append(child);
            collectAll(child, into, depth + 1);
        }
    }
}

QString describe(QAccessibleInterface* element)
{
    return QStringLiteral("%1 \"%2\"").arg(int(element->role())).arg(element->text(QAccessible::Name));
}
} // namespace

// What a screen reader is offered on each screen, with everything each screen can show: each action
// once, those of the role (Press for a button, Toggle and Press for a check box or radio button); nothing
// hidden in the tree; texts read but never offered the focus, the percentage aside, which the
// popover's opening focuses.
void TestPopoverScene::eachActionOnce_data()
{
    QTest::addColumn<ClockBridge::Screen>("screen");
    QTest::addColumn<ClockBridge::LoginStatus>("status");

    using S = ClockBridge::Screen;
    const auto registered = ClockBridge::LoginStatus::NotRegistered;
    QTest::newRow("progress") << S::Progress << registered;
    QTest::newRow("settings, link hidden") << S::Settings << registered;
    QTest::newRow("settings, link shown") << S::Settings << ClockBridge::LoginStatus::RequiresApproval;
    QTest::newRow("progress settings") << S::Measure << registered;
    QTest::newRow("what the panel follows") << S::Follow << registered;
    QTest::newRow("work day") << S::WorkDay << registered;
    QTest::newRow("also show") << S::AlsoShow << registered;
    QTest::newRow("about") << S::About << registered;
}

void TestPopoverScene::eachActionOnce()
{
    QFETCH(ClockBridge::Screen, screen);
    QFETCH(ClockBridge::LoginStatus, status);

    Popover popover;
    popover.day.setLoginStatus(status);
    if (screen == ClockBridge::Screen::Progress) {
        popover.day.setProgress(false, u"week,month"_qs);
    } else {
        showSomeProgressSettings(*popover.day.clock(), screen);
    }
    popover.day.setScreen(screen);
    QVERIFY(popover.show());
    QAccessible::setActive(true);

    QList<QAccessibleInterface*> elements;
    collectAll(QAccessible::queryAccessibleInterface(&popover.window), elements);
    QVERIFY(elements.size() > 3);
    int controls = 0;
    for (QAccessibleInterface* element : std::as_const(elements)) {
        const QString what = describe(element);
        const QAccessible::State state = element->state();
        QVERIFY2(!state.invisible, qPrintable(what + u" is hidden, yet in the tree"_qs));
        QVERIFY2(element->role() != QAccessible::ToolTip, qPrintable(what + u": a tooltip that does not show"_qs));
        QStringList actions;
        if (QAccessibleActionInterface* action = element->actionInterface()) {
            actions = action->actionNames();
        }
        actions.removeAll(QAccessibleActionInterface::setFocusAction());
        const QString list = actions.join(u", ");
        switch (element->role()) {
        case QAccessible::Button:
            QVERIFY2(
                actions == QStringList{QAccessibleActionInterface::pressAction()}, qPrintable(what + u": "_qs + list));
            QVERIFY2(state.focusable, qPrintable(what));
            ++controls;
            break;
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
            // Qt lists Press beside Toggle for these roles; both do what a click does.
            QVERIFY2(actions
                    == QStringList(
                        {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()}),
                qPrintable(what + u": "_qs + list));
            QVERIFY2(state.focusable, qPrintable(what));
            ++controls;
            break;
        case QAccessible::StaticText:
        case QAccessible::Paragraph:
        case QAccessible::Heading: {
            const bool percentage = element->object() != nullptr && element->object()->objectName() == u"percentageRow";
            QVERIFY2(state.focusable == percentage,
                qPrintable(what + u" focusable: "_qs + QString::number(state.focusable)));
            QVERIFY2(actions.isEmpty(), qPrintable(what + u": "_qs + list));
            break;
        }
        default:
            QVERIFY2(
                actions.isEmpty() || element->role() == QAccessible::EditableText, qPrintable(what + u": "_qs + list));
            break;
        }
    }
    QVERIFY(controls > 0);
}

// The one action does what a click does, once: Toggle flips the switch one way, Press opens the
// row's screen.
void TestPopoverScene::actionsAct()
{
    Popover popover;
    popover.day.clock()->setShowPercentage(true);
    popover.day.setScreen(ClockBridge::Screen::Settings);
    QVERIFY(popover.show());
    QAccessible::setActive(true);
    QList<QAccessibleInterface*> elements;
    collectAll(QAccessible::queryAccessibleInterface(&popover.window), elements);
    const auto named = [&](const QString& name) -> QAccessibleInterface* {
        for (QAccessibleInterface* element : std::as_const(elements)) {
            if (element->text(QAccessible::Name) == name && element->actionInterface() != nullptr) {
                return element;
            }
        }
        return nullptr;
    };
    QAccessibleInterface* toggle = named(u"Show percentage"_qs);
    QVERIFY(toggle != nullptr);
    toggle->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(popover.day.clock()->showPercentage(), false);
    QAccessibleInterface* about = named(u"About Solvane"_qs);
    QVERIFY(about != nullptr);
    about->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(popover.day.clock()->screen(), ClockBridge::Screen::About);
}

void TestPopoverScene::windowDescription_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("workDay");
    QTest::addColumn<QString>("atNoon"); // 12:00:30
    QTest::addColumn<QString>("early"); // 01:19

    QTest::newRow("English") << QString() << QString() << u"50 percent of today elapsed, 12 hours remaining"_qs
                             << u"5 percent of today elapsed, 22 hours 41 minutes remaining"_qs;
    QTest::newRow("English, a work day") << QString() << u"09:00-17:30"_qs
                                         << u"35 percent of the work day elapsed, 5 hours 30 minutes left"_qs
                                         << u"0 percent of the work day elapsed, starts in 7 hours 41 minutes"_qs;
    QTest::newRow("German") << u"de"_qs << QString() << u"50 Prozent des Tages vergangen, noch 12 Stunden"_qs
                            << u"5 Prozent des Tages vergangen, noch 22 Stunden 41 Minuten"_qs;
}

// The window's node: named by its title, described by the day's state, which it follows.
void TestPopoverScene::windowDescription()
{
    QFETCH(QString, language);
    QFETCH(QString, workDay);
    QFETCH(QString, atNoon);
    QFETCH(QString, early);

    const auto translator = solvane::l10n::loadTranslations(language);
    QCOMPARE(translator != nullptr, !language.isEmpty());
    if (translator) {
        QCoreApplication::installTranslator(translator.get());
    }
    const QLocale before;
    QLocale::setDefault(language.isEmpty() ? QLocale(u"en_US"_qs) : QLocale(language));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });

    Popover popover;
    popover.day.setWorkDay(workDay);
    // As the application names it.
    popover.window.setTitle(u"Solvane"_qs);
    QVERIFY(popover.show());
    QAccessible::setActive(true);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&popover.window);
    QVERIFY(node != nullptr);
    QCOMPARE(node->role(), QAccessible::Window);
    QCOMPARE(node->text(QAccessible::Name), u"Solvane"_qs);
    QCOMPARE(node->text(QAccessible::Description), atNoon);
    // The window's own children, as Qt Quick's node has them: the screen's.
    QVERIFY(node->childCount() > 0);
    for (int i = 0; i < node->childCount(); ++i) {
        QCOMPARE(node->indexOfChild(node->child(i)), i);
        QCOMPARE(node->child(i)->parent(), node);
    }

    // It follows the day. (The change is told to screen readers as DescriptionChanged, which the
    // offscreen platform, with no accessibility bridge, does not pass on to be seen here.)
    popover.day.setTimeOfDay(1 * 3600 + 19 * 60);
    QCOMPARE(node->text(QAccessible::Description), early);
    QCOMPARE(node->text(QAccessible::Name), u"Solvane"_qs);
    QCOMPARE(QAccessible::queryAccessibleInterface(&popover.window), node);
}

void TestPopoverScene::realLoginFailureInTheAlert_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("switchName");
    QTest::addColumn<QString>("words"); // what failed and why; the system's text follows

    QTest::newRow("English") << QString() << u"Launch at login"_qs
                             << u"The autostart folder could not be written: a file is where a folder should be"_qs;
    QTest::newRow("German") << u"de"_qs << u"Bei Anmeldung starten"_qs
                            << u"Der Autostart-Ordner konnte nicht geschrieben werden: Wo ein Ordner sein sollte, "
                               "liegt eine Datei"_qs;
}

// The whole way from the file system to the alert: a file where the autostart folder goes, the
// switch flipped as a screen reader flips it, and the alert says what failed and why, in the
// language, with the system's own text after.
void TestPopoverScene::realLoginFailureInTheAlert()
{
    namespace fs = std::filesystem;
    QFETCH(QString, language);
    QFETCH(QString, switchName);
    QFETCH(QString, words);

    const auto translator = solvane::l10n::loadTranslations(language);
    QCOMPARE(translator != nullptr, !language.isEmpty());
    if (translator) {
        QCoreApplication::installTranslator(translator.get());
    }
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const fs::path config = fs::path(QFile::encodeName(home.path()).toStdString()) / "config";
    fs::create_directories(config);
    std::ofstream(config / "autostart") << "not a folder\n";
    solvane::platform::AutostartSetup setup;
    setup.folder = config / "autostart";
    // Any executable file will do: this test program.
    setup.program = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    solvane::platform::AutostartLoginItems items(setup);

    solvane::test::FakeClockParts parts{FakeDay::kStart};
    solvane::core::DayClock clock({
        .now = [&parts] { return parts.time.read(); },
        .currentCalendar = [] { return std::make_unique<solvane::test::FixedOffsetCalendar>(); },
        .scheduler = parts.scheduler,
        .defaultCenter = parts.defaultCenter,
        .workspaceCenter = parts.workspaceCenter,
        .preferences = parts.preferences,
        .loginItems = items,
    });
    const auto stop = qScopeGuard([&] { clock.stop(); });
    ClockBridge bridge(clock, items, {});
    clock.setScreen(solvane::core::DayClock::Screen::settings);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    PopoverScene scene(engine, bridge);
    QCOMPARE(scene.load(window), QString());
    window.resize(300, static_cast<int>(std::ceil(scene.view()->height())));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessible::setActive(true);

    QList<QAccessibleInterface*> elements;
    collectAll(QAccessible::queryAccessibleInterface(&window), elements);
    const auto launch = std::find_if(elements.begin(), elements.end(), [&](QAccessibleInterface* element) {
        return element->text(QAccessible::Name) == switchName && element->actionInterface() != nullptr;
    });
    QVERIFY(launch != elements.end());
    (*launch)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());

    const QString expected = words + u" ("_qs + QString::fromLocal8Bit(std::strerror(ENOTDIR)) + u")."_qs;
    auto* message = scene.view()->findChild<QQuickItem*>(u"message"_qs);
    QVERIFY(message != nullptr);
    QVERIFY(message->isVisible());
    QCOMPARE(message->property("text").toString(), expected);
    // What a screen reader reads of the alert: the title, and the same text.
    elements.clear();
    collectAll(QAccessible::queryAccessibleInterface(&window), elements);
    const auto alert = std::find_if(elements.begin(), elements.end(),
        [](QAccessibleInterface* element) { return element->role() == QAccessible::AlertMessage; });
    QVERIFY(alert != elements.end());
    QCOMPARE((*alert)->text(QAccessible::Description), expected);
    // Nothing was written: the file stays where the folder would be.
    QVERIFY(fs::is_regular_file(config / "autostart"));
}

void TestPopoverScene::screenshots_data()
{
    QTest::addColumn<ClockBridge::Screen>("screen");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("workDay");
    // A text of the screen in that language, by the object that shows it, and the text.
    QTest::addColumn<QString>("textObject");
    QTest::addColumn<QString>("text");

    const QString none;
    for (const auto& [name, screen] : {std::pair{"progress", ClockBridge::Screen::Progress},
             std::pair{"settings", ClockBridge::Screen::Settings}, std::pair{"about", ClockBridge::Screen::About},
             std::pair{"measure", ClockBridge::Screen::Measure}, std::pair{"follow", ClockBridge::Screen::Follow},
             std::pair{"workday", ClockBridge::Screen::WorkDay}, std::pair{"alsoshow", ClockBridge::Screen::AlsoShow},
             std::pair{"notifications", ClockBridge::Screen::Notifications}}) {
        QTest::addRow("%s-light", name) << screen << false << none << none << none << none;
        QTest::addRow("%s-dark", name) << screen << true << none << none << none << none;
    }
    // Light, in German and French, with the locale's numbers and hours.
    QTest::addRow("progress-de-light") << ClockBridge::Screen::Progress << false << u"de"_qs << none << u"caption"_qs
                                       << u"des Tages"_qs;
    QTest::addRow("settings-de-light") << ClockBridge::Screen::Settings << false << u"de"_qs << none << u"title"_qs
                                       << u"Einstellungen"_qs;
    QTest::addRow("about-de-light") << ClockBridge::Screen::About << false << u"de"_qs << none << u"note"_qs
                                    << u"Solvane.\nMehr nicht."_qs;
    QTest::addRow("progress-fr-light") << ClockBridge::Screen::Progress << false << u"fr"_qs << none
                                       << u"percentSign"_qs << u"\u202f%"_qs;
    QTest::addRow("settings-fr-light") << ClockBridge::Screen::Settings << false << u"fr"_qs << none << u"title"_qs
                                       << u"Param\u00e8tres"_qs;
    QTest::addRow("about-fr-light") << ClockBridge::Screen::About << false << u"fr"_qs << none << u"note"_qs
                                    << u"Solvane.\nC\u2019est tout."_qs;
    // The work day of the settings file, 09:00-17:30: at 15:48, 80 % of it.
    QTest::addRow("progress-workday-light") << ClockBridge::Screen::Progress << false << none << u"09:00-17:30"_qs
                                            << u"caption"_qs << u"of the work day"_qs;
    QTest::addRow("progress-workday-dark")
        << ClockBridge::Screen::Progress << true << none << u"09:00-17:30"_qs << none << none;
    QTest::addRow("progress-workday-de-light") << ClockBridge::Screen::Progress << false << u"de"_qs
                                               << u"09:00-17:30"_qs << u"caption"_qs << u"des Arbeitstags"_qs;
    QTest::addRow("progress-workday-fr-light") << ClockBridge::Screen::Progress << false << u"fr"_qs
                                               << u"09:00-17:30"_qs << u"remaining"_qs << u"il reste 1 h 42 min"_qs;
}

void TestPopoverScene::screenshots()
{
    QFETCH(ClockBridge::Screen, screen);
    QFETCH(bool, dark);
    QFETCH(QString, language);
    QFETCH(QString, workDay);
    QFETCH(QString, textObject);
    QFETCH(QString, text);

    // Installed before the view is made, as the application installs them before loading the module.
    const auto translator = solvane::l10n::loadTranslations(language);
    QCOMPARE(translator != nullptr, !language.isEmpty());
    if (translator) {
        QCoreApplication::installTranslator(translator.get());
    }
    const QLocale before;
    QLocale::setDefault(language.isEmpty() ? before : QLocale(language));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });

    const QPalette palette = popoverPalette(
        dark ? ColorScheme::preferDark : ColorScheme::preferLight, paletteOf(kLightWindow, kLightText));
    QGuiApplication::setPalette(palette);
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(SOLVANE_ICON_FILE)));
    QVERIFY(!QGuiApplication::windowIcon().isNull());
    Popover popover;
    // 15:48: 65 %, a day well under way; launch at login waiting for approval, so the link shows.
    popover.day.setTimeOfDay(15 * 3600 + 48 * 60);
    popover.day.setLoginStatus(ClockBridge::LoginStatus::RequiresApproval);
    popover.day.setWorkDay(workDay);
    showSomeProgressSettings(*popover.day.clock(), screen);
    popover.day.setScreen(screen);
    QVERIFY(popover.show());
    if (!textObject.isEmpty()) {
        // The screen shown is the one whose text is looked for: another screen's is hidden.
        const auto found = popover.scene->view()->findChildren<QQuickItem*>(textObject);
        QStringList texts;
        for (const QQuickItem* item : found) {
            if (item->isVisible() && item->opacity() > 0) {
                texts.append(item->property("text").toString());
            }
        }
        QVERIFY2(texts.contains(text), qPrintable(texts.join(" | ")));
    }

    const QImage image = popover.window.grabWindow();
    const qreal ratio = popover.window.devicePixelRatio();
    QCOMPARE(image.size(), (QSizeF(300, 282) * ratio).toSize());
    QCOMPARE(image.pixelColor(2, 2).rgb(), palette.color(QPalette::Window).rgb());
    // Something was drawn in the text colour's direction: the screen is not blank.
    int inked = 0;
    const bool lightWindow = !dark;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int lightness = image.pixelColor(x, y).lightness();
            inked += lightWindow ? (lightness < 128) : (lightness > 128);
        }
    }
    QVERIFY2(inked > 100, qPrintable(QStringLiteral("only %1 inked pixels").arg(inked)));
    const QString name = QStringLiteral("popover-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY2(image.save(name), qPrintable(name));
}

void TestPopoverScene::textsStayInTheirRows_data()
{
    QTest::addColumn<ClockBridge::Screen>("screen");
    QTest::addColumn<QString>("language");

    for (const auto& [name, screen] : {std::pair{"settings", ClockBridge::Screen::Settings},
             std::pair{"progress settings", ClockBridge::Screen::Measure},
             std::pair{"what the panel follows", ClockBridge::Screen::Follow},
             std::pair{"work day", ClockBridge::Screen::WorkDay},
             std::pair{"also show", ClockBridge::Screen::AlsoShow}}) {
        for (const char* language : {"en", "de", "fr", "es"}) {
            QTest::addRow("%s, %s", name, language) << screen << QString::fromLatin1(language);
        }
    }
}

void TestPopoverScene::spanScreenshots_data()
{
    QTest::addColumn<QString>("follow"); // FakeDay::follow's words, or a work day's window
    QTest::addColumn<QString>("alsoShow");
    QTest::addColumn<int>("height");
    // A text of the screen, by the object that shows it, and the text.
    QTest::addColumn<QString>("textObject");
    QTest::addColumn<QString>("text");

    const struct {
        const char* name;
        QString follow;
        QString alsoShow;
        int height;
        QString textObject;
        QString text;
    } spans[] = {
        {"day", u"day 04:00"_qs, {}, 282, u"scaleEnd"_qs, u"04:00"_qs},
        {"workday", u"09:00-17:30"_qs, {}, 282, u"caption"_qs, u"of the work day"_qs},
        {"week", u"week"_qs, {}, 282, u"cellLabel0"_qs, u"Mon"_qs},
        {"month", u"month"_qs, {}, 282, u"scaleEnd"_qs, u"31"_qs},
        {"year", u"year"_qs, {}, 282, u"cellLabel11"_qs, u"D"_qs},
        {"rows", u"day"_qs, u"week,month,year"_qs, 282 + 10 + 3 * 24, u"name"_qs, u"This year"_qs},
    };
    for (const auto& span : spans) {
        for (const char* appearance : {"light", "dark"}) {
            QTest::addRow("%s-%s", span.name, appearance)
                << span.follow << span.alsoShow << span.height << span.textObject << span.text;
        }
    }
}

// Every text a screen draws keeps within the popover's margins, in every language: a longer one
// wraps or is cut short (and then is whole in its tooltip and accessible name). With the approval
// link, the work day's note and the spans' limit showing, where each screen has them.
void TestPopoverScene::textsStayInTheirRows()
{
    QFETCH(ClockBridge::Screen, screen);
    QFETCH(QString, language);

    const auto translator = solvane::l10n::loadTranslations(language);
    if (translator) {
        QCoreApplication::installTranslator(translator.get());
    }
    const QLocale before;
    QLocale::setDefault(QLocale(language));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });

    Popover popover;
    popover.day.setLoginStatus(ClockBridge::LoginStatus::RequiresApproval);
    showSomeProgressSettings(*popover.day.clock(), screen);
    // The third, which brings the note on the limit.
    QVERIFY(popover.day.clock()->setAlsoShown(ClockBridge::SpanKind::SpanYear, true));
    popover.day.setScreen(screen);
    QVERIFY(popover.show());

    auto* area = popover.scene->view()->findChild<QQuickItem*>(QStringLiteral("screenArea"));
    QVERIFY(area != nullptr);
    const QRectF room = area->mapRectToScene(QRectF(0, 0, area->width(), area->height()));
    // By the items' tree: a Repeater's rows are not the QObject children of their screen.
    QList<QQuickItem*> items;
    const std::function<void(QQuickItem*)> gather = [&](QQuickItem* parent) {
        for (QQuickItem* child : parent->childItems()) {
            items.append(child);
            gather(child);
        }
    };
    gather(area);
    int texts = 0;
    for (QQuickItem* item : items) {
        if (!item->isVisible() || !item->inherits("QQuickText") || item->property("text").toString().isEmpty()) {
            continue;
        }
        bool shown = true;
        for (const QQuickItem* up = item; up != nullptr; up = up->parentItem()) {
            shown = shown && up->isVisible() && up->opacity() > 0;
        }
        if (!shown) {
            continue;
        }
        ++texts;
        // Where the drawn text lies in its item, by its alignment.
        const qreal drawn = item->property("contentWidth").toReal();
        const int alignment = item->property("horizontalAlignment").toInt();
        const qreal left = alignment == Qt::AlignRight ? item->width() - drawn
            : alignment == Qt::AlignHCenter            ? (item->width() - drawn) / 2
                                                       : 0;
        const QRectF box = item->mapRectToScene(QRectF(left, 0, drawn, item->height()));
        QVERIFY2(box.left() >= room.left() - 0.5 && box.right() <= room.right() + 0.5,
            qPrintable(QStringLiteral("\"%1\" runs from %2 to %3, the screen from %4 to %5")
                           .arg(item->property("text").toString())
                           .arg(box.left())
                           .arg(box.right())
                           .arg(room.left())
                           .arg(room.right())));
        QVERIFY2(box.bottom() <= room.bottom() + 0.5,
            qPrintable(QStringLiteral("\"%1\" ends at %2, below the screen's %3")
                           .arg(item->property("text").toString())
                           .arg(box.bottom())
                           .arg(room.bottom())));
    }
    QVERIFY(texts > 3);
}

// Each span on the progress screen, and the rows of three further ones, light and dark, kept as
// popover-span-SPAN-APPEARANCE.png: in British English, with its 24-hour times, its week from
// Monday and its month initials.
void TestPopoverScene::spanScreenshots()
{
    QFETCH(QString, follow);
    QFETCH(QString, alsoShow);
    QFETCH(int, height);
    QFETCH(QString, textObject);
    QFETCH(QString, text);
    const bool dark = QString::fromLatin1(QTest::currentDataTag()).endsWith(u"-dark");

    const QLocale before;
    QLocale::setDefault(QLocale(u"en_GB"_qs));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    const QPalette palette = popoverPalette(
        dark ? ColorScheme::preferDark : ColorScheme::preferLight, paletteOf(kLightWindow, kLightText));
    QGuiApplication::setPalette(palette);
    Popover popover;
    // Friday 2026-12-18, 15:48.
    popover.day.setTimeOfDay(15 * 3600 + 48 * 60);
    if (follow.contains(u':') && follow.contains(u'-')) {
        popover.day.setWorkDay(follow);
    } else {
        popover.day.follow(follow);
    }
    popover.day.setProgress(false, alsoShow);
    popover.day.setScreen(ClockBridge::Screen::Progress);
    QVERIFY(popover.show());
    // Along the items drawn: a repeater's are not the object children of anything in the view.
    QStringList texts;
    const std::function<void(const QQuickItem*)> look = [&](const QQuickItem* item) {
        if (!item->isVisible()) {
            return;
        }
        if (item->objectName() == textObject) {
            texts.append(item->property("text").toString());
        }
        for (const QQuickItem* child : item->childItems()) {
            look(child);
        }
    };
    look(popover.scene->view());
    QVERIFY2(texts.contains(text), qPrintable(texts.join(" | ")));

    const QImage image = popover.window.grabWindow();
    QCOMPARE(image.size(), (QSizeF(300, height) * popover.window.devicePixelRatio()).toSize());
    QCOMPARE(image.pixelColor(2, 2).rgb(), palette.color(QPalette::Window).rgb());
    const QString name = QStringLiteral("popover-span-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY2(image.save(name), qPrintable(name));
}

void TestPopoverScene::quitKeyInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    QTest::newRow("en") << u"en"_qs << u"Ctrl+Q"_qs;
    QTest::newRow("de") << u"de"_qs << u"Strg+Q"_qs;
    QTest::newRow("fr") << u"fr"_qs << u"Ctrl+Q"_qs;
    QTest::newRow("es") << u"es"_qs << u"Ctrl+Q"_qs;
}

// The Quit row writes the key as the language names it, as Qt's native text of the shortcut does.
void TestPopoverScene::quitKeyInTheLanguage()
{
    QFETCH(QString, language);
    const auto translator = solvane::l10n::loadTranslations(language);
    if (translator) {
        QCoreApplication::installTranslator(translator.get());
    }
    Popover popover;
    popover.day.setScreen(ClockBridge::Screen::Settings);
    QVERIFY(popover.show());
    const auto* text = popover.scene->view()->findChild<QQuickItem*>(u"shortcutText"_qs);
    QVERIFY(text != nullptr);
    QTEST(text->property("text").toString(), "shown");
}

void TestPopoverScene::gear_data()
{
    QTest::addColumn<bool>("dark");

    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The gear is in the window's grab, as the screenshots keep it: the text colour's ink (blended
// into the window only at its edges), centred in its box, eight teeth round a hole.
void TestPopoverScene::gear()
{
    QFETCH(bool, dark);

    const QPalette palette = popoverPalette(
        dark ? ColorScheme::preferDark : ColorScheme::preferLight, paletteOf(kLightWindow, kLightText));
    QGuiApplication::setPalette(palette);
    Popover popover;
    QVERIFY(popover.show());
    auto* gear = popover.scene->view()->findChild<QQuickItem*>(QStringLiteral("gear"));
    QVERIFY(gear != nullptr);
    const QImage image = popover.window.grabWindow();
    const qreal ratio = popover.window.devicePixelRatio();
    const QRectF box = gear->mapRectToScene(QRectF(0, 0, gear->width(), gear->height()));
    const QRect pixels = QRectF(box.topLeft() * ratio, box.size() * ratio).toAlignedRect().adjusted(-1, -1, 1, 1);
    QVERIFY(box.width() >= 12 && QRect(QPoint(0, 0), image.size()).contains(pixels));

    // How far each pixel is from the window's colour towards the text's, 0 to 1, and how far it
    // is off that line (another colour).
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    const double tr = text.red() - window.red();
    const double tg = text.green() - window.green();
    const double tb = text.blue() - window.blue();
    const double span = tr * tr + tg * tg + tb * tb;
    QVERIFY(span > 0);
    const auto inkAt = [&](int x, int y, double* off = nullptr) {
        const QColor c = image.pixelColor(x, y);
        const double r = c.red() - window.red();
        const double g = c.green() - window.green();
        const double b = c.blue() - window.blue();
        const double ink = (r * tr + g * tg + b * tb) / span;
        if (off != nullptr) {
            *off = std::max({std::abs(r - ink * tr), std::abs(g - ink * tg), std::abs(b - ink * tb)});
        }
        return ink;
    };

    double total = 0;
    double sumX = 0;
    double sumY = 0;
    int solid = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            double off = 0;
            const double ink = inkAt(x, y, &off);
            QVERIFY2(off <= 3 && ink > -0.02 && ink < 1.02,
                qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(image.pixelColor(x, y).name())));
            total += ink;
            sumX += ink * (x + 0.5);
            sumY += ink * (y + 0.5);
            solid += image.pixelColor(x, y).rgb() == text.rgb();
        }
    }
    QVERIFY2(solid > 0, "no pixel in the text colour");
    const QPointF centre = QRectF(box.topLeft() * ratio, box.size() * ratio).center();
    QVERIFY2(std::abs(sumX / total - centre.x()) < 0.5 && std::abs(sumY / total - centre.y()) < 0.5,
        qPrintable(QStringLiteral("ink centred on %1,%2, the box on %3,%4")
                       .arg(sumX / total)
                       .arg(sumY / total)
                       .arg(centre.x())
                       .arg(centre.y())));

    const auto inkAtPoint = [&](QPointF p) { return inkAt(static_cast<int>(p.x()), static_cast<int>(p.y())); };
    QVERIFY2(inkAtPoint(centre) < 0.1, "no hole");
    // Round the rim between the body and the tips: ink on each tooth, the window between them.
    const double rim = 0.87 * box.width() * ratio / 2;
    int changes = 0;
    bool wasInk = inkAtPoint(centre + QPointF(0, -rim)) > 0.5;
    QVERIFY2(wasInk, "no tooth at the top");
    const int samples = 720;
    for (int i = 1; i <= samples; ++i) {
        const double a = 2 * std::numbers::pi * i / samples;
        const bool isInk = inkAtPoint(centre + rim * QPointF(std::sin(a), -std::cos(a))) > 0.5;
        changes += isInk != wasInk;
        wasInk = isInk;
    }
    QCOMPARE(changes, 2 * 8);
}

namespace {
/// WCAG 2's relative luminance and contrast ratio, computed here rather than taken from the view.
double luminance(const QColor& colour)
{
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// The first item named by each part of `path` ("percentageSwitch/track") in turn, visible ones
/// only: hidden screens hold items of the same names.
QQuickItem* itemAt(QQuickItem* root, const QString& path)
{
    QQuickItem* at = root;
    for (const QString& name : path.split(u'/')) {
        QQuickItem* next = nullptr;
        const std::function<void(QQuickItem*)> look = [&](QQuickItem* item) {
            for (QQuickItem* child : item->childItems()) {
                if (next != nullptr || !child->isVisible() || child->opacity() <= 0) {
                    continue;
                }
                if (child->objectName() == name) {
                    next = child;
                    return;
                }
                look(child);
            }
        };
        look(at);
        if (next == nullptr) {
            return nullptr;
        }
        at = next;
    }
    return at;
}
} // namespace

// The contrast with the popover's window that reaches the user, from the window's grab: each text
// against WCAG's 4.5 : 1 at its most inked pixel (the glyphs' cores), each control's shape in its
// unchosen state against 3 : 1 where it is drawn (the middle of a track or a cell to come, the
// left side of a frame or a ring), in light and dark and in Breeze's and Breeze Dark's colours.
void TestPopoverScene::contrast_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<ClockBridge::Screen>("screen");
    QTest::addColumn<QString>("item"); // a path of object names
    QTest::addColumn<QString>("sample"); // "text", "inside", "leftSide", or "cell" and its number
    QTest::addColumn<double>("least");

    const QPalette platform = paletteOf(kLightWindow, kLightText);
    const std::pair<const char*, QPalette> palettes[] = {
        {"light", popoverPalette(ColorScheme::preferLight, platform)},
        {"dark", popoverPalette(ColorScheme::preferDark, platform)},
        {"Breeze", kdePalette(solvane::platform::kdeglobals::breezeColors(false))},
        {"Breeze Dark", kdePalette(solvane::platform::kdeglobals::breezeColors(true))},
    };
    using S = ClockBridge::Screen;
    const struct {
        const char* name;
        S screen;
        QString item;
        QString sample;
        double least;
    } controls[] = {
        {"switch off", S::Settings, u"percentageSwitch/track"_qs, u"rightEnd"_qs, 3},
        {"hour to come", S::Progress, u"hourStrip"_qs, u"cell20"_qs, 3},
        {"span bar to come", S::Progress, u"alsoShown/bar"_qs, u"rightEnd"_qs, 3},
        {"time field", S::Measure, u"dayStartField/field"_qs, u"leftSide"_qs, 3},
        {"day not chosen", S::WorkDay, u"day6"_qs, u"leftSide"_qs, 3},
        {"radio button off", S::Follow, u"choice2/mark"_qs, u"leftSide"_qs, 3},
        {"check box off", S::AlsoShow, u"choice0/mark"_qs, u"leftSide"_qs, 3},
        {"00:00", S::Progress, u"scaleStart"_qs, u"text"_qs, 4.5},
        {"24:00", S::Progress, u"scaleEnd"_qs, u"text"_qs, 4.5},
        {"caption", S::Progress, u"caption"_qs, u"text"_qs, 4.5},
        {"time left", S::Progress, u"remaining"_qs, u"text"_qs, 4.5},
        {"shortcut", S::Settings, u"shortcutText"_qs, u"text"_qs, 4.5},
        {"row value", S::Measure, u"followRow/value"_qs, u"text"_qs, 4.5},
    };
    for (const auto& [appearance, palette] : palettes) {
        for (const auto& control : controls) {
            QTest::addRow("%s, %s", control.name, appearance)
                << palette << control.screen << control.item << control.sample << control.least;
        }
    }
}

void TestPopoverScene::contrast()
{
    QFETCH(QPalette, palette);
    QFETCH(ClockBridge::Screen, screen);
    QFETCH(QString, item);
    QFETCH(QString, sample);
    QFETCH(double, least);

    QGuiApplication::setPalette(palette);
    Popover popover;
    popover.day.setTimeOfDay(15 * 3600 + 48 * 60);
    popover.day.clock()->setShowPercentage(false);
    if (screen == ClockBridge::Screen::Progress) {
        // 15:48 of the day, a third of the week: the week's bar has a part to come.
        popover.day.setProgress(false, u"week"_qs);
    } else {
        showSomeProgressSettings(*popover.day.clock(), screen);
    }
    popover.day.setScreen(screen);
    QVERIFY(popover.show());
    QQuickItem* found = itemAt(popover.scene->view(), item);
    QVERIFY2(found != nullptr, qPrintable(item));

    const QImage image = popover.window.grabWindow();
    const qreal ratio = popover.window.devicePixelRatio();
    const QColor window = image.pixelColor(2, 2);
    QCOMPARE(window.rgb(), palette.color(QPalette::Window).rgb());
    const double w = found->width();
    const double h = found->height();
    QRectF area(0, 0, w, h);
    if (sample == u"rightEnd") {
        area = QRectF(w - 5, h / 2 - 1, 3, 2);
    } else if (sample == u"leftSide") {
        area = QRectF(0, h / 2 - 1, 2, 2);
    } else if (sample.startsWith(u"cell")) {
        QRectF rect;
        QVERIFY(QMetaObject::invokeMethod(
            found, "cellRect", Q_RETURN_ARG(QRectF, rect), Q_ARG(int, sample.mid(4).toInt())));
        area = QRectF(rect.center() - QPointF(1, 3), QSizeF(2, 6));
    }
    const QRect pixels = QRectF(found->mapRectToScene(area).topLeft() * ratio, area.size() * ratio).toAlignedRect();
    QVERIFY(!pixels.isEmpty() && image.rect().contains(pixels));
    double best = 1;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            best = std::max(best, contrastRatio(image.pixelColor(x, y), window));
        }
    }
    qInfo("%s: %.2f:1", QTest::currentDataTag(), best);
    QVERIFY2(best >= least, qPrintable(QStringLiteral("%1:1, short of %2:1").arg(best, 0, 'f', 2).arg(least)));
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    TestPopoverScene test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_popoverscene.moc"
