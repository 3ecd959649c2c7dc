#pragma once

#include <QString>

#include <array>

namespace core::personal_layout {

// The fixed texts of the personal file: line markers, the fillers of line 6, and the two texts
// that files of the earlier layout carry in place of the two 40-character placement fields.
inline const QString kQuestionMarker = QStringLiteral("ｺｺ問題ﾃﾞｰﾀ");
inline const QString kMemberMarker = QStringLiteral("ｺｺ人物ﾃﾞｰﾀ");
inline const QString kControlMarker = QStringLiteral("ｺｺｶﾗ制御ﾃﾞｰﾀ");
inline const QString kSpareMarker = QStringLiteral("ｺｺ予備ﾃﾞｰﾀ");
inline const QString kEarlierPlacementB = QStringLiteral("5");
inline const QString kEarlierPlacementC = QStringLiteral("6");

// Placements are stored as numbers right-aligned in 10-character pieces.
constexpr int kPieceLength = 10;

} // namespace core::personal_layout
