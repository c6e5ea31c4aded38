#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <initializer_list>

namespace testsupport {

// RIFF WAVE bytes written field by field, so that a test can make any field wrong.
struct TWaveFormat {
    quint16 FormatTag = 1; // PCM
    quint16 Channels = 1;
    quint32 SampleRate = 8000;
    quint16 BitsPerSample = 16;
    // Zero: computed from the fields above, as a correct wave has them.
    quint16 BlockAlign = 0;
    quint32 ByteRate = 0;
};

// The formats the wave tests play and parse.
constexpr TWaveFormat mono8{1, 1, 11025, 8};
constexpr TWaveFormat mono16{1, 1, 8000, 16};
constexpr TWaveFormat stereo8{1, 2, 44100, 8};
constexpr TWaveFormat stereo16{1, 2, 22050, 16};

// "fmt " chunk body (16 bytes) of the format.
QByteArray FormatBody(const TWaveFormat &format);
// A chunk: id, little-endian size, body, and the pad byte after an odd body.
QByteArray Chunk(const char (&id)[5], const QByteArray &body);
// "RIFF", the size of what follows, "WAVE", the chunks.
QByteArray Riff(const QList<QByteArray> &chunks);
// The usual wave: a "fmt " chunk and a "data" chunk with the samples.
QByteArray Wave(const TWaveFormat &format, const QByteArray &samples);

// Sample bytes as a wave stores them: 16-bit little-endian or 8-bit unsigned.
QByteArray Samples16(std::initializer_list<qint16> values);
QByteArray Samples8(std::initializer_list<quint8> values);
// `frames` frames of quiet samples in the format.
QByteArray Silence(const TWaveFormat &format, int frames);

// Overwrites four bytes at `offset` with a little-endian value.
QByteArray WithU32(QByteArray bytes, int offset, quint32 value);

// Offsets in the usual wave of Wave().
constexpr int riffSizeOffset = 4;
constexpr int fmtSizeOffset = 16;
constexpr int dataSizeOffset = 40;

} // namespace testsupport
