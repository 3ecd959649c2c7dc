#include "ui/Beeps.h"

#include "ui/ProgramModules.h"
#include "ui/ToneWave.h"
#include "ui/sound/SoundModule.h"

#include <QFile>
#include <QTimer>
#include <algorithm>

namespace ui {

namespace {

// A low note for a wrong click, a rising pair for a right answer, three short notes for a
// question whose time ran out.
const std::array<std::vector<Tone>, 3> kSounds{{
    {{392, 160}},
    {{880, 90, 25}, {1319, 150}},
    {{660, 110, 70}, {660, 110, 70}, {660, 110}},
}};

// The sounds' maker from the sound module, loaded with the first sound; null (and said once on
// standard error) when the module cannot be loaded, and the program stays silent.
sound::MakeEffect soundMaker() {
    static const auto make = reinterpret_cast<sound::MakeEffect>(
        moduleFunction(sound::kModuleFromProgram, sound::kMakeEffect, "no sounds"));
    return make;
}

} // namespace

Beeps::Beeps(core::PreferencesFile preferences, QObject* parent)
    : Beeps(std::move(preferences), Player(), parent) {
    player_ = [this](int beeps) { playSound(beeps); };
}

Beeps::Beeps(core::PreferencesFile preferences, Player player, QObject* parent)
    : QObject(parent), preferences_(std::move(preferences)), player_(std::move(player)) {}

Beeps::~Beeps() = default;

void Beeps::beep() {
    if (pending_++ == 0)
        QTimer::singleShot(0, this, &Beeps::playPending);
}

void Beeps::playPending() {
    const int beeps = std::min(pending_, 3);
    pending_ = 0;
    if (!muted() && beeps > 0)
        player_(beeps);
}

bool Beeps::setMuted(bool muted) {
    return preferences_.setMuted(muted);
}

// The sounds are written once into a directory of their own, where the sound effects read them.
void Beeps::playSound(int beeps) {
    QObject*& sound = sounds_[beeps - 1];
    if (!sound) {
        const sound::MakeEffect make = soundMaker();
        if (!make)
            return;
        if (!soundDir_)
            soundDir_ = std::make_unique<QTemporaryDir>();
        if (!soundDir_->isValid())
            return;
        const QString path = soundDir_->filePath(QStringLiteral("beeps%1.wav").arg(beeps));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(toneWave(kSounds[beeps - 1])) < 0)
            return;
        file.close();
        sound = make(path, this);
    }
    QMetaObject::invokeMethod(sound, "play");
}

} // namespace ui
