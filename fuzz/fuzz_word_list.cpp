// The word-list reader: any bytes read without a fault under any options, and a list that reads
// goes through a set as norrel import and norrel export take it — written as a set, loaded,
// exported, read again — to the same questions, answers and seconds.
#include "FuzzSupport.h"

#include "core/QuestionSetFile.h"
#include "core/SharedData.h"
#include "core/WordList.h"

using namespace core;

namespace {

constexpr qint16 kDefaultSeconds = 12;

// The first byte chooses the options, the others are the list.
WordListOptions optionsOf(uint8_t flags) {
    static const QChar separators[] = {QChar(), QChar(u'\t'), QChar(u','), QChar(u';')};
    WordListOptions o;
    o.separator = separators[flags & 3];
    o.skipFirstRow = flags & 4;
    o.html = flags & 8;
    o.replaceLookAlikes = flags & 16;
    o.first = flags & 32 ? 7 : 0;
    return o;
}

std::unique_ptr<SharedData> loaded(const QString& path) {
    auto d = std::make_unique<SharedData>();
    d->set.MonFile = path;
    d->record.KojinStat = 1; // no personal record is offered
    fuzzing::QuietDialogs dialogs;
    LoadQuestionSet(*d, dialogs);
    fuzzing::require(dialogs.messages == 0, "a set made from a list loads without a message");
    return d;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const WordListRead read = readWordList(fuzzing::bytesOf(data + 1, size - 1), optionsOf(data[0]));
    const std::vector<WordListEntry>& entries = read.list.entries;
    if (!read.ok() || entries.empty() || entries.size() > std::size_t(kMaxQuestions))
        return 0;

    SharedData made;
    made.set.MonFile = fuzzing::scratchDir() + QStringLiteral("list.mon");
    putWordList(entries, kDefaultSeconds, made.set);
    made.set.Zokusei = QStringLiteral("j24");
    SetKindFromCode(made.set);
    DeriveMatrix(made.set);
    fuzzing::require(SaveQuestionSet(made).isWritten(), "a set made from a list is written");
    const auto set = loaded(made.set.MonFile);
    fuzzing::require(set->set.Nmax == qint16(entries.size()), "the set holds every question");

    const WordListRead back = readWordList(writeWordList(set->set));
    fuzzing::require(back.ok(), "an exported list reads back");
    fuzzing::require(back.list.entries.size() == entries.size(), "an exported list has every question");
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const WordListEntry& e = entries[k];
        const WordListEntry& b = back.list.entries[k];
        const int i = int(k) + 1;
        fuzzing::require(set->set.Mondai[i] == e.question && set->set.Kaito[i] == e.answer,
                         "the set holds the list's texts");
        fuzzing::require(b.question == e.question && b.answer == e.answer, "the texts read back the same");
        fuzzing::require(b.seconds == e.seconds.value_or(kDefaultSeconds), "the seconds read back the same");
    }
    return 0;
}
