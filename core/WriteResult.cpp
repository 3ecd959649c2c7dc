#include "WriteResult.h"

namespace core {

QString WriteError::message() const {
    // Said only where there is an old file to keep.
    const QString kept = fileWasThere ? QStringLiteral("元のファイルはそのまま残っています。") : QString();
    if (kind == Kind::Unencodable) {
        return QStringLiteral("ファイル %1 を書き込めませんでした。「%2」の %3 文字目の「%4」(U+%5) は"
                              "Shift-JISで記録できません。")
                   .arg(file, text)
                   .arg(position)
                   .arg(QString::fromUcs4(&character, 1))
                   .arg(quint32(character), 4, 16, QLatin1Char('0')) +
               kept;
    }
    if (replacedUnsynced)
        return QStringLiteral(
                   "ファイル %1 は書き込みましたが、ディスクに記録されたことを確かめられませんでした (%2)。")
            .arg(file, systemMessage);
    return QStringLiteral("ファイル %1 を書き込めませんでした (%2)。").arg(file, systemMessage) + kept;
}

} // namespace core
