// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The screen's pixels as the X server returns them, in each layout a TrueColor screen can have,
// and the colour that covers most of them.

#include "platform/x11/ScreenPixels.h"
#include "support/MetaTypes.h"

#include <QTest>

#include <functional>

using solvane::platform::x11::dominantColour;
using solvane::platform::x11::PixelFormat;
using solvane::platform::x11::rowStride;

namespace {
// Pixel buffers written by hand or drawn by image32() go to dominantColour() with a PixelFormat
// that says how to read them, so no X server is needed. The layout tests vary the format over tiny
// images and first check their length against rowStride(). The tests of the dominant colour keep
// to one format and vary the picture and the rectangle left out. The last group passes buffers or
// formats that cannot be read and expects no colour.
PixelFormat format(int bitsPerPixel, int scanlinePad, bool msbFirst, std::uint32_t red = 0xff0000,
    std::uint32_t green = 0x00ff00, std::uint32_t blue = 0x0000ff)
{
    return {bitsPerPixel, scanlinePad, msbFirst, red, green, blue};
}

/// An image of `size` in the 32-bit layout most servers use, each pixel `colourAt` it.
QByteArray image32(QSize size, const std::function<QRgb(int x, int y)>& colourAt)
{
    // Rows follow one another without padding: at four bytes a pixel, each already ends on a
    // 32-bit boundary.
    QByteArray bytes;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb rgb = colourAt(x, y);
            // Blue comes first because the pixel 0x00rrggbb is stored with its least significant
            // byte first: #2b2e37 becomes 37 2e 2b 00.
            bytes += static_cast<char>(qBlue(rgb));
            bytes += static_cast<char>(qGreen(rgb));
            bytes += static_cast<char>(qRed(rgb));
            bytes += '\0';
        }
    }
    return bytes;
}

// Has to match the byte order image32() writes, since dominant() reads its pictures with it.
const PixelFormat kCommon = format(32, 32, false);
} // namespace

class TestScreenPixels : public QObject {
    Q_OBJECT

private slots:
    void layouts_data();
    void layouts();
    void dominant_data();
    void dominant();
    void unreadable_data();
    void unreadable();
};

void TestScreenPixels::layouts_data()
{
    QTest::addColumn<PixelFormat>("pixelFormat");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("pixels");
    QTest::addColumn<QColor>("expected");

    // Three pixels of one colour and one of white each time: the white one must not win.
    QTest::newRow("32 bits, least significant byte first")
        << format(32, 32, false) << QSize(2, 2)
        << QByteArray("\x99\x66\x33\x00\x99\x66\x33\x00\x99\x66\x33\x00\xff\xff\xff\x00", 16)
        << QColor(0x33, 0x66, 0x99);
    // The zero byte now leads each pixel. The length is given explicitly because a plain string
    // would end at that byte.
    QTest::newRow("32 bits, most significant byte first")
        << format(32, 32, true) << QSize(2, 2)
        << QByteArray("\x00\x33\x66\x99\x00\x33\x66\x99\x00\x33\x66\x99\x00\xff\xff\xff", 16)
        << QColor(0x33, 0x66, 0x99);
    // The bytes 33 66 99 00 read as 0x00996633, and the red mask 0x0000ff takes 0x33 from it.
    // Assuming red in the high byte would swap red and blue.
    QTest::newRow("32 bits, blue in the high byte (a BGR visual)")
        << format(32, 32, false, 0x0000ff, 0x00ff00, 0xff0000) << QSize(2, 2)
        << QByteArray("\x33\x66\x99\x00\x33\x66\x99\x00\x33\x66\x99\x00\xff\xff\xff\x00", 16)
        << QColor(0x33, 0x66, 0x99);
    // The padding holds white: read as pixels, it would outvote the rows.
    QTest::newRow("24 bits packed, rows padded to 32 bits") << format(24, 32, false) << QSize(1, 3)
                                                            << QByteArray("\x99\x66\x33\xff"
                                                                          "\x99\x66\x33\xff"
                                                                          "\xff\xff\xff\xff",
                                                                   12)
                                                            << QColor(0x33, 0x66, 0x99);
    // Three pixels take 9 bytes, padded to 12, so two rows make 24. The colour has four pixels and
    // white two.
    QTest::newRow("24 bits packed, most significant byte first, odd width")
        << format(24, 32, true) << QSize(3, 2)
        << QByteArray("\x33\x66\x99\xff\xff\xff\x33\x66\x99\xff\xff\xff"
                      "\x33\x66\x99\x33\x66\x99\xff\xff\xff\xff\xff\xff",
               24)
        << QColor(0x33, 0x66, 0x99);
    // Red is 0xf800, stored as 00 f8. Its five bits are all set and must widen to 0xff, not merely
    // shift up to 0xf8.
    QTest::newRow("16 bits, 5-6-5, least significant byte first")
        << format(16, 32, false, 0xf800, 0x07e0, 0x001f) << QSize(2, 2)
        << QByteArray("\x00\xf8\x00\xf8"
                      "\x00\xf8\xff\xff",
               8)
        << QColor(0xff, 0, 0);
    // A row of one pixel is 2 bytes and needs no padding here. Green has six bits, and 63 of 63
    // must become 0xff.
    QTest::newRow("16 bits, 5-6-5, most significant byte first, rows padded to 16 bits")
        << format(16, 16, true, 0xf800, 0x07e0, 0x001f) << QSize(1, 3)
        << QByteArray("\x07\xe0"
                      "\x07\xe0"
                      "\xff\xff",
               6)
        << QColor(0, 0xff, 0);
    // Each row is one blue pixel, 0x001f, and two bytes of padding. Read as pixels, the padding
    // would tie with blue at two each.
    QTest::newRow("16 bits, rows padded to 32 bits, odd width")
        << format(16, 32, false, 0xf800, 0x07e0, 0x001f) << QSize(1, 2)
        << QByteArray("\x1f\x00\xff\xff"
                      "\x1f\x00\xff\xff",
               8)
        << QColor(0, 0, 0xff);
}

void TestScreenPixels::layouts()
{
    QFETCH(PixelFormat, pixelFormat);
    QFETCH(QSize, size);
    QFETCH(QByteArray, pixels);
    QFETCH(QColor, expected);
    // Ties the bytes in the row to the stride: for the packed row three pixels wide, 12 bytes
    // times 2 rows is 24.
    QCOMPARE(rowStride(size.width(), pixelFormat) * static_cast<std::size_t>(size.height()),
        static_cast<std::size_t>(pixels.size()));
    const QByteArray copy(pixels.constData(), pixels.size());
    // Compares whole QColor values, including their 16-bit channels, where dominant() compares
    // only names.
    QCOMPARE(dominantColour(copy, size, pixelFormat), std::optional<QColor>(expected));
}

void TestScreenPixels::dominant_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("pixels");
    QTest::addColumn<QRect>("exclude");
    QTest::addColumn<std::optional<QColor>>("expected");

    const QSize panel(256, 26);
    const QRgb background = qRgb(0x2b, 0x2e, 0x37);
    QTest::newRow("flat panel") << panel << image32(panel, [&](int, int) { return background; }) << QRect()
                                << std::optional<QColor>(background);
    // Text and icons in light ink on 30 % of the panel.
    const auto withIcons
        = [&](int x, int y) { return x % 10 < 3 && y > 4 && y < 22 ? qRgb(0xee, 0xee, 0xee) : background; };
    // The ink falls on 78 of the 256 columns, in rows 5 to 21 of 26, so the background keeps the
    // majority.
    QTest::newRow("icons and text on it")
        << panel << image32(panel, withIcons) << QRect() << std::optional<QColor>(background);
    // Our own icon, white, covers 60 % of the band: without leaving it out it wins.
    const QRect icon(50, 0, 154, 26);
    const auto withOurs = [&](int x, int y) { return icon.contains(x, y) ? qRgb(0xff, 0xff, 0xff) : background; };
    // White has 154 columns against 102 of the background.
    QTest::newRow("our icon, counted") << panel << image32(panel, withOurs) << QRect()
                                       << std::optional<QColor>(qRgb(0xff, 0xff, 0xff));
    QTest::newRow("our icon, left out") << panel << image32(panel, withOurs) << icon
                                        << std::optional<QColor>(background);
    // Reaches from y -100 to 899 and must be cut to the image's 26 rows. The answer is then the
    // same as for the icon's own rectangle.
    QTest::newRow("a left-out rectangle beyond the image")
        << panel << image32(panel, withOurs) << QRect(icon.left(), -100, icon.width(), 1000)
        << std::optional<QColor>(background);
    // Covers x -1 to 298 and y -1 to 28, hence the whole image. With no pixel left to count there
    // is no colour, not a default one.
    QTest::newRow("everything left out") << panel << image32(panel, withOurs) << QRect(-1, -1, 300, 30)
                                         << std::optional<QColor>();
    // A translucent panel over a photograph: two shades 3 apart each way of #344c64, 30 % of the
    // band each, vote together against a flat 40 % of red.
    const auto noisy = [](int x, int y) {
        // 102 of 256 columns, more than either shade beside them has alone.
        if (x < 102) {
            return qRgb(0xd0, 0x20, 0x20);
        }
        // The shades alternate like a chessboard, #374967 and #314f61, with 77 pixels of each in a
        // row. Their mean is exactly #344c64.
        const int wobble = (x + y) % 2 == 0 ? 3 : -3;
        return qRgb(0x34 + wobble, 0x4c - wobble, 0x64 + wobble);
    };
    // No pixel has the expected colour. It comes out only if near shades are counted together and
    // then averaged; counting exact values would give red.
    QTest::newRow("noise around one colour")
        << panel << image32(panel, noisy) << QRect() << std::optional<QColor>(QColor(0x34, 0x4c, 0x64));
}

void TestScreenPixels::dominant()
{
    QFETCH(QSize, size);
    QFETCH(QByteArray, pixels);
    QFETCH(QRect, exclude);
    QFETCH(std::optional<QColor>, expected);
    const auto found = dominantColour(pixels, size, kCommon, exclude);
    QCOMPARE(found.has_value(), expected.has_value());
    if (expected) {
        // By name, so to 8 bits a channel.
        QCOMPARE(found->name(), expected->name());
    }
}

void TestScreenPixels::unreadable_data()
{
    QTest::addColumn<PixelFormat>("pixelFormat");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("pixels");

    // Sixteen bytes are exactly right for 2 by 2 pixels of 32 bits. Below, wherever `four` is
    // passed whole, its length fits and only the format stands in the way.
    const QByteArray four(16, '\x40');
    QTest::newRow("fewer bytes than rows") << kCommon << QSize(2, 2) << four.first(15);
    QTest::newRow("no pixels") << kCommon << QSize(0, 0) << QByteArray();
    // 4 by 4 pixels of one byte also make 16 bytes.
    QTest::newRow("8 bits a pixel") << format(8, 32, false) << QSize(4, 4) << four;
    // Two pixels of 32 bits fill 64 bits exactly, so this padding would add nothing; it is the
    // value itself that is refused.
    QTest::newRow("rows padded to 64 bits") << format(32, 64, false) << QSize(2, 2) << four;
    // The red mask has bits 12 to 15 and 20 to 23 with a gap between, so one shift and one width
    // cannot describe it.
    QTest::newRow("a channel of two runs of bits") << format(32, 32, false, 0xf0f000) << QSize(2, 2) << four;
    QTest::newRow("a channel without bits") << format(32, 32, false, 0xff0000, 0) << QSize(2, 2) << four;
    // The three masks are unbroken and do not overlap; only the width of the red one is out of
    // range.
    QTest::newRow("a channel of 24 bits") << format(32, 32, false, 0xffffff00, 0x80, 0x40) << QSize(2, 2) << four;
}

void TestScreenPixels::unreadable()
{
    QFETCH(PixelFormat, pixelFormat);
    QFETCH(QSize, size);
    QFETCH(QByteArray, pixels);
    const QByteArray copy(pixels.constData(), pixels.size());
    // An unreadable image gives an empty result, not black or a partial count.
    QCOMPARE(dominantColour(copy, size, pixelFormat), std::optional<QColor>());
}

QTEST_APPLESS_MAIN(TestScreenPixels)
#include "tst_screenpixels.moc"
