#pragma once

#include <QString>

namespace app {

// A command-line text in the language of the user's locale.
struct CommandTexts {
    bool japanese = false;
    const QString& operator()(const QString& english, const QString& inJapanese) const {
        return japanese ? inJapanese : english;
    }
    // "PATH: 1 question", "PATH: 20 questions", "PATH: 20問": what a command wrote.
    QString written(const QString& path, qsizetype questions) const {
        if (japanese)
            return QStringLiteral("%1: %2問").arg(path).arg(questions);
        return QStringLiteral("%1: %2 question%3").arg(path).arg(questions).arg(questions == 1 ? "" : "s");
    }
};

} // namespace app
