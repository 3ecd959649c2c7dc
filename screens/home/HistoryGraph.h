#pragma once

#include "core/SharedData.h"
#include "screens/home/GraphBars.h"

#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

namespace ui {
class PictureBox;
}

namespace screens {

// The four frames, then one bar pair per recorded game (newest at the bottom), in drawing
// order: a red overflow bar follows the full orange bar it lies over.
std::vector<GraphBox> historyGraphBoxes(const core::PersonalRecord& record, qint16 Nmax, QSizeF size);

// The game under a height of the graph: row r (1..30 are the bar rows), history index k and the
// game's number n counted from the member's first game on the set.
struct GraphRow {
    int r = 0;
    int k = 0;
    int n = 0;
    bool holdsGame() const { return n > 0 && r >= 1 && r <= 30; }
};
GraphRow graphRowAt(double y, double height, qint16 Kaisu);

// The game the running comparison of totals is made against.
struct GraphReference {
    qint16 RefGame = 0;
    qint32 RefSum = 0;
};

// What the help line shows while the mouse rests over the graph.
QString graphTipText(const core::SharedData& d, const GraphRow& row, const GraphReference& ref);

// The latest game's mean frequency as the caption words it: cut to two decimals, then to the
// nearest whole number with a half going to the even neighbour.
qint64 captionMean(qint32 total, qint16 Nmax);
QString encouragementPhrase(qint64 mean);

// ShowCaption: sets the kind fields from the type code, and gives the window caption (none when
// it stays as it is) and the text of Label14.
struct CaptionOutcome {
    std::optional<QString> caption;
    QString label14;
};
CaptionOutcome ShowCaption(core::SharedData& d);

// The history graph in Picture1 of the home window.
class HistoryGraph {
public:
    HistoryGraph(const core::SharedData& d, ui::PictureBox& picture1);

    void DrawHistory();
    QString GraphTip(double y) const;
    void GraphPick(double y);

    // After each selection the comparison starts from game 0, every question at frequency 100.
    void resetReference();
    const GraphReference& reference() const { return reference_; }

private:
    GraphRow rowAt(double y) const;

    const core::SharedData& d_;
    ui::PictureBox& picture1_;
    GraphReference reference_;
};

} // namespace screens
