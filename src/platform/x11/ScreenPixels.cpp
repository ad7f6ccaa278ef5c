// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/x11/ScreenPixels.h"

#include <array>
#include <bit>
#include <vector>

namespace solvane::platform::x11 {
namespace {

/// One channel's place in a pixel value, widened to 8 bits on the way out.
class Channel {
public:
    explicit Channel(std::uint32_t mask)
        : m_mask(mask), m_shift(std::countr_zero(mask)), m_maximum(mask == 0 ? 0 : mask >> std::countr_zero(mask))
    {
    }

    /// A mask of one run of at most 16 bits, as TrueColor visuals have.
    [[nodiscard]] bool isValid() const noexcept
    {
        return m_mask != 0 && m_maximum <= 0xffff && ((m_maximum + 1) & m_maximum) == 0;
    }

    [[nodiscard]] std::uint32_t eightBits(std::uint32_t pixel) const noexcept
    {
        const std::uint32_t value = (pixel & m_mask) >> m_shift;
        return m_maximum == 255 ? value : (value * 255 + m_maximum / 2) / m_maximum;
    }

private:
    std::uint32_t m_mask;
    int m_shift;
    std::uint32_t m_maximum;
};

// A channel's bits that choose the bucket: 4096 buckets, 16 levels wide a channel, few enough to
// count on the stack at every sample.
constexpr int kBucketBits = 4;
constexpr std::size_t kBuckets = std::size_t{1} << (3 * kBucketBits);

std::size_t bucketOf(std::uint32_t red, std::uint32_t green, std::uint32_t blue) noexcept
{
    constexpr int drop = 8 - kBucketBits;
    return (red >> drop) << (2 * kBucketBits) | (green >> drop) << kBucketBits | blue >> drop;
}

struct Channels {
    Channel red;
    Channel green;
    Channel blue;
};

/// The pixels counted so far, each kept as 0xrrggbb, and the most populous bucket.
struct Tally {
    std::array<std::uint32_t, kBuckets> counts{};
    std::size_t winner = 0;
    std::vector<std::uint32_t> colours;
};

/// Counts the pixels `from` … `to` (exclusive) of a row whose pixels are `Bytes` bytes in the
/// server's byte order; a function a layout, so that the compiler sees the pixel's width.
template <std::size_t Bytes, bool MostSignificantFirst>
void tallyRow(const std::uint8_t* row, int from, int to, const Channels& channels, Tally& tally)
{
    for (int x = from; x < to; ++x) {
        const std::uint8_t* bytes = row + static_cast<std::size_t>(x) * Bytes;
        std::uint32_t value = 0;
        for (std::size_t index = 0; index < Bytes; ++index) {
            value |= std::uint32_t{bytes[index]} << (MostSignificantFirst ? (Bytes - 1 - index) * 8 : index * 8);
        }
        const std::uint32_t r = channels.red.eightBits(value);
        const std::uint32_t g = channels.green.eightBits(value);
        const std::uint32_t b = channels.blue.eightBits(value);
        tally.colours.push_back(r << 16 | g << 8 | b);
        const std::size_t bucket = bucketOf(r, g, b);
        if (++tally.counts[bucket] > tally.counts[tally.winner]) {
            tally.winner = bucket;
        }
    }
}

using RowTally = void (*)(const std::uint8_t*, int, int, const Channels&, Tally&);

RowTally rowTallyFor(int bitsPerPixel, bool mostSignificantFirst)
{
    switch (bitsPerPixel) {
    case 16:
        return mostSignificantFirst ? &tallyRow<2, true> : &tallyRow<2, false>;
    case 24:
        return mostSignificantFirst ? &tallyRow<3, true> : &tallyRow<3, false>;
    default:
        return mostSignificantFirst ? &tallyRow<4, true> : &tallyRow<4, false>;
    }
}

} // namespace

std::size_t rowStride(int width, const PixelFormat& format)
{
    const int bits = format.bitsPerPixel;
    const int pad = format.scanlinePad;
    if (width < 0 || (bits != 16 && bits != 24 && bits != 32) || (pad != 8 && pad != 16 && pad != 32)) {
        return 0;
    }
    const auto padBits = static_cast<std::size_t>(pad);
    const std::size_t rowBits = static_cast<std::size_t>(width) * static_cast<std::size_t>(bits);
    return (rowBits + padBits - 1) / padBits * padBits / 8;
}

std::optional<QColor> dominantColour(QByteArrayView pixels, QSize size, const PixelFormat& format, QRect exclude)
{
    const Channel red(format.redMask);
    const Channel green(format.greenMask);
    const Channel blue(format.blueMask);
    const std::size_t stride = rowStride(size.width(), format);
    if (!red.isValid() || !green.isValid() || !blue.isValid() || stride == 0 || size.height() <= 0
        || static_cast<std::size_t>(pixels.size()) / stride < static_cast<std::size_t>(size.height())) {
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(pixels.data());
    const QRect left = exclude & QRect(QPoint(), size);
    const Channels channels{red, green, blue};
    const RowTally tallyPixels = rowTallyFor(format.bitsPerPixel, format.mostSignificantFirst);

    // Each pixel is read once and kept as 0xrrggbb: the winning bucket's mean is then taken over
    // the kept colours rather than over the pixels again.
    Tally tally;
    tally.colours.reserve(static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height()));
    for (int y = 0; y < size.height(); ++y) {
        const std::uint8_t* row = data + static_cast<std::size_t>(y) * stride;
        if (left.isEmpty() || y < left.top() || y > left.bottom()) {
            tallyPixels(row, 0, size.width(), channels, tally);
        } else {
            tallyPixels(row, 0, left.left(), channels, tally);
            tallyPixels(row, left.right() + 1, size.width(), channels, tally);
        }
    }
    const std::size_t winner = tally.winner;
    if (tally.counts[winner] == 0) {
        return std::nullopt;
    }
    std::array<std::uint64_t, 3> sums{};
    for (const std::uint32_t colour : tally.colours) {
        const std::uint32_t r = colour >> 16;
        const std::uint32_t g = colour >> 8 & 0xffU;
        const std::uint32_t b = colour & 0xffU;
        if (bucketOf(r, g, b) == winner) {
            sums[0] += r;
            sums[1] += g;
            sums[2] += b;
        }
    }
    const std::uint64_t count = tally.counts[winner];
    const auto mean = [count](std::uint64_t sum) { return static_cast<int>((sum + count / 2) / count); };
    return QColor(mean(sums[0]), mean(sums[1]), mean(sums[2]));
}

} // namespace solvane::platform::x11
