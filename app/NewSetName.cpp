#include "app/NewSetName.h"

#include "core/Cp932.h"
#include "core/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace app {

namespace {

constexpr qsizetype kLongestName = 255; // bytes of one name on the file systems in use

NewSetName refused(const QString& problem) {
    return {{}, problem};
}

} // namespace

NewSetName checkNewSetName(const QString& typed, const QString& directory) {
    QString name = core::cp932::normalise(typed.trimmed());
    if (name.isEmpty() || name == u".mon")
        return refused(QStringLiteral("ファイル名を入力して下さい。"));
    if (!name.endsWith(u".mon", Qt::CaseInsensitive))
        name += QStringLiteral(".mon");
    if (name.startsWith(u'.'))
        return refused(QStringLiteral("「.」で始まるファイル名は使えません（隠しファイルになります）。"));
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return refused(QStringLiteral("ファイル名に「%1」は使えません。")
                               .arg(c.unicode() < 0x20 || c.unicode() == 0x7F ? QStringLiteral("制御文字")
                                                                              : QString(c)));
    const core::cp932::Encoded encoded = core::cp932::encode(name);
    if (encoded.failure) {
        const char32_t character = encoded.failure->character;
        return refused(QStringLiteral("ファイル名の「%1」(U+%2) は Shift-JIS で書けない文字です。")
                           .arg(QString::fromUcs4(&character, 1))
                           .arg(quint32(character), 4, 16, QLatin1Char('0')));
    }
    if (QFile::encodeName(name).size() > kLongestName || encoded.bytes.size() > kLongestName)
        return refused(QStringLiteral("ファイル名が長すぎます。"));
    const QString path = QDir(directory).filePath(name);
    if (QFileInfo::exists(core::findFileAnyCase(path)))
        return refused(QStringLiteral("%1 はすでにあります。別の名前にして下さい。").arg(name));
    return {name, {}};
}

} // namespace app
