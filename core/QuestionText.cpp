// The pieces carried inside question and answer texts: the figure suffix of a question text and
// the answer-area string of a graphic set. Positions and lengths are in half-width units.
#include "QuestionSetFile.h"

#include "Arithmetic.h"

#include <algorithm>

namespace core {
namespace {

const QString kPicTag = QStringLiteral("<pic>");
const QString kPcdTag = QStringLiteral("<pcd>");
constexpr int kTagLength = 5;
constexpr int kAreaGroupLength = 16;
constexpr int kAreaNumberLength = 4;

} // namespace

void SplitFigureSuffix(QuestionSet& set, const QString& s, qint16 showFigure,
                       const FigureWindowHooks& hooks) {
    const int p1 = findHalfWidth(s, kPicTag);
    const int p2 = findHalfWidth(s, kPcdTag);
    if (p1 <= 1) {
        if (hooks.hide)
            hooks.hide();
        set.Zbun = s;
        set.Zfile.clear();
        return;
    }
    set.Zbun = leftHalfWidth(s, p1 - 1);
    // A "<pcd>" standing before the "<pic>" tag belongs to the text, not to the suffix.
    if (p2 <= p1) {
        set.Zfile = midHalfWidth(s, p1 + kTagLength);
        set.Zpcd.clear();
    } else {
        set.Zfile = midHalfWidth(s, p1 + kTagLength, p2 - p1 - kTagLength);
        set.Zpcd = midHalfWidth(s, p2 + kTagLength);
    }
    if (showFigure == -1 && hooks.show)
        hooks.show(set.Zfile);
}

void JoinFigureSuffix(QuestionSet& set, const QString& s, int n) {
    if (n < 0 || n >= kQuestionSlots)
        return;
    if (halfWidthLength(set.Zfile) <= 4)
        set.Mondai[n] = s;
    else if (!set.Zpcd.isEmpty())
        set.Mondai[n] = s + kPicTag + set.Zfile + kPcdTag + set.Zpcd;
    else
        set.Mondai[n] = s + kPicTag + set.Zfile;
}

void ParseAreaString(QuestionSet& set, const QString& s) {
    // The area arrays hold groups 0..32; groups past the last slot are not read.
    const int groups = int(Int(double(halfWidthLength(s)) / kAreaGroupLength - 1));
    set.AreaMax = qint16(std::min(groups, kAreaSlots - 1));
    for (int k = 0; k <= set.AreaMax; ++k) {
        const int start = kAreaGroupLength * k + 1;
        const QString first = midHalfWidth(s, start, 1);
        if (first < QLatin1String("1") || first > QLatin1String("9")) {
            // The list ends before this group: what the slots past it hold is another question's.
            set.AreaMax = qint16(k - 1);
            return;
        }
        auto number = [&](int piece) {
            return qint32(textValue(midHalfWidth(s, start + piece * kAreaNumberLength, kAreaNumberLength)));
        };
        set.AreaX1[k] = number(0);
        set.AreaY1[k] = number(1);
        set.AreaX2[k] = number(2);
        set.AreaY2[k] = number(3);
    }
}

} // namespace core
