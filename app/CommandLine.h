#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace app {

// Whether the user reads Japanese: the first of the locale's languages (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG) is Japanese. The command line speaks Japanese then, English otherwise.
bool prefersJapanese(const QLocale& locale = QLocale::system());

// What `norrel [--help | --version] [DIRECTORY | SET.mon]` asks of the program.
struct StartRequest {
    // Set when the program ends at once (help, version, a usage error): the status to exit with,
    // and the text to print, on standard output for status 0 and on standard error otherwise.
    std::optional<int> exitStatus;
    QString text;
    // Otherwise where the home screen starts: an absolute directory, empty for the user's data
    // directory; and the file name of the set to select in it, for a set given by its file.
    QString directory;
    QString setName;
};

// arguments: the program name first, as main() gets them. dataDirectory is only named in the help.
StartRequest parseStartArguments(const QStringList& arguments, bool japanese, const QString& dataDirectory);

} // namespace app
