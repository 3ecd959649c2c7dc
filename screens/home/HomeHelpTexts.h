#pragma once

#include <QString>

namespace screens {

// Where the mouse rests (or what was clicked) on the home window, for its help line Label13.
enum class HelpSpot {
    Background,
    Dir1,
    Label1,
    Label2,
    Label3,
    Label4,
    GenreHead, // Label5(0)
    Label6,    // index 0..2: 禁止, 自動, 出題
    Label7,    // index 0..2
    Label8,    // index 0..2
    Label9,
    Label10,
    Label11, // on click
    Label13,
    Label14,
    Label15,
    SelectFirst, // the per-question button before any set is loaded
    NoQuestion,  // the game asked for a set that loaded no question
    ClassReport, // the menu's 成績一覧
};

QString homeHelpText(HelpSpot spot, int index = 0);

// The help text of a genre cell of a row: it carries the window's current caption at its end.
QString rowGenreHelpText(const QString& caption);

// Window captions the home window shows in place of help texts.
inline const QString kCaptionHover = QStringLiteral("Norrel Ver3.1 ");
inline const QString kCaptionMinimised = QStringLiteral("Norrel Ver3.1");
inline const QString kCaptionPrevPage = QStringLiteral("ﾌｧｲﾙ頁の前表示");
inline const QString kCaptionDrive = QStringLiteral("ｸﾘｯｸで　ドライブを選択");

} // namespace screens
