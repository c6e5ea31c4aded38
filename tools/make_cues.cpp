// Writes the window's two sound cues, cue0.wav and cue1.wav, into the folder given as the
// only argument (normally assets/). The output is the same on every run.
//
//   make_cues assets
//
// Cue 0 confirms an action: a short bright chime, 22050 Hz, 16-bit stereo, 6000 frames.
// Cue 1 marks each tick of the random colour engine: a softer, lower tone, 11025 Hz,
// 8-bit mono, 5480 frames.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

struct Partial {
    double frequency; // Hz
    double amplitude; // relative to the first partial
    double decay;     // seconds for the partial to fall to 1/e
};

struct Cue {
    const char *fileName;
    int sampleRate;
    int channels;
    int bitsPerSample;
    int frames;
    double peak;    // of the loudest sample, as a fraction of full scale
    double attack;  // seconds of the rise from silence
    double release; // seconds of the closing fade to silence
    std::vector<Partial> partials;
    // The right channel's partials differ a little for some width; unused in mono.
    std::vector<Partial> rightPartials;
};

const std::vector<Cue> cues = {
    {"cue0.wav", 22050, 2, 16, 6000, 0.5, 0.004, 0.015,
     {{880.0, 1.0, 0.080}, {1760.0, 0.30, 0.045}, {2640.0, 0.10, 0.030}},
     {{880.0, 1.0, 0.080}, {1762.0, 0.36, 0.050}, {2637.0, 0.08, 0.030}}},
    {"cue1.wav", 11025, 1, 8, 5480, 0.45, 0.006, 0.030,
     {{659.25, 1.0, 0.110}, {987.77, 0.30, 0.070}, {1318.5, 0.08, 0.040}},
     {}},
};

// A raised-cosine rise over `attack` seconds and fall over the last `release` seconds.
double Envelope(double t, double length, double attack, double release)
{
    const auto ramp = [](double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0)); };
    return ramp(t / attack) * ramp((length - t) / release);
}

// One channel, unscaled: the decaying partials under the envelope.
std::vector<double> Voice(const Cue &cue, const std::vector<Partial> &partials)
{
    std::vector<double> samples(std::size_t(cue.frames));
    const double length = double(cue.frames - 1) / cue.sampleRate;
    for (int i = 0; i < cue.frames; ++i) {
        const double t = double(i) / cue.sampleRate;
        double value = 0;
        for (const Partial &p : partials)
            value += p.amplitude * std::exp(-t / p.decay) * std::sin(2 * std::numbers::pi * p.frequency * t);
        samples[std::size_t(i)] = value * Envelope(t, length, cue.attack, cue.release);
    }
    return samples;
}

// Every channel scaled together so that the loudest sample reaches the cue's peak.
std::vector<std::vector<double>> Channels(const Cue &cue)
{
    std::vector<std::vector<double>> channels{Voice(cue, cue.partials)};
    if (cue.channels == 2)
        channels.push_back(Voice(cue, cue.rightPartials));
    double loudest = 0;
    for (const auto &channel : channels)
        for (double v : channel)
            loudest = std::max(loudest, std::abs(v));
    for (auto &channel : channels)
        for (double &v : channel)
            v *= cue.peak / loudest;
    return channels;
}

void PutU16(std::string &out, unsigned value)
{
    out += char(value & 0xFF);
    out += char((value >> 8) & 0xFF);
}

void PutU32(std::string &out, std::uint32_t value)
{
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

// Interleaved PCM: 16-bit signed little-endian, or 8-bit unsigned around 128.
std::string Samples(const Cue &cue, const std::vector<std::vector<double>> &channels)
{
    std::string out;
    for (int i = 0; i < cue.frames; ++i)
        for (const auto &channel : channels) {
            const double v = channel[std::size_t(i)];
            if (cue.bitsPerSample == 16)
                PutU16(out, unsigned(std::uint16_t(std::int16_t(std::lround(v * 32767)))));
            else
                out += char(128 + std::lround(v * 127));
        }
    return out;
}

std::string WaveFile(const Cue &cue)
{
    const std::string data = Samples(cue, Channels(cue));
    const unsigned blockAlign = unsigned(cue.channels * cue.bitsPerSample / 8);
    std::string out = "RIFF";
    PutU32(out, std::uint32_t(4 + 8 + 16 + 8 + data.size()));
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, 1); // PCM
    PutU16(out, unsigned(cue.channels));
    PutU32(out, std::uint32_t(cue.sampleRate));
    PutU32(out, std::uint32_t(cue.sampleRate) * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, unsigned(cue.bitsPerSample));
    out += "data";
    PutU32(out, std::uint32_t(data.size()));
    out += data;
    if (data.size() % 2 != 0)
        out += '\0';
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    for (const Cue &cue : cues) {
        const std::string path = std::string(argv[1]) + "/" + cue.fileName;
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << WaveFile(cue);
        if (!file.flush()) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
