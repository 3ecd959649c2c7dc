#include "app/StartUpDialogs.h"

#include <QDir>
#include <utility>

namespace app {

namespace {

// The start's own notes, and what the welcome says of each.
struct MadeNote {
    const char16_t* note;
    const char16_t* made;
};
constexpr MadeNote kMadeNotes[] = {
    {u"初期設定ファイルが見つかりません.作成の上実行します｡", u"初期設定ファイル norel.ini を作りました。"},
    {u"ファイルが見つかりません.新規作成しました",
     u"メンバーの一覧 member を作りました。メンバー登録をするまでは「誰でもＯＫ汎用」で遊べます。"},
};

QString madeText(const QString& note) {
    for (const MadeNote& m : kMadeNotes)
        if (note == QStringView(m.note))
            return QString::fromUtf16(m.made);
    return note;
}

} // namespace

QString startUpMessage(const QStringList& notes, const QString& directory) {
    if (notes.size() == 1)
        return notes.front();
    QString text =
        QStringLiteral("Norrel へようこそ。このディレクトリで始めるために、次のことをしました。\n");
    for (const QString& note : notes)
        text += QStringLiteral("\n・") + madeText(note);
    text += QStringLiteral("\n\nディレクトリ: ") + QDir::toNativeSeparators(directory);
    return text;
}

void StartUpDialogs::gather(const QString& directory, const QStringList& notes) {
    gathering_ = true;
    directory_ = directory;
    gathered_.clear();
    for (const QString& note : notes)
        if (!note.isEmpty())
            gathered_ << note;
}

void StartUpDialogs::sayGathered() {
    gathering_ = false;
    const QStringList notes = std::exchange(gathered_, {});
    if (!notes.isEmpty())
        shown_.message(startUpMessage(notes, directory_));
}

void StartUpDialogs::message(const QString& text) {
    if (gathering_)
        gathered_ << text;
    else
        shown_.message(text);
}

bool StartUpDialogs::askYesNo(const QString& text) {
    if (gathering_)
        sayGathered();
    return shown_.askYesNo(text);
}

} // namespace app
