// The settings reader: any norel.ini loads without a fault, and the settings saved load back the same.
#include "FuzzSupport.h"

#include "core/SettingsFile.h"
#include "core/SharedData.h"

using namespace core;

namespace {

// Gives the form a text has once saved and loaded again: each double quote has become an
// apostrophe, so a"b is expected back as a'b.
QString saved(const QString& text) {
    QString s = text;
    return s.replace(QLatin1Char('"'), QLatin1Char('\''));
}

// Each call fills a new SharedData, so values of the first load cannot stand in for ones the
// second failed to read.
std::unique_ptr<SharedData> load() {
    auto d = std::make_unique<SharedData>();
    d->settings.AppDir = fuzzing::scratchDir();
    fuzzing::QuietDialogs dialogs;
    LoadIni(*d, dialogs);
    return d;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::writeFile(kSettingsFileName, fuzzing::bytesOf(data, size));
    const auto first = load();
    const Settings& s = first->settings;
    // Settings that cannot be written end the run without a failure, since there is no saved file
    // to compare.
    if (!SaveIni(*first, s.LastMember).isWritten())
        return 0;
    const auto second = load();
    const Settings& t = second->settings;
    fuzzing::require(t.Ichi == s.Ichi, "placements load back the same");
    for (int i = 0; i < 4; ++i)
        fuzzing::require(t.IniFont[i] == saved(s.IniFont[i]), "fonts load back the same");
    fuzzing::require(t.LastMember == saved(s.LastMember), "the last member loads back the same");
    return 0;
}
