// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The XSETTINGS property taken apart: what managers write, in both byte orders, and what a
// broken or hostile client could write instead, which must give nothing rather than a crash, an
// over-read or half a table.

#include "XSettingsBytes.h"
#include "platform/x11/XSettingsProperty.h"
#include "support/MetaTypes.h"

#include <QTest>

using solvane::platform::x11::animationsEnabledOf;
using solvane::platform::x11::parseXSettingsProperty;
using solvane::platform::x11::XSettingsTable;
using solvane::platform::x11::XSettingValue;
using solvane::test::XSettingsBytes;

namespace {
// Turns a table into one line, so that a failed comparison shows its contents. Text is quoted to
// keep it apart from a number: the string 1 reads `A="1"`, the integer `A=1`.
QString describe(const XSettingsTable& table)
{
    QStringList entries;
    for (const auto& [name, value] : table) {
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            entries << name + QStringLiteral("=") + QString::number(*number);
        } else if (const auto* text = std::get_if<QString>(&value)) {
            entries << name + QStringLiteral("=\"") + *text + QStringLiteral("\"");
        } else {
            // What is neither number nor text is taken as a colour. The name has 8 bits a channel,
            // so a 16-bit channel of 0x0001 shows as 00, and two different colours can read alike.
            entries << name + QStringLiteral("=") + std::get<QColor>(value).name(QColor::HexArgb);
        }
    }
    return entries.join(QStringLiteral(", "));
}

// Four entries of 40, 20, 28 and 36 bytes after a header of 12: 136 bytes in all. The chained
// calls return a reference to the temporary, and the move takes its contents into the result
// before it goes.
XSettingsBytes everyKind(bool msbFirst)
{
    return std::move(XSettingsBytes(msbFirst)
                         .string("Net/ThemeName", "Adwaita-dark")
                         .integer("Xft/DPI", 98'304)
                         .colour("Gtk/Colour", 0x1111, 0x2222, 0x3333, 0xffff)
                         .string("Gtk/FontName", "Cantarell 11"));
}
} // namespace

// Each parsing test takes complete property bytes and needs no X server. The tables of rows pin
// down single rules, while the truncation and mutation tests go through every position of one
// property that holds all three kinds of value.
class TestXSettingsProperty : public QObject {
    Q_OBJECT

private slots:
    void wellFormed_data();
    void wellFormed();
    void malformed_data();
    void malformed();
    void everyTruncationIsNothing_data();
    void everyTruncationIsNothing();
    void everyMutatedByteIsSafe();
    void animationSwitch_data();
    void animationSwitch();
};

void TestXSettingsProperty::wellFormed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<XSettingsTable>("expected");

    const XSettingsTable all{{QStringLiteral("Net/ThemeName"), QStringLiteral("Adwaita-dark")},
        {QStringLiteral("Xft/DPI"), std::int32_t{98'304}},
        {QStringLiteral("Gtk/Colour"), QColor::fromRgba64(0x1111, 0x2222, 0x3333, 0xffff)},
        {QStringLiteral("Gtk/FontName"), QStringLiteral("Cantarell 11")}};
    // Both byte orders must give the same table. 98304 is 0x00018000, written 00 80 01 00 here and
    // 00 01 80 00 in the next row; read in the wrong order it would be 8388864.
    QTest::newRow("every kind, least significant byte first") << everyKind(false).bytes() << all;
    QTest::newRow("every kind, most significant byte first") << everyKind(true).bytes() << all;
    // A header that counts 0 entries is a valid property with an empty table, unlike no bytes at
    // all, which give nothing.
    QTest::newRow("no settings") << XSettingsBytes().bytes() << XSettingsTable{};
    // Lengths 0 to 5 need 0, 3, 2, 1, 0 and 3 bytes of padding. A wrong step after any of them
    // would put the next entry's start in the wrong place. An empty name is accepted too.
    QTest::newRow("names and values of 0 to 5 bytes: padding each way")
        << XSettingsBytes(true)
               .string("", "")
               .string("A", "b")
               .string("Ab", "cd")
               .string("Abc", "def")
               .string("Abcd", "efgh")
               .string("Abcde", "fghij")
               .bytes()
        << XSettingsTable{{QString(), QString()}, {QStringLiteral("A"), QStringLiteral("b")},
               {QStringLiteral("Ab"), QStringLiteral("cd")}, {QStringLiteral("Abc"), QStringLiteral("def")},
               {QStringLiteral("Abcd"), QStringLiteral("efgh")}, {QStringLiteral("Abcde"), QStringLiteral("fghij")}};
    // Written as four ff bytes, which must come back as a signed -1 and not as 4294967295.
    QTest::newRow("negative integer") << XSettingsBytes(true).integer("Gtk/CursorBlinkTime", -1).bytes()
                                      << XSettingsTable{{QStringLiteral("Gtk/CursorBlinkTime"), std::int32_t{-1}}};
    // The length on the wire counts bytes, not characters: these 9 characters take 15 bytes, then
    // one of padding.
    QTest::newRow("UTF-8 text") << XSettingsBytes().string("Net/ThemeName", "Ünïcødé ☀").bytes()
                                << XSettingsTable{{QStringLiteral("Net/ThemeName"), QStringLiteral("Ünïcødé ☀")}};
    // Red, blue, green, alpha on the wire.
    QTest::newRow("colour channels in the order of the protocol")
        << XSettingsBytes()
               .raw(QByteArray("\x02\x00\x01\x00"
                               "C\0\0\0"
                               "\0\0\0\0"
                               "\x00\xff\x01\x00\x00\x80\x00\x40",
                   20))
               .bytes(1)
        << XSettingsTable{{QStringLiteral("C"), QColor::fromRgba64(0xff00, 0x8000, 0x0001, 0x4000)}};
    // The count decides where the entries end, so the three loose bytes are ignored, although they
    // could not be an entry.
    QTest::newRow("bytes after the counted entries")
        << XSettingsBytes().string("Net/ThemeName", "Adwaita").bytes() + QByteArray("\x01\x02\x03", 3)
        << XSettingsTable{{QStringLiteral("Net/ThemeName"), QStringLiteral("Adwaita")}};
    // The second entry is whole, but a count of 1 leaves it out of the table.
    QTest::newRow("fewer entries counted than written")
        << XSettingsBytes().string("Net/ThemeName", "Adwaita").integer("Xft/DPI", 1).bytes(1)
        << XSettingsTable{{QStringLiteral("Net/ThemeName"), QStringLiteral("Adwaita")}};
}

void TestXSettingsProperty::wellFormed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(XSettingsTable, expected);
    const auto parsed = parseXSettingsProperty(bytes);
    QVERIFY2(parsed.has_value(), "nothing parsed");
    // Compared as text first for a readable failure, then as tables, because the text drops the
    // low bits of colours.
    QCOMPARE(describe(*parsed), describe(expected));
    QVERIFY(*parsed == expected);
}

void TestXSettingsProperty::malformed_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // The base for the header rows: byte 0 is the byte order, bytes 4 to 7 the serial and 8 to 11
    // the count.
    const QByteArray theme = XSettingsBytes().string("Net/ThemeName", "Adwaita").bytes();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("byte order only") << QByteArray(1, '\0');
    // Eleven bytes stop one short of the end of the count.
    QTest::newRow("header without its count") << theme.first(11);
    // Only 0 and 1 are byte orders. Everything after the first byte is still well formed, so the
    // refusal can come from that byte alone.
    QTest::newRow("byte order 2") << QByteArray(1, '\x02') + theme.sliced(1);
    // The letter is how an X client names its byte order when it connects; this property uses a
    // number instead.
    QTest::newRow("byte order as a letter") << QByteArray(1, 'l') + theme.sliced(1);
    QTest::newRow("one counted, none written") << XSettingsBytes().bytes(1);
    // The first entry is good, but the missing second one makes the whole property nothing, not a
    // table of one.
    QTest::newRow("two counted, one written") << XSettingsBytes().integer("Xft/DPI", 1).bytes(2);
    // The parameter has 64 bits, so this stays 4294967295 and is not mistaken for the -1 that
    // means the true count. The parser has to run out of bytes, not trust the number.
    QTest::newRow("four billion counted") << XSettingsBytes().integer("Xft/DPI", 1).bytes(0xffffffff);
    // `raw()` does not count what it adds, hence `bytes(1)`. The explicit size keeps the zero
    // bytes, and the literal is split before the A because a hex escape would otherwise take it in
    // as another digit.
    QTest::newRow("unknown type") << XSettingsBytes()
                                         .raw(QByteArray("\x03\x00\x01\x00"
                                                         "A\0\0\0"
                                                         "\0\0\0\0"
                                                         "\0\0\0\0",
                                             16))
                                         .bytes(1);
    // The length of a value follows from its type, so an unknown type leaves no way to find the
    // next entry, and the good one after it is lost as well.
    QTest::newRow("type of an entry before a good one") << XSettingsBytes()
                                                               .raw(QByteArray("\x09\x00\x00\x00"
                                                                               "\0\0\0\0"
                                                                               "\0\0\0\0",
                                                                   12))
                                                               .integer("Xft/DPI", 1)
                                                               .bytes(2);
    // The name claims 65535 bytes where 4 are left.
    QTest::newRow("name longer than the bytes") << XSettingsBytes()
                                                       .raw(QByteArray("\x00\x00\xff\xff"
                                                                       "Xft/",
                                                           8))
                                                       .bytes(1);
    // All three letters are there, but the byte that pads them to 4 is not.
    QTest::newRow("name without its padding") << XSettingsBytes()
                                                     .raw(QByteArray("\x00\x00\x03\x00"
                                                                     "Abc",
                                                         7))
                                                     .bytes(1);
    // The value has 2 of its 4 bytes.
    QTest::newRow("integer cut short") << XSettingsBytes()
                                              .raw(QByteArray("\x00\x00\x01\x00"
                                                              "A\0\0\0"
                                                              "\0\0\0\0"
                                                              "\x01\x00",
                                                  14))
                                              .bytes(1);
    // Rounded up to a multiple of 4 in 32 bits, this length would wrap to 0 and seem to fit in the
    // 4 bytes that follow.
    QTest::newRow("string of four gigabytes") << XSettingsBytes()
                                                     .raw(QByteArray("\x01\x00\x01\x00"
                                                                     "A\0\0\0"
                                                                     "\0\0\0\0"
                                                                     "\xff\xff\xff\xff"
                                                                     "abcd",
                                                         20))
                                                     .bytes(1);
    // Claims 5 bytes where 4 are left: the smallest overrun.
    QTest::newRow("string length just past the bytes") << XSettingsBytes()
                                                              .raw(QByteArray("\x01\x00\x01\x00"
                                                                              "A\0\0\0"
                                                                              "\0\0\0\0"
                                                                              "\x05\x00\x00\x00"
                                                                              "abcd",
                                                                  20))
                                                              .bytes(1);
    // The text is complete, but its 2 bytes of padding are missing, and a value needs them even at
    // the very end.
    QTest::newRow("string without its padding") << XSettingsBytes()
                                                       .raw(QByteArray("\x01\x00\x01\x00"
                                                                       "A\0\0\0"
                                                                       "\0\0\0\0"
                                                                       "\x02\x00\x00\x00"
                                                                       "ab",
                                                           18))
                                                       .bytes(1);
    // Three channels of 2 bytes each, without the fourth.
    QTest::newRow("colour cut short") << XSettingsBytes()
                                             .raw(QByteArray("\x02\x00\x01\x00"
                                                             "A\0\0\0"
                                                             "\0\0\0\0"
                                                             "\x01\x00\x02\x00\x03\x00",
                                                 18))
                                             .bytes(1);
    // Neither the first value nor the last wins: a repeated name refuses the whole property.
    QTest::newRow("a name twice")
        << XSettingsBytes().string("Net/ThemeName", "Adwaita").string("Net/ThemeName", "HighContrast").bytes();
}

void TestXSettingsProperty::malformed()
{
    QFETCH(QByteArray, bytes);
    const auto parsed = parseXSettingsProperty(bytes);
    // On a failure the message shows the table that should not be there. The condition keeps an
    // empty optional from being dereferenced when the message is built.
    QVERIFY2(!parsed.has_value(), qPrintable(parsed ? describe(*parsed) : QString()));
}

void TestXSettingsProperty::everyTruncationIsNothing_data()
{
    QTest::addColumn<bool>("msbFirst");
    QTest::newRow("least significant byte first") << false;
    QTest::newRow("most significant byte first") << true;
}

void TestXSettingsProperty::everyTruncationIsNothing()
{
    QFETCH(bool, msbFirst);
    const QByteArray whole = everyKind(msbFirst).bytes();
    // Without this check the loop below would also pass for a parser that refuses everything.
    QVERIFY(parseXSettingsProperty(whole).has_value());
    // Some cuts fall between entries: 72 bytes hold the header and two whole entries, but the
    // count still says four. The final text is 12 bytes long and unpadded, so even the longest cut
    // loses a letter.
    for (qsizetype length = 0; length < whole.size(); ++length) {
        // Copied, so that a read past the end is a read past a heap block the sanitizers watch.
        const QByteArray cut(whole.constData(), length);
        QVERIFY2(!parseXSettingsProperty(cut).has_value(), qPrintable(QStringLiteral("cut to %1 bytes").arg(length)));
    }
}

void TestXSettingsProperty::everyMutatedByteIsSafe()
{
    // A change anywhere gives a table or nothing; under the sanitizers, never a read out of bounds.
    const QByteArray whole = everyKind(true).bytes();
    int parsed = 0;
    for (qsizetype position = 0; position < whole.size(); ++position) {
        // 00 and 01 are valid byte orders and types, 03 is an unknown type, and 7f and 80 lie on
        // either side of the top bit. At the front of a string's length ff claims about four
        // billion bytes.
        for (const char replacement : {'\x00', '\x01', '\x03', '\x7f', '\x80', '\xfe', '\xff'}) {
            QByteArray mutated = whole;
            mutated[position] = replacement;
            // Given a block of its own for the same reason as the cuts above.
            const QByteArray copy(mutated.constData(), mutated.size());
            if (const auto table = parseXSettingsProperty(copy)) {
                ++parsed;
                // No change can add an entry. With the count's last byte at 03 the table has three
                // entries; at 7f it asks for 127, the bytes run out and nothing is given.
                QVERIFY(table->size() <= 4);
            }
        }
    }
    // Most changes land in names and values and still parse: the loop did reach the entries.
    QVERIFY(parsed > 0);
}

void TestXSettingsProperty::animationSwitch_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::optional<bool>>("enabled");

    // The switch stands between a string and another integer, so it must be found among other
    // entries and not just at the front.
    const auto switched = [](std::int32_t value, bool msbFirst) {
        return XSettingsBytes(msbFirst)
            .string("Net/ThemeName", "Greybird")
            .integer("Net/EnableAnimations", value)
            .integer("Xft/DPI", 98'304)
            .bytes();
    };
    QTest::newRow("0: off") << switched(0, false) << std::optional(false);
    QTest::newRow("0, most significant byte first: off") << switched(0, true) << std::optional(false);
    QTest::newRow("1: on") << switched(1, false) << std::optional(true);
    QTest::newRow("1, most significant byte first: on") << switched(1, true) << std::optional(true);
    // GTK takes any value but 0 for true.
    QTest::newRow("2: on") << switched(2, false) << std::optional(true);
    // Negative values are on as well, so a test for greater than 0 would be wrong.
    QTest::newRow("-1: on") << switched(-1, true) << std::optional(true);
    // The bytes are 00 01 00 00, so a reader that looked at the first one alone would say off.
    QTest::newRow("a byte other than the lowest set: on") << switched(0x100, false) << std::optional(true);
    // An absent switch gives no answer, which is not the same as off.
    QTest::newRow("not published") << XSettingsBytes().string("Net/ThemeName", "Greybird").bytes()
                                   << std::optional<bool>();
    // The text is not converted to a number: a value of the wrong kind counts as no answer.
    QTest::newRow("a string, not an integer")
        << XSettingsBytes().string("Net/EnableAnimations", "0").bytes() << std::optional<bool>();
    QTest::newRow("a colour, not an integer")
        << XSettingsBytes().colour("Net/EnableAnimations", 0, 0, 0, 0).bytes() << std::optional<bool>();
    // Names are matched exactly, so this 0 does not turn the animations off.
    QTest::newRow("a name that differs in case")
        << XSettingsBytes().integer("Net/enableAnimations", 0).bytes() << std::optional<bool>();
}

// What Xfce's settings daemon publishes for its animation switch, read from the parsed property.
void TestXSettingsProperty::animationSwitch()
{
    QFETCH(QByteArray, bytes);
    QFETCH(std::optional<bool>, enabled);
    const auto parsed = parseXSettingsProperty(bytes);
    // Keeps a property that failed to parse apart from one that lacks the switch; both would
    // otherwise seem to have no answer.
    QVERIFY2(parsed.has_value(), "nothing parsed");
    QCOMPARE(animationsEnabledOf(*parsed), enabled);
}

// No application object is made, as the parser works on bytes alone.
QTEST_APPLESS_MAIN(TestXSettingsProperty)
#include "tst_xsettingsproperty.moc"
