#pragma once

#include <QString>

namespace app {

// A command-line text in the language of the user's locale.
struct CommandTexts {
    bool japanese = false;
    const QString& operator()(const QString& english, const QString& inJapanese) const {
        return japanese ? inJapanese : english;
    }
};

} // namespace app
