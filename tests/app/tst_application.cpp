// The start-up decisions that need no display: whether there is a graphical session, and where the
// application's icon comes from for an installed or an uninstalled build.

#include "app/Application.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using solvane::app::applicationIcon;
using solvane::app::hasGraphicalSession;

class TestApplication : public QObject {
    Q_OBJECT

private slots:
    void graphicalSession_data();
    void graphicalSession();
    void iconBesideTheProgram();
    void noIconAnywhere();
    void withoutADisplay();
};

void TestApplication::graphicalSession_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<bool>("graphical");

    QTest::newRow("X11") << QStringList{"DISPLAY=:0"} << true;
    QTest::newRow("Wayland") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << true;
    QTest::newRow("a Qt platform chosen") << QStringList{"QT_QPA_PLATFORM=offscreen"} << true;
    QTest::newRow("a text console") << QStringList{"TERM=linux", "HOME=/root"} << false;
    QTest::newRow("set but empty") << QStringList{"DISPLAY=", "WAYLAND_DISPLAY="} << false;
}

void TestApplication::graphicalSession()
{
    QFETCH(QStringList, variables);
    QFETCH(bool, graphical);
    QProcessEnvironment environment;
    for (const QString& variable : variables) {
        const qsizetype equals = variable.indexOf(QLatin1Char('='));
        environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
    QCOMPARE(hasGraphicalSession(environment), graphical);
}

// An uninstalled build (and an installation outside the icon theme's folders) finds its icon at
// ../share/icons from the program's folder, in every size that is there.
void TestApplication::iconBesideTheProgram()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
    for (const int size : {16, 64}) {
        const QString folder = root.filePath(QStringLiteral("share/icons/hicolor/%1x%1/apps").arg(size));
        QVERIFY(QDir().mkpath(folder));
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(size == 16 ? Qt::red : Qt::blue);
        QVERIFY(image.save(folder + QStringLiteral("/org.solvane.Solvane.png")));
    }
    const QIcon icon = applicationIcon(root.filePath(QStringLiteral("bin")));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.pixmap(QSize(64, 64)).toImage().pixelColor(32, 32), QColor(Qt::blue));
    QCOMPARE(icon.pixmap(QSize(16, 16)).toImage().pixelColor(8, 8), QColor(Qt::red));
}

void TestApplication::noIconAnywhere()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QIcon::setThemeSearchPaths({root.path()});
    QVERIFY(applicationIcon(root.path()).isNull());
}

// Without a display the program says so in one line, points to the command line, and fails.
void TestApplication::withoutADisplay()
{
    QProcess solvane;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    solvane.setProcessEnvironment(environment);
    solvane.start(QStringLiteral(SOLVANE_PROGRAM), {});
    QVERIFY(solvane.waitForFinished(10'000));
    QCOMPARE(solvane.exitStatus(), QProcess::NormalExit);
    QCOMPARE(solvane.exitCode(), 1);
    const QString message = QString::fromUtf8(solvane.readAllStandardError());
    QCOMPARE(message.count(QLatin1Char('\n')), 1);
    QVERIFY2(message.startsWith(QStringLiteral("solvane: ")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("solvane status")), qPrintable(message));
    QCOMPARE(solvane.readAllStandardOutput(), QByteArray());
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
