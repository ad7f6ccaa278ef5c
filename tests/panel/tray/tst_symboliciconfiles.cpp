// The symbolic icon's files: a private folder, a new name for every image, only the current file
// kept, nothing left behind, and a clear error when the folder cannot be used.

#include "panel/tray/SymbolicIconFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using solvane::panel::SymbolicIconFiles;

class TestSymbolicIconFiles : public QObject {
    Q_OBJECT

private slots:
    void newNameForEveryImage();
    void privateFolder();
    void removedWithTheObject();
    void unwritableFolderKeepsTheIcon();
    void defaultFolder_data();
    void defaultFolder();
};

void TestSymbolicIconFiles::newNameForEveryImage()
{
    QTemporaryDir root;
    SymbolicIconFiles files(root.filePath("icons"));
    QStringList names;
    // A repeat of an earlier image gets a new name too: a host may still hold the old one.
    for (const auto* svg : {"<svg id='a'/>", "<svg id='b'/>", "<svg id='a'/>"}) {
        QCOMPARE(files.write(svg), std::nullopt);
        QVERIFY(!names.contains(files.iconName()));
        names.append(files.iconName());
        QCOMPARE(QDir(files.folder()).entryList(QDir::Files), QStringList{files.iconName() + ".svg"});
        QFile file(files.currentPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray(svg));
    }
}

void TestSymbolicIconFiles::privateFolder()
{
    QTemporaryDir root;
    const QString folder = root.filePath("solvane/icons");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x7777))); // open to everyone before
    SymbolicIconFiles files(folder);
    QCOMPARE(files.write("<svg/>"), std::nullopt);
    QCOMPARE(QFileInfo(folder).permissions() & QFile::Permissions(0x0077), QFile::Permissions());
}

void TestSymbolicIconFiles::removedWithTheObject()
{
    QTemporaryDir root;
    QString path;
    {
        SymbolicIconFiles files(root.filePath("icons"));
        QCOMPARE(files.write("<svg/>"), std::nullopt);
        path = files.currentPath();
        QVERIFY(QFile::exists(path));
    }
    QVERIFY(!QFile::exists(path));
}

void TestSymbolicIconFiles::unwritableFolderKeepsTheIcon()
{
    QTemporaryDir root;
    // A file where the folder should be.
    QFile blocker(root.filePath("icons"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    SymbolicIconFiles files(root.filePath("icons/sub"));
    const auto error = files.write("<svg/>");
    QVERIFY(error.has_value());
    QVERIFY2(error->contains(root.filePath("icons/sub")), qPrintable(*error));
    QCOMPARE(files.iconName(), QString());

    SymbolicIconFiles good(root.filePath("good"));
    QCOMPARE(good.write("<svg id='1'/>"), std::nullopt);
    const QString current = good.iconName();
    QVERIFY(QFile::setPermissions(root.filePath("good"), QFile::ReadOwner | QFile::ExeOwner));
    if (QFileInfo(root.filePath("good")).isWritable()) {
        QSKIP("running as a user that ignores permissions");
    }
    QVERIFY(good.write("<svg id='2'/>").has_value());
    QCOMPARE(good.iconName(), current); // the last good icon stays current
    QVERIFY(QFile::exists(good.currentPath()));
    QVERIFY(QFile::setPermissions(root.filePath("good"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestSymbolicIconFiles::defaultFolder_data()
{
    QTest::addColumn<QByteArray>("runtime");
    QTest::addColumn<QString>("expected");

    QTest::newRow("runtime folder") << QByteArray("/run/user/1000") << "/run/user/1000/solvane/icons";
    const QString temporary = QDir::tempPath() + QStringLiteral("/solvane-%1/icons").arg(::getuid());
    QTest::newRow("unset") << QByteArray() << temporary;
    // The XDG rules say a relative path is to be ignored.
    QTest::newRow("relative") << QByteArray("run/user") << temporary;
}

void TestSymbolicIconFiles::defaultFolder()
{
    QFETCH(QByteArray, runtime);
    QFETCH(QString, expected);
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) {
        qunsetenv("XDG_RUNTIME_DIR");
    } else {
        qputenv("XDG_RUNTIME_DIR", runtime);
    }
    const QString folder = SymbolicIconFiles::defaultFolder();
    qputenv("XDG_RUNTIME_DIR", saved);
    QCOMPARE(folder, expected);
}

QTEST_GUILESS_MAIN(TestSymbolicIconFiles)
#include "tst_symboliciconfiles.moc"
