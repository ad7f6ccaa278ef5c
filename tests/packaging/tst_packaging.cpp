// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The installed files under packaging/ against each other and the program: one name for the
// desktop entry, the metadata, the icon and the autostart entry; icons the size their folders say,
// transparent around the tile; and the build tree's copy of the icon theme.

#include "platform/login/AutostartLoginItems.h"
#include "support/Files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

using solvane::test::fileBytes;

namespace {
const QString kPackaging = QStringLiteral(SOLVANE_PACKAGING_DIR);
const QString kIcons = kPackaging + QStringLiteral("/icons");
const QString kBuildIcons = QStringLiteral(SOLVANE_BUILD_ICON_DIR);

/// The autostart entry is written under this name and names this icon, so everything else follows it.
QString applicationId()
{
    return QString::fromStdString(solvane::platform::AutostartSetup{}.applicationId);
}

QList<int> iconSizes()
{
    return {16, 32, 48, 64, 128, 256};
}

/// Every file of the icon theme, relative to the folder that holds `hicolor`.
QStringList expectedIconFiles()
{
    QStringList files{QStringLiteral("hicolor/scalable/apps/%1.svg").arg(applicationId()),
        QStringLiteral("hicolor/symbolic/apps/%1-symbolic.svg").arg(applicationId())};
    for (const int size : iconSizes()) {
        files << QStringLiteral("hicolor/%1x%1/apps/%2.png").arg(size).arg(applicationId());
    }
    files.sort();
    return files;
}

QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << QDir(folder).relativeFilePath(it.next());
    }
    files.sort();
    return files;
}

/// The keys of the [Desktop Entry] group.
QHash<QString, QString> desktopEntry(const QString& path)
{
    QHash<QString, QString> keys;
    bool inGroup = false;
    for (const QByteArray& line : fileBytes(path).split('\n')) {
        if (line.startsWith('[')) {
            inGroup = line == "[Desktop Entry]";
        } else if (const qsizetype equals = line.indexOf('='); inGroup && equals > 0) {
            keys.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
        }
    }
    return keys;
}
} // namespace

class TestPackaging : public QObject {
    Q_OBJECT

private slots:
    void namesAgree_data();
    void namesAgree();
    void iconTreeHoldsNothingElse();
    void pngFitsItsFolder_data();
    void pngFitsItsFolder();
    void svgIsSquare_data();
    void svgIsSquare();
    void symbolicIconHasOneColour();
    void buildTreeHasTheIcons_data();
    void buildTreeHasTheIcons();
};

void TestPackaging::namesAgree_data()
{
    const QString desktopFile = kPackaging + QStringLiteral("/%1.desktop").arg(applicationId());
    const QString metainfoFile = kPackaging + QStringLiteral("/%1.metainfo.xml").arg(applicationId());
    QVERIFY(QFile::exists(desktopFile));
    QVERIFY(QFile::exists(metainfoFile));
    const QHash<QString, QString> entry = desktopEntry(desktopFile);

    QXmlStreamReader xml(fileBytes(metainfoFile));
    QString id;
    QString launchable;
    QString binary;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"id") {
            id = xml.readElementText();
        } else if (xml.name() == u"launchable") {
            launchable = xml.readElementText();
        } else if (xml.name() == u"binary") {
            binary = xml.readElementText();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    const QString program = QStringLiteral(SOLVANE_PROGRAM);
    QTest::newRow("desktop Icon") << entry.value(QStringLiteral("Icon")) << applicationId();
    QTest::newRow("desktop Exec") << entry.value(QStringLiteral("Exec")) << program;
    QTest::newRow("desktop TryExec") << entry.value(QStringLiteral("TryExec")) << program;
    QTest::newRow("metainfo id") << id << applicationId();
    QTest::newRow("metainfo launchable") << launchable << applicationId() + QStringLiteral(".desktop");
    QTest::newRow("metainfo binary") << binary << program;
}

void TestPackaging::namesAgree()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestPackaging::iconTreeHoldsNothingElse()
{
    // The install rules and the build-tree copy list their files: one added here alone would go nowhere.
    QCOMPARE(filesUnder(kIcons), expectedIconFiles());
}

void TestPackaging::pngFitsItsFolder_data()
{
    QTest::addColumn<int>("size");
    for (const int size : iconSizes()) {
        QTest::addRow("%dx%d", size, size) << size;
    }
}

void TestPackaging::pngFitsItsFolder()
{
    QFETCH(int, size);
    const QString path = kIcons + QStringLiteral("/hicolor/%1x%1/apps/%2.png").arg(size).arg(applicationId());
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
    // Rendered on a background, the tile would show as a square in menus and docks.
    for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)}) {
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    }
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
}

void TestPackaging::svgIsSquare_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("scalable") << kIcons + QStringLiteral("/hicolor/scalable/apps/%1.svg").arg(applicationId());
    QTest::newRow("symbolic") << kIcons + QStringLiteral("/hicolor/symbolic/apps/%1-symbolic.svg").arg(applicationId());
}

void TestPackaging::svgIsSquare()
{
    QFETCH(QString, path);
    QXmlStreamReader xml(fileBytes(path));
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), u"svg");
    const QStringList viewBox
        = xml.attributes().value(QLatin1String("viewBox")).toString().split(u' ', Qt::SkipEmptyParts);
    QCOMPARE(viewBox.size(), 4);
    QCOMPARE(viewBox.at(2), viewBox.at(3));
    while (!xml.atEnd()) {
        xml.readNext();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
}

// Desktops recolour a symbolic icon by replacing its colour: a second colour or a gradient would
// stay as drawn, against a panel of any colour.
void TestPackaging::symbolicIconHasOneColour()
{
    const QString path = kIcons + QStringLiteral("/hicolor/symbolic/apps/%1-symbolic.svg").arg(applicationId());
    QXmlStreamReader xml(fileBytes(path));
    QSet<QString> colours;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        QVERIFY2(!xml.name().contains(u"Gradient") && xml.name() != u"image", qPrintable(xml.name().toString()));
        for (const char* paint : {"fill", "stroke", "stop-color", "style"}) {
            const QString value = xml.attributes().value(QLatin1String(paint)).toString();
            if (!value.isEmpty() && value != u"none") {
                colours.insert(value);
            }
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(colours.size(), 1);
}

void TestPackaging::buildTreeHasTheIcons_data()
{
    QTest::addColumn<QString>("file");
    for (const QString& file : expectedIconFiles()) {
        QTest::newRow(qPrintable(file)) << file;
    }
}

void TestPackaging::buildTreeHasTheIcons()
{
    QFETCH(QString, file);
    const QByteArray copy = fileBytes(kBuildIcons + u'/' + file);
    QVERIFY2(!copy.isEmpty(), qPrintable(kBuildIcons + u'/' + file));
    QVERIFY(copy == fileBytes(kIcons + u'/' + file));
}

QTEST_GUILESS_MAIN(TestPackaging)
#include "tst_packaging.moc"
