/*
 * Synthesises the notes as samples in memory, then writes a WAV header and the samples after it.
 * The samples are made first because both size fields in the header are computed from their count.
 */
#include "ui/ToneWave.h"

#include <QDataStream>
#include <QIODevice>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

namespace {

constexpr double kVolume = 0.35;
constexpr int kFadeSamples = kToneSampleRate / 200; // 5 ms

std::vector<qint16> samplesOf(const std::vector<Tone>& tones) {
    std::vector<qint16> samples;
    for (const Tone& tone : tones) {
        const int count = tone.milliseconds * kToneSampleRate / 1000;
        for (int i = 0; i < count; ++i) {
            // Rises from 0 at the first sample and falls back to 0 at the last; a note of fewer
            // than 221 samples (about 10 ms) never reaches full volume.
            const double fade =
                std::min({1.0, double(i) / kFadeSamples, double(count - 1 - i) / kFadeSamples});
            const double phase = 2 * std::numbers::pi * tone.hertz * i / kToneSampleRate;
            samples.push_back(static_cast<qint16>(std::lround(32767 * kVolume * fade * std::sin(phase))));
        }
        samples.insert(samples.end(), tone.pauseMilliseconds * kToneSampleRate / 1000, 0);
    }
    return samples;
}

} // namespace

QByteArray toneWave(const std::vector<Tone>& tones) {
    const std::vector<qint16> samples = samplesOf(tones);
    const auto dataBytes = static_cast<quint32>(samples.size() * sizeof(qint16));
    QByteArray wave;
    QDataStream out(&wave, QIODevice::WriteOnly);
    // QDataStream writes big-endian by default, but WAV fields are little-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // 36 is 4 bytes for WAVE, 24 for the format chunk and 8 for the data chunk's head.
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(kToneSampleRate) << quint32(kToneSampleRate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (qint16 sample : samples)
        out << sample;
    return wave;
}

} // namespace ui
