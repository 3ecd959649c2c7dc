#include "app/HelpPages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace app {

QString helpPagePath(const QString& page) {
    const QDir programDirectory(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(programDirectory.filePath(QStringLiteral(NORREL_HELP_FROM_PROGRAM "/") + page));
}

void openHelpPage(const QString& page, core::Dialogs& dialogs) {
    const QString path = helpPagePath(page);
    if (!QFileInfo(path).isFile()) {
        dialogs.message(
            QStringLiteral("説明のページ %1 が見つかりません。プログラムを入れ直して下さい。").arg(path));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        dialogs.message(
            QStringLiteral("ブラウザで説明のページを開けませんでした。%1 をブラウザで開いて下さい。")
                .arg(path));
}

} // namespace app
