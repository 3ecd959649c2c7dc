#pragma once

class QObject;
class QString;

// The program's sounds are played by Qt Multimedia, which brings the sound servers' libraries,
// codecs and Qt Network with it. They live in a module of their own, loaded when the first sound
// is played, so that the program does not load them at its start.
namespace ui::sound {

// The module's file from the program's folder, in the build tree as in an installation.
inline constexpr char kModuleFromProgram[] = NORREL_SOUND_MODULE_FROM_PROGRAM;

// Makes a sound effect of the WAV file at path, owned by parent; its play() slot plays it.
using MakeEffect = QObject* (*)(const QString& path, QObject* parent);
inline constexpr char kMakeEffect[] = "norrelMakeSoundEffect";

} // namespace ui::sound
