// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QRect>

#include <cstdint>
#include <optional>

namespace solvane::platform::x11 {

/// How the X server lays out the pixels of a ZPixmap image: from the connection's setup (image
/// byte order, the depth's bits per pixel and scanline pad) and the drawable's TrueColor visual.
struct PixelFormat {
    int bitsPerPixel = 32; ///< 16, 24 or 32
    int scanlinePad = 32; ///< bits each row is padded to: 8, 16 or 32
    bool mostSignificantFirst = false;
    std::uint32_t redMask = 0x00ff0000;
    std::uint32_t greenMask = 0x0000ff00;
    std::uint32_t blueMask = 0x000000ff;
};

/// Bytes from one row to the next of an image `width` pixels wide, or 0 for a format we do not read.
[[nodiscard]] std::size_t rowStride(int width, const PixelFormat& format);

/// The colour covering most of an image of `size` pixels, leaving out the pixels in `exclude`
/// (image coordinates): the mean of the most populous bucket of colours (buckets 16 levels wide a
/// channel), so that a flat fill comes back exactly and the noise of a gradient or a blended
/// wallpaper does not split the vote. Opaque. Nothing when no pixel is left, the format is not one
/// we read, or `pixels` is shorter than the image.
[[nodiscard]] std::optional<QColor> dominantColour(
    QByteArrayView pixels, QSize size, const PixelFormat& format, QRect exclude = {});

} // namespace solvane::platform::x11
