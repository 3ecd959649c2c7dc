#pragma once

#include "screens/game/engine/FigureDisplay.h"

#include "ui/FigureCache.h"
#include "ui/FigureView.h"

namespace screens {

// The graphic game's figure on screen: the engine's figure requests carried out on a figure view.
class FigureViewDisplay : public FigureDisplay {
public:
    explicit FigureViewDisplay(ui::FigureView& view) : view_(view) {}

    bool loadFigure(const QString& file) override { return view_.loadFigure(file); }
    void readFigureAhead(const QString& file) override { ui::FigureCache::shared().readAhead(file); }
    void setAreas(const std::vector<core::FigureArea>& areas) override { view_.setAreas(areas); }
    void showMarkers() override { view_.showMarkers(); }
    void hideMarkers() override { view_.hideMarkers(); }
    void drawAreas() override { view_.drawAreas(); }
    void clearDrawing() override { view_.clearDrawing(); }
    void centreOnAreas() override { view_.centreOnAreas(); }
    void scrollToRandomPlace(double randomX, double randomY) override {
        view_.scrollToRandomPlace(randomX, randomY);
    }

private:
    ui::FigureView& view_;
};

} // namespace screens
