#pragma once

#include <QString>

namespace screens::figuretexts {

// Help texts and messages the windows that draw on a figure share (the graphic editor, the image
// editor and the image view), shown in the window caption.
inline const QString kPicture =
    QStringLiteral("ﾏｽｸ域･設定(解答域)選択時はﾄﾞﾗｯｸﾞで域描画　　消去選択時ｸﾘｯｸで消去");
inline const QString kWriteMode = QStringLiteral("ﾏｽｸ域･設定(解答域)･消去の書き込みﾓｰﾄﾞ  選択ｏｒ表示部分");
inline const QString kKindSelectors =
    QStringLiteral("ﾏｽｸ域種別の選択　＝この７種から選択、番号自動振り　=>ｸﾞﾗﾌｨｯｸ上でﾏｽｸ域描画");
inline const QString kMasks = QStringLiteral("ﾏｽｸ域　ﾀﾞﾌﾞﾙｸﾘｯｸで消去可／再表示奇妙な時は全再設定でやり直し");
inline const QString kFrameColour = QStringLiteral("解答設定枠の色（このﾌｫｰﾑのみ有効）");
inline const QString kFigureNameKey =
    QStringLiteral("ここに書き込んでも不可。［図形呼び込み］してﾘｽﾄﾎﾞｯｸｽから選択");
inline const QString kFileList =
    QStringLiteral("使用宣言するｸﾞﾗﾌｨｯｸﾌｧｲﾙをここから選択／無い場合は予めこのﾃﾞｨﾚｸﾄﾘに移動");
inline const QString kEditorWindow = QStringLiteral("グラフィック問題編集画面へようこそ");

inline const QString kLoadFailed = QStringLiteral(
    "図形ファイルの読み込みに失敗しました。今一度、［ファイル選択］に戻り再度実行するか、図形が無ければ図形"
    "ファイルをまずﾃﾞｨﾚｸﾄﾘに移動して、この画面で図形の呼び込みをして下さい。");

} // namespace screens::figuretexts
