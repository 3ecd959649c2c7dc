#pragma once

#include <QString>

namespace screens {

// The help line texts of the text question editor, by the control's object name ("Text5",
// "Label17", "Form2" for the window itself); empty for controls without one.
QString textEditorHelpText(const QString& controlName);

// Help texts that follow an event rather than a control.
namespace texteditorhelp {
inline const QString kAfterDelete = QStringLiteral("削除したときの復活は、即時追加ﾎﾞﾀﾝで可能");
inline const QString kFigureButtons =
    QStringLiteral("リストから図形選択→必要ならラベル等設定(センター表示機能)→終了ボタン");
inline const QString kFontFitting =
    QStringLiteral("文字サイズ自動調節機能中｡全角と半角の混在は表示確認の上使用/ゲーム時同一表現");
inline const QString kRowsKey = QStringLiteral("行指定（確定はファイル記録を）／仮にゲーム画面でﾃｽﾄOK");
inline const QString kColumnsKey = QStringLiteral("列指定（確定はファイル記録を）／仮にゲーム画面でﾃｽﾄOK");
} // namespace texteditorhelp

} // namespace screens
