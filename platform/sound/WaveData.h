#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <optional>

namespace platform {

// The samples of a RIFF WAVE item, ready for the audio output: integer PCM, 8-bit
// unsigned or 16-bit signed in the machine's byte order, one or two channels.
struct TWaveData {
    int SampleRate = 0;
    int Channels = 0;
    int BitsPerSample = 0;
    QByteArray Samples;

    int BytesPerFrame() const { return Channels * BitsPerSample / 8; }
    int FrameCount() const { return int(Samples.size()) / BytesPerFrame(); }
    // Built from the format's inline members only, so that the wave code needs no audio
    // library at run time.
    QAudioFormat Format() const
    {
        QAudioFormat format;
        format.setSampleRate(SampleRate);
        format.setChannelCount(Channels);
        format.setSampleFormat(BitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
        return format;
    }
};

// The highest sample rate accepted; the sound server refuses anything above it.
constexpr int MaxWaveSampleRate = 384000;

// Reads a RIFF WAVE held in memory. Every length is checked against the bytes present:
// the RIFF size, each chunk's size, the "fmt " fields (PCM, 1 or 2 channels, 8 or 16
// bits, a block alignment and byte rate that agree with them) and a "data" chunk of
// whole sample frames. Nothing when any check fails or the wave holds no samples.
std::optional<TWaveData> ParseWave(const QByteArray &bytes);

} // namespace platform
