#pragma once

#include "screens/game/engine/FigureDisplay.h"

#include "core/FileNames.h"
#include "ui/FigureCache.h"
#include "ui/FigureView.h"

namespace screens {

// The graphic game's figure on screen: the engine's figure requests carried out on a figure view.
class FigureViewDisplay : public FigureDisplay {
public:
    explicit FigureViewDisplay(ui::FigureView& view) : view_(view) {}

    Load loadFigure(const QString& file) override {
        const bool loaded = view_.loadSetFigure(file);
        return {loaded, loaded ? QString() : view_.refusalText()};
    }
    // Only a file of the set's directory is read ahead, as only such a file is loaded.
    void readFigureAhead(const QString& file) override {
        if (core::isPlainFileName(file))
            ui::FigureCache::shared().readAhead(file);
    }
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
