#pragma once

#include "Dialogs.h"
#include "SharedData.h"
#include "WriteResult.h"

namespace core {

inline const QString kSettingsFileName = QStringLiteral("norel.ini");

// Strategy names, the time ruler and the preset placement of the text editor.
void InitStartUpConstants(SharedData& d);

// Reads AppDir/norel.ini, creating the default file first when it is missing.
// LastMember is then what the member window's name box shows. False when the file is damaged:
// then nothing of it is taken, the defaults are in force, and nothing has been said yet.
bool LoadIni(SharedData& d, Dialogs& dialogs);

// LastMember is taken from the member window's name box unless it shows the generic member.
WriteResult SaveIni(SharedData& d, const QString& memberNameBox);

// Writes the four default lines.
WriteResult CreateIni(const SharedData& d);

} // namespace core
