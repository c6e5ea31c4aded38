/*
 * Builds wave files in memory from the inside out: FormatBody and the sample helpers make chunk
 * bodies, Chunk frames each with id and size, and Riff wraps the chunks. Multi-byte numbers pass
 * through qToLittleEndian, so the bytes come out the same on a host of either byte order.
 */
#include "support/WaveBytes.h"

#include <QtEndian>

namespace testsupport {

namespace {

void AppendU16(QByteArray &bytes, quint16 value)
{
    char le[2];
    qToLittleEndian(value, le);
    bytes.append(le, 2);
}

void AppendU32(QByteArray &bytes, quint32 value)
{
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

} // namespace

QByteArray FormatBody(const TWaveFormat &format)
{
    // Mono 16-bit at 8000 Hz gives 1 * 16 / 8 = 2 bytes a frame, hence 16000 a second below; a
    // nonzero field goes in as given, even when inconsistent.
    const quint16 blockAlign = format.BlockAlign ? format.BlockAlign
                                                 : quint16(format.Channels * format.BitsPerSample / 8);
    const quint32 byteRate = format.ByteRate ? format.ByteRate : format.SampleRate * blockAlign;
    QByteArray body;
    AppendU16(body, format.FormatTag);
    AppendU16(body, format.Channels);
    AppendU32(body, format.SampleRate);
    AppendU32(body, byteRate);
    AppendU16(body, blockAlign);
    AppendU16(body, format.BitsPerSample);
    return body;
}

QByteArray Chunk(const char (&id)[5], const QByteArray &body)
{
    QByteArray chunk(id, 4);
    // The size leaves the pad byte out: a 3-byte body records 3 but takes 4.
    AppendU32(chunk, quint32(body.size()));
    chunk += body;
    if (body.size() % 2 != 0)
        chunk += '\0';
    return chunk;
}

QByteArray Riff(const QList<QByteArray> &chunks)
{
    QByteArray content("WAVE");
    for (const QByteArray &chunk : chunks)
        content += chunk;
    QByteArray riff("RIFF");
    AppendU32(riff, quint32(content.size()));
    return riff + content;
}

QByteArray Wave(const TWaveFormat &format, const QByteArray &samples)
{
    return Riff({Chunk("fmt ", FormatBody(format)), Chunk("data", samples)});
}

QByteArray Samples16(std::initializer_list<qint16> values)
{
    QByteArray bytes;
    for (qint16 value : values)
        AppendU16(bytes, quint16(value));
    return bytes;
}

QByteArray Samples8(std::initializer_list<quint8> values)
{
    QByteArray bytes;
    for (quint8 value : values)
        bytes += char(value);
    return bytes;
}

QByteArray Silence(const TWaveFormat &format, int frames)
{
    const int count = frames * format.Channels;
    // 8-bit samples are unsigned, so quiet is the midpoint 0x80, while signed 16-bit quiet is
    // zero.
    return format.BitsPerSample == 8 ? QByteArray(count, char(0x80)) : QByteArray(count * 2, '\0');
}

QByteArray WithU32(QByteArray bytes, int offset, quint32 value)
{
    qToLittleEndian(value, bytes.data() + offset);
    return bytes;
}

} // namespace testsupport
