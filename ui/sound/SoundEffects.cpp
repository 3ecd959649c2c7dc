/*
 * Exports, under an unmangled name, the function that makes a QSoundEffect.
 */
#include "ui/sound/SoundModule.h"

#include <QSoundEffect>
#include <QUrl>

extern "C" Q_DECL_EXPORT QObject* norrelMakeSoundEffect(const QString& path, QObject* parent) {
    // Stops the build if the signature departs from MakeEffect.
    static_assert(std::is_same_v<decltype(&norrelMakeSoundEffect), ui::sound::MakeEffect>);
    auto* effect = new QSoundEffect(parent);
    effect->setSource(QUrl::fromLocalFile(path));
    return effect;
}
