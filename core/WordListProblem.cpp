#include "WordListProblem.h"

#include "WordList.h"

namespace core {

namespace {

// "line 3, column 2, character 5" and its Japanese form: the place the problem names.
QString placeOf(const WordListProblem& p, bool japanese) {
    if (japanese) {
        QString place = QStringLiteral("%1行目").arg(p.line);
        if (p.column > 0)
            place += QStringLiteral(" %1列目").arg(p.column);
        if (p.position > 0)
            place += QStringLiteral(" %1文字目").arg(p.position);
        return place;
    }
    QString place = QStringLiteral("line %1").arg(p.line);
    if (p.column > 0)
        place += QStringLiteral(", column %1").arg(p.column);
    if (p.position > 0)
        place += QStringLiteral(", character %1").arg(p.position);
    return place;
}

QString hex(qint64 n, int digits) {
    return QStringLiteral("%1").arg(n, digits, 16, QLatin1Char('0')).toUpper();
}

QString lookAlikeNote(const WordListProblem& p, bool japanese) {
    if (!p.hasLookAlike)
        return {};
    if (p.lookAlike.isEmpty())
        return japanese ? QStringLiteral("（置き換えでは取り除きます）")
                        : QStringLiteral(" (a replacement removes it)");
    return japanese ? QStringLiteral("（似た文字「%1」に置き換えられます）").arg(p.lookAlike)
                    : QStringLiteral(" (look-alike: 「%1」)").arg(p.lookAlike);
}

QString whatEnglish(const WordListProblem& p) {
    using Kind = WordListProblem::Kind;
    switch (p.kind) {
    case Kind::FileMissing:
        return QStringLiteral("no such file");
    case Kind::FileUnreadable:
        return QStringLiteral("not a regular file, or not readable");
    case Kind::TooLarge:
        return QStringLiteral("%1 bytes; a word list holds at most %2 MiB")
            .arg(p.number)
            .arg(kMaxWordListBytes / (1024 * 1024));
    case Kind::NulByte:
        return QStringLiteral("a NUL byte, which no text holds (a list in UTF-16 needs its byte-order mark; "
                              "else save it as UTF-8 or Shift-JIS)");
    case Kind::InvalidByte:
        return p.number > 0xFF
                   ? QStringLiteral("the unit 0x%1 is not UTF-16").arg(hex(p.number, 4))
                   : QStringLiteral("the byte 0x%1 is neither UTF-8 nor Shift-JIS").arg(hex(p.number, 2));
    case Kind::Unencodable:
        return QStringLiteral("%1 cannot be written in Shift-JIS").arg(characterName(p.character)) +
               lookAlikeNote(p, false);
    case Kind::TooLong:
        return QStringLiteral("%1 bytes in Shift-JIS; a question or answer holds at most %2")
            .arg(p.number)
            .arg(kMaxTextBytes);
    case Kind::NoAnswer:
        return QStringLiteral("no answer column");
    case Kind::EmptyQuestion:
        return QStringLiteral("the question is empty");
    case Kind::EmptyAnswer:
        return QStringLiteral("the answer is empty");
    case Kind::BadSeconds:
        return QStringLiteral("the seconds 「%1」 are not a number from 1 to 999").arg(p.text);
    case Kind::BadSeparator:
        return QStringLiteral("the separator 「%1」 is not tab, comma or semicolon").arg(p.text);
    }
    return {};
}

QString whatJapanese(const WordListProblem& p) {
    using Kind = WordListProblem::Kind;
    switch (p.kind) {
    case Kind::FileMissing:
        return QStringLiteral("ファイルがありません");
    case Kind::FileUnreadable:
        return QStringLiteral("普通のファイルでないか、読む権限がありません");
    case Kind::TooLarge:
        return QStringLiteral("%1バイトあります。単語リストは %2 MiB までです")
            .arg(p.number)
            .arg(kMaxWordListBytes / (1024 * 1024));
    case Kind::NulByte:
        return QStringLiteral("文字でない NUL バイトがあります（UTF-16 のリストにはバイト順マークが要ります。"
                              "そうでなければ UTF-8 か Shift-JIS で保存し直してください）");
    case Kind::InvalidByte:
        return p.number > 0xFF ? QStringLiteral("0x%1 は UTF-16 の文字ではありません").arg(hex(p.number, 4))
                               : QStringLiteral("バイト 0x%1 は UTF-8 でも Shift-JIS でもありません")
                                     .arg(hex(p.number, 2));
    case Kind::Unencodable:
        return QStringLiteral("%1は Shift-JIS で書けません").arg(characterName(p.character)) +
               lookAlikeNote(p, true);
    case Kind::TooLong:
        return QStringLiteral("Shift-JIS で%1バイトあります。問題文と解答は%2バイトまでです")
            .arg(p.number)
            .arg(kMaxTextBytes);
    case Kind::NoAnswer:
        return QStringLiteral("解答の列がありません");
    case Kind::EmptyQuestion:
        return QStringLiteral("問題文が空です");
    case Kind::EmptyAnswer:
        return QStringLiteral("解答が空です");
    case Kind::BadSeconds:
        return QStringLiteral("秒数「%1」は1から999までの数ではありません").arg(p.text);
    case Kind::BadSeparator:
        return QStringLiteral("区切り文字「%1」はタブ・コンマ・セミコロンのどれでもありません").arg(p.text);
    }
    return {};
}

} // namespace

QString describe(const WordListProblem& problem, bool japanese) {
    const QString what = japanese ? whatJapanese(problem) : whatEnglish(problem);
    if (problem.line == 0)
        return what;
    return placeOf(problem, japanese) + QStringLiteral(": ") + what;
}

QString characterName(char32_t c) {
    return QStringLiteral("U+%1 「%2」").arg(hex(c, 4)).arg(QString::fromUcs4(&c, 1));
}

} // namespace core
