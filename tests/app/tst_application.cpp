// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The start-up decisions that need no display: whether there is a graphical session, and where the
// application's icon comes from for an installed or an uninstalled build.

#include "app/Application.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <optional>

using solvane::app::applicationIcon;
using solvane::app::DisplayProbes;
using solvane::app::graphicalPlatform;

// Qt Test runs the private slots in order, and a slot with a matching _data function runs once for
// each row that function adds. The session rules are checked in this process, on an invented
// environment with probes that answer from a list, and then again by starting the real program and
// reading its exit code and output. The icon tests build small icon folders in a temporary
// directory and tell by colour which file was drawn. They share QIcon's theme name and search
// paths, which belong to the whole process.
class TestApplication : public QObject {
    Q_OBJECT

private slots:
    void graphicalSession_data();
    void graphicalSession();
    void iconBesideTheProgram();
    void noIconAnywhere();
    void themeIconFirst_data();
    void themeIconFirst();
    void withoutADisplay_data();
    void withoutADisplay();
};

void TestApplication::graphicalSession_data()
{
    QTest::addColumn<QStringList>("variables");
    // The displays that answer: X11 ones by DISPLAY, Wayland ones by socket path.
    QTest::addColumn<QStringList>("answering");
    // Nothing: no graphical session; else the platform Qt is told to use, empty for its own choice.
    QTest::addColumn<std::optional<QString>>("platform");

    const std::optional<QString> none;
    // An optional holding an empty string is not equal to an empty optional, so the comparison
    // keeps "leave it to Qt" apart from "no session".
    const std::optional<QString> qtsChoice = QString();
    // A probe matches by exact text, so the Wayland entry is the full socket path: /run/user/1
    // joined with wayland-0.
    const QStringList both{":0", "/run/user/1/wayland-0"};
    QTest::newRow("X11") << QStringList{"DISPLAY=:0"} << both << qtsChoice;
    QTest::newRow("Wayland") << QStringList{"WAYLAND_DISPLAY=wayland-0", "XDG_RUNTIME_DIR=/run/user/1"} << both
                             << qtsChoice;
    // An absolute path stands by itself and needs no XDG_RUNTIME_DIR.
    QTest::newRow("Wayland by path") << QStringList{"WAYLAND_DISPLAY=/run/user/1/wayland-0"} << both << qtsChoice;
    QTest::newRow("both") << QStringList{"DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0", "XDG_RUNTIME_DIR=/run/user/1"}
                          << both << qtsChoice;
    // Offscreen needs no display, so the choice holds although no probe answers.
    QTest::newRow("a Qt platform chosen") << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList() << qtsChoice;
    QTest::newRow("a text console") << QStringList{"TERM=linux", "HOME=/root"} << both << none;
    QTest::newRow("set but empty") << QStringList{"DISPLAY=", "WAYLAND_DISPLAY="} << both << none;

    QTest::newRow("no X server there") << QStringList{"DISPLAY=:89"} << both << none;
    QTest::newRow("no compositor there") << QStringList{"WAYLAND_DISPLAY=wayland-89", "XDG_RUNTIME_DIR=/run/user/1"}
                                         << both << none;
    // A bare socket name has no folder to be looked up in here, so the session counts as absent.
    QTest::newRow("Wayland without a runtime folder") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << both << none;
    QTest::newRow("neither answers") << QStringList{"DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0",
        "XDG_RUNTIME_DIR=/run/user/1"}
                                     << QStringList() << none;
    // With both displays set and just one answering, the platform is named outright; an empty
    // string would let Qt try the dead one.
    QTest::newRow("only X11 answers") << QStringList{"DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0",
        "XDG_RUNTIME_DIR=/run/user/1"} << QStringList{":0"}
                                      << std::optional<QString>(QStringLiteral("xcb"));
    QTest::newRow("only Wayland answers")
        << QStringList{"DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0", "XDG_RUNTIME_DIR=/run/user/1"}
        << QStringList{"/run/user/1/wayland-0"} << std::optional<QString>(QStringLiteral("wayland"));
    // WAYLAND_SOCKET carries the descriptor of an open connection. There is no path to probe, so
    // it counts although nothing answers.
    QTest::newRow("a socket handed over") << QStringList{"WAYLAND_SOCKET=3"} << QStringList() << qtsChoice;

    QTest::newRow("xcb chosen, answering") << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:0"} << both << qtsChoice;
    // The Wayland socket answers, but a platform chosen by the user is not exchanged for another.
    QTest::newRow("xcb chosen, nobody there")
        << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:89", "WAYLAND_DISPLAY=wayland-0", "XDG_RUNTIME_DIR=/run/user/1"}
        << both << none;
    // One answering entry is enough: wayland-89 is dead, xcb reaches :0, and the list is left for
    // Qt to work through.
    QTest::newRow("a list, one answering") << QStringList{"QT_QPA_PLATFORM=wayland:nodecoration;xcb", "DISPLAY=:0",
        "WAYLAND_DISPLAY=wayland-89", "XDG_RUNTIME_DIR=/run/user/1"}
                                           << both << qtsChoice;
}

void TestApplication::graphicalSession()
{
    QFETCH(QStringList, variables);
    QFETCH(QStringList, answering);
    // Starts empty instead of from the system's environment, so the result does not depend on
    // where the test runs.
    QProcessEnvironment environment;
    for (const QString& variable : variables) {
        // Splits at the first equals sign: "DISPLAY=:0" gives DISPLAY and ":0", while "DISPLAY="
        // gives a variable that is set but empty.
        const qsizetype equals = variable.indexOf(QLatin1Char('='));
        environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
    const DisplayProbes probes{
        .x11 = [&answering](const QString& display) { return answering.contains(display); },
        .wayland = [&answering](const QString& path) { return answering.contains(path); },
    };
    QTEST(graphicalPlatform(environment, probes), "platform");
}

// An uninstalled build (and an installation outside the icon theme's folders) finds its icon at
// ../share/icons from the program's folder, in every size that is there. A window is offered the
// sizes up to its largest (X11 sends a window's every size to the server, and the 256-pixel one
// alone is a quarter of a megabyte); larger ones still draw.
void TestApplication::iconBesideTheProgram()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
    // Each size has its own colour, so an image scaled from another size's file would show the
    // wrong one.
    const std::map<int, Qt::GlobalColor> colours{{16, Qt::red}, {64, Qt::blue}, {256, Qt::yellow}};
    for (const auto& [size, colour] : colours) {
        const QString folder = root.filePath(QStringLiteral("share/icons/hicolor/%1x%1/apps").arg(size));
        QVERIFY(QDir().mkpath(folder));
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(colour);
        QVERIFY(image.save(folder + QStringLiteral("/org.solvane.Solvane.png")));
    }
    const QIcon icon = applicationIcon(root.filePath(QStringLiteral("bin")));
    QVERIFY(!icon.isNull());
    for (const auto& [size, colour] : colours) {
        QCOMPARE(icon.pixmap(QSize(size, size)).toImage().pixelColor(size / 2, size / 2), QColor(colour));
    }
    // 256 is absent from the offered sizes although its own file was drawn just above.
    QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(64, 64)}));
}

void TestApplication::noIconAnywhere()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Keeps an icon installed on the machine running the test from being found through the theme.
    QIcon::setThemeSearchPaths({root.path()});
    QVERIFY(applicationIcon(root.path()).isNull());
}

void TestApplication::themeIconFirst_data()
{
    QTest::addColumn<bool>("inTheme");
    QTest::addColumn<bool>("beside");
    QTest::addColumn<QColor>("drawn");

    // Green marks the theme's file and blue the one beside the program, so the colour drawn tells
    // which source won.
    QTest::newRow("in the theme and beside the program") << true << true << QColor(Qt::green);
    QTest::newRow("in the theme only") << true << false << QColor(Qt::green);
    QTest::newRow("beside the program only") << false << true << QColor(Qt::blue);
}

// The icon theme's icon, which a theme may draw in its own style, wins over the one beside the
// program, however late it is looked up.
void TestApplication::themeIconFirst()
{
    QFETCH(bool, inTheme);
    QFETCH(bool, beside);
    QFETCH(QColor, drawn);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString theme = root.filePath(QStringLiteral("icons/Test"));
    QVERIFY(QDir().mkpath(theme + QStringLiteral("/64x64/apps")));
    QFile index(theme + QStringLiteral("/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    // Qt finds a theme's images through this index. The fixed size of 64 matches the size
    // requested below.
    index.write("[Icon Theme]\nName=Test\nDirectories=64x64/apps\n\n[64x64/apps]\nSize=64\nType=Fixed\n");
    // Closing flushes the text to disk before the icon lookup reads it.
    index.close();
    const auto save = [](const QString& folder, Qt::GlobalColor colour) {
        QImage image(64, 64, QImage::Format_ARGB32);
        image.fill(colour);
        return QDir().mkpath(folder) && image.save(folder + QStringLiteral("/org.solvane.Solvane.png"));
    };
    if (inTheme) {
        QVERIFY(save(theme + QStringLiteral("/64x64/apps"), Qt::green));
    }
    if (beside) {
        QVERIFY(save(root.filePath(QStringLiteral("share/icons/hicolor/64x64/apps")), Qt::blue));
    }
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
    // The theme settings are global to the process, so they are kept here and put back after the
    // icon is drawn.
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    QIcon::setThemeSearchPaths({root.filePath(QStringLiteral("icons"))});
    QIcon::setThemeName(QStringLiteral("Test"));

    const QIcon icon = applicationIcon(root.filePath(QStringLiteral("bin")));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.pixmap(QSize(64, 64)).toImage().pixelColor(32, 32), drawn);
    QIcon::setThemeName(themeName);
    QIcon::setThemeSearchPaths(searchPaths);
}

// These rows reach the real program, so display 89 must have no server on the machine running the
// test.
void TestApplication::withoutADisplay_data()
{
    QTest::addColumn<QStringList>("variables");

    QTest::newRow("no display set") << QStringList();
    // Qt's platform plugin would abort with a core dump on each of these.
    QTest::newRow("no X server there") << QStringList{"DISPLAY=:89"};
    QTest::newRow("a DISPLAY that does not parse") << QStringList{"DISPLAY=::::"};
    QTest::newRow("no compositor there") << QStringList{"WAYLAND_DISPLAY=solvane-test-no-wayland"};
    QTest::newRow("xcb chosen, nobody there") << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:89"};
}

// Without a display the program says so in one line, points to the command line, and fails.
void TestApplication::withoutADisplay()
{
    QFETCH(QStringList, variables);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcess solvane;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child would otherwise inherit the offscreen platform that main() sets, which counts as a
    // session, or the tester's own display. The row's variables go in afterwards, so they survive
    // this removal.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    // A fresh, empty folder, so a relative Wayland name from a row finds no socket in it.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const QString& variable : variables) {
        const qsizetype equals = variable.indexOf(QLatin1Char('='));
        environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
    solvane.setProcessEnvironment(environment);
    solvane.start(QStringLiteral(SOLVANE_PROGRAM), {});
    // A program that took the display for usable would keep running and fail here by time-out.
    QVERIFY(solvane.waitForFinished(10'000));
    // An abort in Qt's platform plugin would show as CrashExit; the exit code means something only
    // after a normal exit.
    QCOMPARE(solvane.exitStatus(), QProcess::NormalExit);
    QCOMPARE(solvane.exitCode(), 1);
    const QString message = QString::fromUtf8(solvane.readAllStandardError());
    // Exactly one line end, so an additional warning from Qt on standard error fails the test too.
    QCOMPARE(message.count(QLatin1Char('\n')), 1);
    QVERIFY2(message.startsWith(QStringLiteral("solvane: no graphical session")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("solvane status")), qPrintable(message));
    QCOMPARE(solvane.readAllStandardOutput(), QByteArray());
}

int main(int argc, char* argv[])
{
    // Must come before the application object, which picks its platform on construction. The icon
    // tests need that object for their pixmaps, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
