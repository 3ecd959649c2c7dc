#pragma once

#include "SharedData.h"

#include <QString>

namespace core {

// The editors' rules for the working area list (AreaX1..AreaY2, AreaMax of the set; the stored
// form is that of FigureAreas.h). A coordinate is 1000 + thousandths of the figure's width or
// height; the thousands digit of x1 carries the kind - 1 on top of that, the one of y1 the mask
// number - 1.
constexpr int kAreaLimit = 30; // areas of one question
constexpr int kMaskLimit = 9;  // masks of one question
constexpr int kAnswerAreaKind = 1;

// A position on the picture (in picture units, scaleSize the picture's extent along that axis)
// as a stored coordinate, 1000..1999. A drag may end outside the picture: such a point is held at
// the picture's edge, since a value below 1000 would end the area list when it is read back.
qint32 NormaliseAreaCoordinate(int position, int scaleSize);

// Kind (1..9) of area k.
int AreaKindAt(const QuestionSet& set, int k);
// Mask number of area k, or 0 when it is an answer area.
int MaskNumberAt(const QuestionSet& set, int k);

// The answer-area string of areas 0..AreaMax: four four-digit numbers for each.
QString AreaString(const QuestionSet& set);

// "Box" & NumText(k + 1) & "=" & x1 & y1 & x2 & y2: the line that shows area k.
QString AreaCaption(const QuestionSet& set, int k);

// The new area AreaMax + 1 starting at a stored point; false when the slots are full.
bool AppendArea(QuestionSet& set, qint32 x, qint32 y);

// Area k ends at a stored point; its corners are swapped so that x1 <= x2 and y1 <= y2.
void FinishArea(QuestionSet& set, int k, qint32 x, qint32 y);

// Area k becomes mask maskNumber (1..9) of a kind (2..8).
void MarkAsMask(QuestionSet& set, int k, int kind, int maskNumber);

// Removes every area whose stored rectangle holds the stored point (so never a mask, whose x1
// carries its kind); returns how many went.
int EraseAreasAt(QuestionSet& set, qint32 x, qint32 y);

// Removes the first mask with that number and numbers the masks above it down by one; false when
// no mask has the number.
bool RemoveMask(QuestionSet& set, int maskNumber);

} // namespace core
