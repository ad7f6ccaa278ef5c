// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// Outside input as messages repeat it: escaped where a terminal would act on it, cut where long.

#include "core/Shown.h"

#include <QTest>

using solvane::core::shown;

class TestShown : public QObject {
    Q_OBJECT

private slots:
    void shownText_data();
    void shownText();
};

void TestShown::shownText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QByteArray>("expected");

    const int whole = 256;
    QTest::newRow("plain text stays") << QByteArray("Mon-Fri") << whole << QByteArray("Mon-Fri");
    QTest::newRow("ESC of a colour sequence") << QByteArray("Mon\x1b[31mRED") << whole << QByteArray("Mon\\x1b[31mRED");
    QTest::newRow("CSI, a C1 control") << QByteArray("\xc2\x9b"
                                                     "31m")
                                       << whole << QByteArray("\\xc2\\x9b31m");
    QTest::newRow("never in UTF-8") << QByteArray("\xff\xfe") << whole << QByteArray("\\xff\\xfe");
    QTest::newRow("NUL") << QByteArray("09:00\0-17:30", 12) << whole << QByteArray("09:00\\x00-17:30");
    QTest::newRow("a backslash is doubled") << QByteArray("a\\x1b") << whole << QByteArray("a\\\\x1b");

    // The limit counts the bytes of the text, not of what shows.
    QTest::newRow("as long as the limit: whole") << QByteArray(8, 'x') << 8 << QByteArray(8, 'x');
    QTest::newRow("a byte over: cut") << QByteArray(9, 'x') << 8 << QByteArray(8, 'x') + "…";
    QTest::newRow("100 KB: the first 256 bytes") << QByteArray(100'000, 'x') << whole << QByteArray(256, 'x') + "…";
    QTest::newRow("escapes count as their bytes") << QByteArray(6, '\x1b') << 4 << QByteArray("\\x1b\\x1b\\x1b\\x1b…");
    // Never inside a code point: a letter that does not fit whole is left out whole.
    QTest::newRow("not inside a letter") << QByteArray("abc\xc3\xbc") << 4 << QByteArray("abc…");
    QTest::newRow("not inside a control") << QByteArray("abc\xc2\x9b") << 4 << QByteArray("abc…");
    QTest::newRow("a letter that fits") << QByteArray("ab\xc3\xbcz") << 4 << QByteArray("ab\xc3\xbc…");
}

void TestShown::shownText()
{
    QFETCH(QByteArray, text);
    QFETCH(int, limit);
    QFETCH(QByteArray, expected);
    const std::string safe = shown(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())), static_cast<std::size_t>(limit));
    QCOMPARE(QByteArray::fromStdString(safe), expected);
}

QTEST_APPLESS_MAIN(TestShown)
#include "tst_shown.moc"
