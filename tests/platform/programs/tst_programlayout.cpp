// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// How the front end and its helper programs find each other, in a build tree and an installation.

#include "platform/programs/ProgramLayout.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using solvane::platform::ProgramLayout;

namespace {

/// The installed layout of the default GNU directories: bin/ and libexec/solvane/.
const ProgramLayout kInstalled{"../libexec/solvane", "../../bin"};

/// A folder holding `files` (paths relative to it; one ending in '/' is a folder).
class Tree {
public:
    // QVERIFY only returns from the constructor when a step fails: the failure is recorded, but
    // the calling test goes on with an incomplete tree.
    explicit Tree(const QStringList& files)
    {
        for (const QString& file : files) {
            const QString path = m_root.filePath(file);
            // "bin/solvane-panel/" becomes a folder bearing a program's name, which is how rows
            // test that existence alone is not enough.
            if (file.endsWith('/')) {
                QVERIFY(QDir().mkpath(path));
                continue;
            }
            // Opening a file for writing does not create its parents, so
            // "libexec/solvane/solvane-panel" needs libexec/solvane/ made first.
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile program(path);
            // Opening is enough to create the file. It stays empty and gets no execute bit, so
            // rows that expect it to be found count any plain file as a program.
            QVERIFY(program.open(QIODevice::WriteOnly));
        }
    }

    // An empty name must stay an empty path, since joining it to the root would name the temporary
    // folder itself. Rows use "" both for an unknown program and for nothing found.
    [[nodiscard]] std::filesystem::path path(const QString& file) const
    {
        return file.isEmpty() ? std::filesystem::path() : std::filesystem::path(m_root.filePath(file).toStdString());
    }

private:
    // Deletes the folder on destruction, so a Tree has to outlive every lookup made in it.
    QTemporaryDir m_root;
};

} // namespace

class TestProgramLayout : public QObject {
    Q_OBJECT

private slots:
    void helper_data();
    void helper();
    void frontEnd_data();
    void frontEnd();
    void thisBuildLeadsBack();
};

void TestProgramLayout::helper_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("frontEnd");
    QTest::addColumn<QString>("helper");

    // From src/, kInstalled leads to libexec/solvane/, which this tree lacks, so only a look
    // beside the front end can succeed.
    QTest::newRow("build tree: side by side") << QStringList{"src/solvane", "src/solvane-panel"} << "src/solvane"
                                              << "src/solvane-panel";
    QTest::newRow("installed") << QStringList{"bin/solvane", "libexec/solvane/solvane-panel"} << "bin/solvane"
                               << "libexec/solvane/solvane-panel";
    // Both candidates exist here, which pins the order: the neighbour wins over the libexec one.
    QTest::newRow("beside first") << QStringList{"bin/solvane", "bin/solvane-panel", "libexec/solvane/solvane-panel"}
                                  << "bin/solvane"
                                  << "bin/solvane-panel";
    QTest::newRow("a folder is no program")
        << QStringList{"bin/solvane", "bin/solvane-panel/", "libexec/solvane/solvane-panel/"} << "bin/solvane"
        << "";
    // helper() asks for solvane-panel in every row, so solvane-watch must not be taken for it.
    QTest::newRow("another helper only") << QStringList{"bin/solvane", "libexec/solvane/solvane-watch"} << "bin/solvane"
                                         << "";
    QTest::newRow("this program unknown") << QStringList{"solvane-panel"} << ""
                                          << "";
}

void TestProgramLayout::helper()
{
    QFETCH(QStringList, files);
    QFETCH(QString, frontEnd);
    QFETCH(QString, helper);
    const Tree tree(files);
    // Paths compare element by element, not by the file they reach:
    // bin/../libexec/solvane/solvane-panel would fail against libexec/solvane/solvane-panel, so
    // the answer has to come back normalized.
    QCOMPARE(kInstalled.helper(tree.path(frontEnd), "solvane-panel"), tree.path(helper));
}

void TestProgramLayout::frontEnd_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("helper");
    QTest::addColumn<QString>("frontEnd");

    QTest::newRow("build tree: side by side") << QStringList{"src/solvane", "src/solvane-watch"} << "src/solvane-watch"
                                              << "src/solvane";
    QTest::newRow("installed") << QStringList{"bin/solvane", "libexec/solvane/solvane-watch"}
                               << "libexec/solvane/solvane-watch"
                               << "bin/solvane";
    QTest::newRow("a folder is no program")
        << QStringList{"bin/solvane/", "libexec/solvane/solvane-watch"} << "libexec/solvane/solvane-watch"
        << "";
    QTest::newRow("alone") << QStringList{"libexec/solvane/solvane-watch"} << "libexec/solvane/solvane-watch"
                           << "";
}

void TestProgramLayout::frontEnd()
{
    QFETCH(QStringList, files);
    QFETCH(QString, helper);
    QFETCH(QString, frontEnd);
    const Tree tree(files);
    QCOMPARE(kInstalled.frontEnd(tree.path(helper)), tree.path(frontEnd));
}

// The installation this build makes: a front end finds its helpers, and they find it back.
void TestProgramLayout::thisBuildLeadsBack()
{
    const ProgramLayout layout = ProgramLayout::ofThisBuild();
    const std::filesystem::path bin = "/prefix/bin";
    // Worked on the text alone, so /prefix need not exist. With the values of kInstalled,
    // /prefix/bin/../libexec/solvane becomes /prefix/libexec/solvane.
    const std::filesystem::path helpers = (bin / layout.helpersFromFrontEnd).lexically_normal();
    QVERIFY(helpers != bin);
    // A trailing slash in frontEndFromHelpers would leave an empty last element and make this
    // comparison fail.
    QCOMPARE((helpers / layout.frontEndFromHelpers).lexically_normal(), bin);
    // The test puts no programs under /prefix, so expectedHelper must answer from the layout
    // without finding a file.
    QCOMPARE(layout.expectedHelper(bin / "solvane", "solvane-watch"), helpers / "solvane-watch");
}

QTEST_GUILESS_MAIN(TestProgramLayout)
#include "tst_programlayout.moc"
