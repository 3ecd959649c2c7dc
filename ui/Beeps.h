#pragma once

#include "core/PreferencesFile.h"

#include <QObject>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <memory>

namespace ui {

// The beeps of the program as short sounds of our own, since the system bell is silent on most
// desktops. The beeps of one event make one sound: one beep (a wrong click), two (a right
// answer), three or more (a time-out). Whether they are heard is a preference of the user.
class Beeps : public QObject {
public:
    // Plays the sound of 1, 2 or 3 beeps.
    using Player = std::function<void(int beeps)>;

    explicit Beeps(core::PreferencesFile preferences, QObject* parent = nullptr);
    // With another player, as the tests use.
    Beeps(core::PreferencesFile preferences, Player player, QObject* parent = nullptr);
    ~Beeps() override;

    // Counts the beep; the sound is played once the event that beeped has been handled.
    void beep();

    bool muted() const { return preferences_.muted(); }
    // False when the preference could not be saved (it holds until the program ends).
    bool setMuted(bool muted);
    const core::PreferencesFile& preferences() const { return preferences_; }

private:
    void playPending();
    void playSound(int beeps);

    core::PreferencesFile preferences_;
    Player player_;
    int pending_ = 0;
    std::unique_ptr<QTemporaryDir> soundDir_; // made with the first sound
    std::array<QObject*, 3> sounds_{};        // sound effects, played through their play() slot
};

} // namespace ui
