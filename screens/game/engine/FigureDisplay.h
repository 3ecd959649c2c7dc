#pragma once

#include "core/FigureAreas.h"

#include <QString>
#include <vector>

namespace screens {

// What the graphic game does to its figure. The graphic game window implements it on its figure
// view; tests implement it with a recorder, so the game is played without pixels.
class FigureDisplay {
public:
    virtual ~FigureDisplay() = default;

    // Loads a figure file (relative to the current directory) at the viewport's top-left
    // corner; false when it cannot be read, and then the figure shown before stays.
    virtual bool loadFigure(const QString& file) = 0;
    // A figure the game will load soon: it may be read now, off the GUI thread, so that its load
    // costs no read.
    virtual void readFigureAhead(const QString& file) = 0;
    // The areas of the question now asked.
    virtual void setAreas(const std::vector<core::FigureArea>& areas) = 0;
    virtual void showMarkers() = 0;
    virtual void hideMarkers() = 0;
    // The answer: kind-1 boxes drawn, marker labels shown.
    virtual void drawAreas() = 0;
    virtual void clearDrawing() = 0;
    virtual void centreOnAreas() = 0;
    // The areas' bounding box at a random place of the viewport (random numbers in [0, 1)).
    virtual void scrollToRandomPlace(double randomX, double randomY) = 0;
};

} // namespace screens
