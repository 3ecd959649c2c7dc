// The question set reader: any bytes load without a fault, and what was loaded, saved and loaded
// again is the same set (a double quote comes back as an apostrophe, as the writer keeps it).
#include "FuzzSupport.h"

#include "core/QuestionSetFile.h"
#include "core/SharedData.h"

using namespace core;

namespace {

QString saved(const QString& text) {
    QString s = text;
    return s.replace(QLatin1Char('"'), QLatin1Char('\''));
}

QString saved(const FieldValue& v) {
    return saved(v.toText());
}

bool sameSet(const QuestionSet& before, const QuestionSet& after) {
    if (after.Nmax != before.Nmax || after.GraphNum != before.GraphNum ||
        saved(before.ZukeiList) != after.ZukeiList || saved(before.Taitoru) != saved(after.Taitoru) ||
        saved(before.Janru) != saved(after.Janru) || after.Zokusei != before.Zokusei)
        return false;
    for (int i = 1; i <= before.Nmax; ++i) {
        if (after.Mochibyo[i] != before.Mochibyo[i] || after.Kaito[i] != saved(before.Kaito[i]) ||
            after.Mondai[i] != saved(before.Mondai[i]))
            return false;
    }
    return true;
}

std::unique_ptr<SharedData> load(const QString& path) {
    auto d = std::make_unique<SharedData>();
    d->set.MonFile = path;
    fuzzing::QuietDialogs dialogs;
    LoadQuestionSet(*d, dialogs);
    return d;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzzing::writeFile(QStringLiteral("fuzz.mon"), fuzzing::bytesOf(data, size));
    ReadQuestionSetHeader(path);
    const auto first = load(path);
    fuzzing::require(first->set.Nmax >= 0 && first->set.Nmax <= kMaxQuestions, "Nmax stays within 0..300");
    fuzzing::require(SaveQuestionSet(*first).isWritten(), "a loaded set can be saved");
    const auto second = load(path);
    fuzzing::require(sameSet(first->set, second->set), "a saved set loads back the same");
    return 0;
}
