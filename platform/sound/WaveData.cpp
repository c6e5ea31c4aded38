/*
 * Turns the bytes of a RIFF WAVE into samples with their format, or into nothing at the first
 * inconsistency. ParseWave checks the outer header, then walks the chunks once, letting
 * ReadPcmFormat judge the format and merely noting where the data lies. The samples are copied
 * only after the walk, when the format is known, so the two chunks may come in either order.
 * NativeSamples makes that copy and converts its byte order.
 */
#include "platform/sound/WaveData.h"

#include <QtEndian>

#include <algorithm>

namespace platform {

namespace {

constexpr qsizetype riffHeaderSize = 12;
constexpr qsizetype chunkHeaderSize = 8;
constexpr qsizetype pcmFormatSize = 16;
constexpr quint16 pcmFormatTag = 1;

// A bounded reader over the RIFF bytes: every read checks that its bytes are there, and the
// end never lies past the buffer's.
class TRiffReader {
public:
    TRiffReader(const QByteArray &bytes, qsizetype begin, qsizetype end)
        : bytes_(bytes), pos_(begin), end_(std::min(end, bytes.size()))
    {
    }

    qsizetype Position() const { return pos_; }
    qsizetype Remaining() const { return end_ - pos_; }
    bool AtEnd() const { return pos_ >= end_; }

    std::optional<QByteArray> Tag()
    {
        if (Remaining() < 4)
            return std::nullopt;
        pos_ += 4;
        return bytes_.mid(pos_ - 4, 4);
    }
    std::optional<quint32> U32()
    {
        if (Remaining() < 4)
            return std::nullopt;
        pos_ += 4;
        return qFromLittleEndian<quint32>(bytes_.constData() + pos_ - 4);
    }
    std::optional<quint16> U16()
    {
        if (Remaining() < 2)
            return std::nullopt;
        pos_ += 2;
        return qFromLittleEndian<quint16>(bytes_.constData() + pos_ - 2);
    }
    bool Skip(qsizetype count)
    {
        if (count > Remaining())
            return false;
        pos_ += count;
        return true;
    }

private:
    const QByteArray &bytes_;
    qsizetype pos_;
    qsizetype end_;
};

struct TPcmFormat {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
};

std::optional<TPcmFormat> ReadPcmFormat(const QByteArray &bytes, qsizetype begin, qsizetype size)
{
    if (size < pcmFormatSize)
        return std::nullopt;
    TRiffReader reader(bytes, begin, begin + size);
    const auto tag = reader.U16();
    const auto channels = reader.U16();
    const auto rate = reader.U32();
    const auto byteRate = reader.U32();
    const auto blockAlign = reader.U16();
    const auto bits = reader.U16(); // the size check above lets every read succeed
    if (!bits || *tag != pcmFormatTag || (*channels != 1 && *channels != 2) || (*bits != 8 && *bits != 16)
        || *rate == 0 || *rate > quint32(MaxWaveSampleRate))
        return std::nullopt;
    // Stereo 16-bit gives 2 * 16 / 8 = 4 bytes a frame, so 44100 Hz must declare 176400 bytes a
    // second. The rate limit above keeps the product far inside 32 bits.
    const quint32 frameBytes = *channels * *bits / 8;
    if (*blockAlign != frameBytes || *byteRate != *rate * frameBytes)
        return std::nullopt;
    return TPcmFormat{*channels, int(*rate), *bits};
}

// 16-bit samples arrive little-endian; the audio output takes the machine's order.
QByteArray NativeSamples(const QByteArray &bytes, qsizetype begin, qsizetype size, int bitsPerSample)
{
    QByteArray samples = bytes.mid(begin, size);
    if (bitsPerSample == 16 && samples.size() >= 2)
        qFromLittleEndian<qint16>(samples.constData(), samples.size() / 2, samples.data());
    return samples;
}

} // namespace

std::optional<TWaveData> ParseWave(const QByteArray &bytes)
{
    TRiffReader header(bytes, 0, bytes.size());
    const auto riff = header.Tag();
    const auto riffSize = header.U32();
    const auto wave = header.Tag();
    // A failed read leaves the position where it was, so a third tag that is present proves the
    // two reads before it succeeded. The RIFF size leaves out the first 8 bytes but counts the 4
    // of "WAVE".
    if (!wave || *riff != "RIFF" || *wave != "WAVE" || *riffSize < 4
        || qint64(*riffSize) > qint64(bytes.size()) - chunkHeaderSize)
        return std::nullopt;

    std::optional<TPcmFormat> format;
    qsizetype dataBegin = -1;
    qsizetype dataSize = 0;
    // Bytes past the declared RIFF size are ignored: with a size of 136 in a 150-byte buffer, the
    // walk covers offsets 12 to 143.
    TRiffReader chunks(bytes, riffHeaderSize, chunkHeaderSize + qsizetype(*riffSize));
    while (!chunks.AtEnd()) {
        const auto id = chunks.Tag();
        const auto size = chunks.U32();
        // A leftover too short for a chunk header refuses the whole wave, as does a chunk reaching
        // past the end.
        if (!id || !size || *size > quint64(chunks.Remaining()))
            return std::nullopt;
        const qsizetype begin = chunks.Position();
        // The first chunk of each kind counts; later ones are stepped over like unknown chunks. An
        // empty first data chunk still takes the place, and the wave is then refused.
        if (*id == "fmt " && !format) {
            format = ReadPcmFormat(bytes, begin, *size);
            if (!format)
                return std::nullopt;
        } else if (*id == "data" && dataBegin < 0) {
            dataBegin = begin;
            dataSize = *size;
        }
        chunks.Skip(*size);
        // Chunks are padded to an even length; the pad of the last one may be missing.
        if (*size % 2 != 0)
            chunks.Skip(1);
    }
    if (!format || dataBegin < 0 || dataSize == 0)
        return std::nullopt;
    // ReadPcmFormat lets through only frames of 1, 2 or 4 bytes, so the division below never meets
    // zero.
    const int frameBytes = format->channels * format->bitsPerSample / 8;
    if (dataSize % frameBytes != 0)
        return std::nullopt;

    TWaveData result;
    result.SampleRate = format->sampleRate;
    result.Channels = format->channels;
    result.BitsPerSample = format->bitsPerSample;
    result.Samples = NativeSamples(bytes, dataBegin, dataSize, format->bitsPerSample);
    return result;
}

} // namespace platform
