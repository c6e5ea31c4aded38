/*
 * Parsing and validation happen in the constructor, and Decode then turns stored rows into pixels
 * from the state left there. The header fields come first, then the size limit and the format
 * check, then the masks and the palette, because the later steps rely on values that the earlier
 * ones have accepted. Decode takes the packed or the run-length path according to the compression.
 * The decoder keeps a reference to the reader, so the reader must outlive it.
 */
#include "platform/pictures/raster/DibDecoder.h"

#include "platform/pictures/raster/PictureLimits.h"

#include <bit>
#include <cstdlib>

namespace platform {

namespace {

constexpr quint32 kBiRgb = 0;
constexpr quint32 kBiRle8 = 1;
constexpr quint32 kBiRle4 = 2;
constexpr quint32 kBiBitfields = 3;

constexpr quint32 kCoreHeaderSize = 12;
constexpr quint32 kInfoHeaderSize = 40;
// Headers of 52 bytes and more carry the colour masks themselves, 56 and more an alpha mask.
constexpr quint32 kMaskHeaderSize = 52;
constexpr quint32 kAlphaMaskHeaderSize = 56;
constexpr int kMaskBytes = 12;

constexpr QRgb kBlack = 0xFF000000;

} // namespace

quint8 TDibDecoder::TChannel::Extract(quint32 pixel) const
{
    // A channel without a mask reads as 0; this also keeps the division below from dividing by
    // zero.
    if (Max == 0)
        return 0;
    const quint64 value = (pixel & Mask) >> Shift;
    // Rounds to the nearest step: 16 in a 5-bit channel gives (16 * 255 + 15) / 31 = 132. The
    // product needs 64 bits because a mask may be up to 32 bits wide.
    return quint8((value * 255 + Max / 2) / Max);
}

TDibDecoder::TChannel TDibDecoder::ChannelFromMask(quint32 mask) const
{
    if (mask == 0)
        return {};
    // For the mask 0x7C00 the shift is 10 and the maximum 31.
    const int shift = std::countr_zero(mask);
    const quint32 max = mask >> shift;
    if ((quint64(max) & (quint64(max) + 1)) != 0) // the bits of a channel lie side by side
        reader_.Fail();
    return {mask, shift, max};
}

TDibDecoder::TDibDecoder(const TByteReader &reader, qint64 headerOffset, TLayout layout) : reader_(reader)
{
    const quint32 size = reader_.U32(headerOffset);
    // The size comes from the data, so the whole header must be present before its fields are
    // read.
    reader_.Require(headerOffset, size);
    headerEnd_ = headerOffset + size;
    if (size == kCoreHeaderSize)
        ReadCoreHeader(headerOffset);
    else if (size >= kInfoHeaderSize)
        ReadInfoHeader(headerOffset);
    else
        reader_.Fail();

    // A negative height marks rows stored from the top down. The core header's height is unsigned,
    // so its rows always run from the bottom up.
    topDown_ = declaredHeight_ < 0;
    qint64 rows = std::abs(declaredHeight_);
    if (layout == TLayout::dlIcon) {
        if (topDown_ || compression_ == kBiRle8 || compression_ == kBiRle4)
            reader_.Fail();
        // An icon that declares 64 rows is 32 pixels high.
        rows /= 2; // colour rows first, then as many mask rows
    }
    // Checked on the 64-bit values, before they are narrowed to int.
    if (!FitsPictureLimit(declaredWidth_, rows))
        reader_.Fail();
    width_ = int(declaredWidth_);
    height_ = int(rows);
    // Must come before the masks and the palette: ReadPalette shifts by the bit count and relies
    // on it being one of the accepted depths.
    CheckFormat();

    qint64 tablesStart = headerEnd_;
    if (compression_ == kBiBitfields)
        tablesStart = ReadMasks(headerOffset, size);
    else
        SetStandardMasks();
    // The core header has no colour count, so 0 asks for the full table, and its entries are three
    // bytes long instead of four.
    if (core_)
        ReadPalette(tablesStart, 0, 3);
    else
        ReadPalette(tablesStart, reader_.U32(headerOffset + 32), 4);
}

void TDibDecoder::ReadCoreHeader(qint64 offset)
{
    core_ = true;
    declaredWidth_ = reader_.U16(offset + 4);
    declaredHeight_ = reader_.U16(offset + 6);
    if (reader_.U16(offset + 8) != 1)
        reader_.Fail();
    bitCount_ = reader_.U16(offset + 10);
    compression_ = kBiRgb;
}

void TDibDecoder::ReadInfoHeader(qint64 offset)
{
    declaredWidth_ = reader_.I32(offset + 4);
    declaredHeight_ = reader_.I32(offset + 8);
    if (reader_.U16(offset + 12) != 1)
        reader_.Fail();
    bitCount_ = reader_.U16(offset + 14);
    compression_ = reader_.U32(offset + 16);
}

// Returns where the palette starts. With a 40-byte header at offset 14 the masks begin at 54 and
// the palette at 66; a 108-byte header holds its masks, so the palette begins at its end, 122.
qint64 TDibDecoder::ReadMasks(qint64 offset, quint32 size)
{
    const qint64 maskAt = offset + kInfoHeaderSize;
    red_ = ChannelFromMask(reader_.U32(maskAt));
    green_ = ChannelFromMask(reader_.U32(maskAt + 4));
    blue_ = ChannelFromMask(reader_.U32(maskAt + 8));
    // Without this fourth mask alpha_ keeps a maximum of 0, which MaskedColour treats as opaque.
    if (size >= kAlphaMaskHeaderSize)
        alpha_ = ChannelFromMask(reader_.U32(maskAt + 12));
    // A short header is followed by the three masks; longer ones hold them.
    return size < kMaskHeaderSize ? maskAt + kMaskBytes : headerEnd_;
}

// Uncompressed 16-bit pixels have five bits per channel and 32-bit ones eight. Other depths need
// no masks, since they go through the palette or store whole colour bytes.
void TDibDecoder::SetStandardMasks()
{
    if (bitCount_ == 16) {
        red_ = ChannelFromMask(0x7C00);
        green_ = ChannelFromMask(0x03E0);
        blue_ = ChannelFromMask(0x001F);
    } else if (bitCount_ == 32) {
        red_ = ChannelFromMask(0x00FF0000);
        green_ = ChannelFromMask(0x0000FF00);
        blue_ = ChannelFromMask(0x000000FF);
        alpha_ = ChannelFromMask(0xFF000000);
    }
}

// Accepts only the pairs of compression and depth that DecodeRow and DecodeRle can handle.
// Run-length data must also be stored from the bottom up.
void TDibDecoder::CheckFormat() const
{
    bool valid = false;
    switch (compression_) {
    case kBiRgb:
        valid = bitCount_ == 1 || bitCount_ == 4 || bitCount_ == 8 || bitCount_ == 24
                || (!core_ && (bitCount_ == 16 || bitCount_ == 32));
        break;
    case kBiRle8:
        valid = bitCount_ == 8 && !topDown_;
        break;
    case kBiRle4:
        valid = bitCount_ == 4 && !topDown_;
        break;
    case kBiBitfields:
        valid = bitCount_ == 16 || bitCount_ == 32;
        break;
    default:
        break;
    }
    if (!valid)
        reader_.Fail();
}

void TDibDecoder::ReadPalette(qint64 offset, quint32 usedColours, int entrySize)
{
    if (bitCount_ > 8) {
        // An optional table for palette devices; it only takes its room.
        reader_.Require(offset, qint64(usedColours) * entrySize);
        tablesEnd_ = offset + qint64(usedColours) * entrySize;
        return;
    }
    const quint32 maxColours = 1u << bitCount_;
    // Zero stands for a full table, such as 16 entries at 4 bits. A shorter table is accepted, a
    // longer one is not.
    const quint32 count = usedColours == 0 ? maxColours : usedColours;
    if (count > maxColours)
        reader_.Fail();
    const uchar *entries = reader_.Bytes(offset, qint64(count) * entrySize);
    palette_.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        const uchar *entry = entries + i * entrySize;
        // Entries are stored as blue, green, red; the fourth byte of the longer entries is
        // ignored.
        palette_.append(qRgb(entry[2], entry[1], entry[0]));
    }
    tablesEnd_ = offset + qint64(count) * entrySize;
}

qint64 TDibDecoder::RowStride(qint64 width, int bitCount)
{
    // Ten pixels of 24 bits take 240 bits, which round up to eight 32-bit words, or 32 bytes.
    return (width * bitCount + 31) / 32 * 4;
}

qint64 TDibDecoder::PackedSize(qint64 width, qint64 height, int bitCount)
{
    // Three such rows need 32 * 2 + 30 = 94 bytes, as the last one counts without its padding.
    return RowStride(width, bitCount) * (height - 1) + (width * bitCount + 7) / 8;
}

QRgb TDibDecoder::PaletteColour(quint32 index) const
{
    // A pixel may hold an index beyond a shortened palette; it becomes black instead of failing
    // the picture.
    return index < quint32(palette_.size()) ? palette_[index] : kBlack;
}

QRgb TDibDecoder::MaskedColour(quint32 pixel, bool keepAlpha) const
{
    const int alpha = keepAlpha && alpha_.Max != 0 ? alpha_.Extract(pixel) : 255;
    return qRgba(red_.Extract(pixel), green_.Extract(pixel), blue_.Extract(pixel), alpha);
}

void TDibDecoder::DecodeRow(const uchar *row, QRgb *out, bool keepAlpha) const
{
    switch (bitCount_) {
    case 1:
    case 4:
    case 8: {
        const int perByte = 8 / bitCount_;
        const quint32 indexMask = (1u << bitCount_) - 1;
        for (int x = 0; x < width_; ++x) {
            // The leftmost pixel sits in the highest bits: at 4 bits per pixel the shifts are 4
            // and then 0, at 1 bit they run from 7 down to 0.
            const int shift = 8 - bitCount_ * (x % perByte + 1);
            out[x] = PaletteColour((row[x / perByte] >> shift) & indexMask);
        }
        break;
    }
    case 16:
        for (int x = 0; x < width_; ++x)
            out[x] = MaskedColour(row[2 * x] | row[2 * x + 1] << 8, keepAlpha);
        break;
    case 24:
        for (int x = 0; x < width_; ++x)
            out[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
        break;
    default:
        for (int x = 0; x < width_; ++x) {
            const uchar *p = row + 4 * x;
            // The top byte is widened to unsigned first, because shifting it by 24 as an int could
            // overflow into the sign bit.
            out[x] = MaskedColour(p[0] | p[1] << 8 | p[2] << 16 | quint32(p[3]) << 24, keepAlpha);
        }
        break;
    }
}

QImage TDibDecoder::Decode(qint64 bitsOffset, bool keepAlpha) const
{
    const bool rle = compression_ == kBiRle8 || compression_ == kBiRle4;
    // Packed rows must all be there before anything is allocated for them.
    const uchar *bits = rle ? nullptr : reader_.Bytes(bitsOffset, PackedSize(width_, height_, bitCount_));
    QImage image(width_, height_, keepAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        reader_.Fail();
    if (rle)
        DecodeRle(image, bitsOffset);
    else
        DecodePacked(image, bits, keepAlpha);
    return image;
}

void TDibDecoder::DecodePacked(QImage &image, const uchar *bits, bool keepAlpha) const
{
    const qint64 stride = RowStride(width_, bitCount_);
    for (int y = 0; y < height_; ++y) {
        // In a bottom-up bitmap of three rows, the top row of the image is stored row 2.
        const int stored = topDown_ ? y : height_ - 1 - y;
        DecodeRow(bits + stride * stored, reinterpret_cast<QRgb *>(image.scanLine(y)), keepAlpha);
    }
}

// Run-length rows from the bottom up. Pixels that no run reaches keep palette entry 0, runs
// beyond the right or top edge are cut off, and data that ends before the end-of-bitmap
// escape (or before the last row) is not a bitmap.
void TDibDecoder::DecodeRle(QImage &image, qint64 bitsOffset) const
{
    image.fill(PaletteColour(0));
    const bool nibbles = compression_ == kBiRle4;
    // The position counts in stored order, so y = 0 is the bottom row of the image.
    qint64 x = 0;
    qint64 y = 0;
    // Advances x even when the pixel is clipped, so that later moves in the same row still start
    // from the right column.
    auto put = [&](quint32 index) {
        if (x < width_ && y < height_)
            reinterpret_cast<QRgb *>(image.scanLine(int(height_ - 1 - y)))[x] = PaletteColour(index);
        ++x;
    };
    // The high nibble comes first: a run of five with the value 0x12 yields 1, 2, 1, 2, 1.
    auto nibble = [](quint8 pair, qint64 i) { return i % 2 == 0 ? pair >> 4 : pair & 0x0F; };

    qint64 at = bitsOffset;
    // Each pass consumes at least two bytes, so the loop either ends or runs into the reader's
    // failure at the end of the data.
    while (y < height_) {
        const quint8 count = reader_.U8(at);
        const quint8 value = reader_.U8(at + 1);
        at += 2;
        if (count > 0) {
            for (qint64 i = 0; i < count; ++i)
                put(nibbles ? nibble(value, i) : value);
            continue;
        }
        switch (value) {
        case 0: // end of line
            x = 0;
            ++y;
            break;
        case 1: // end of bitmap
            return;
        // Both distances are unsigned, so the position cannot move back; a position outside the
        // image is left to the check in put.
        case 2: // move right and up
            x += reader_.U8(at);
            y += reader_.U8(at + 1);
            at += 2;
            break;
        default: { // `value` literal pixels, padded to a 16-bit boundary
            const qint64 bytes = nibbles ? (value + 1) / 2 : value;
            const uchar *run = reader_.Bytes(at, bytes);
            for (qint64 i = 0; i < value; ++i)
                put(nibbles ? nibble(run[i / 2], i) : run[i]);
            // Five 4-bit literals take three bytes and one of padding; three 4-bit literals take
            // two bytes and none.
            at += bytes + (bytes & 1);
            break;
        }
        }
    }
}

} // namespace platform
