#pragma once

#include <QByteArray>
#include <vector>

namespace ui {

// A short sound of our own: notes of a soft sine tone, with a silence after each.
struct Tone {
    double hertz;
    int milliseconds;
    int pauseMilliseconds = 0;
};

constexpr int kToneSampleRate = 22050;

// The notes as a WAV file (16-bit mono PCM), each faded in and out so that it does not click.
QByteArray toneWave(const std::vector<Tone>& tones);

} // namespace ui
