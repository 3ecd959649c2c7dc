#pragma once

#include "core/Dialogs.h"
#include "core/QuestionSetFile.h"
#include "core/SharedData.h"
#include "ui/ClearPlacement.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class FigureView;
}

namespace screens {

// The image view of a text question (the design's Form11): the image named in the question's figure suffix,
// with the masks and answer areas of its "<pcd>" part drawn over it, read only. SplitFigureSuffix shows it
// for a question with an image and hides it for one without: every window that shows questions
// hands hooks() to the split (or to its GameEngine).
//
// Controls: Frame1 (the figure view with Picture1, HScroll1, VScroll1, Label13_0..8), Label15
// "色", Command13 "再表示", Text5 (the image name), Label1 (the area string).
class ImageViewWindow : public QWidget {
    Q_OBJECT

public:
    ImageViewWindow(core::SharedData& data, core::Dialogs& dialogs, QWidget* parent = nullptr);

    // The show and hide that SplitFigureSuffix asks for.
    core::FigureWindowHooks hooks();

    // Shows the window with the image file (relative to the current directory) and the masks and
    // areas of Zpcd, the scroll centred on them. The window does not take the focus from the
    // window whose question it illustrates.
    void showFigure(const QString& file);

    ui::FigureView& figure() { return *Frame1; }

    // The window whose question the view illustrates and its question's box (the game's question
    // box, the per-question window's texts, the editor's question box), on the screen: whenever
    // the view is shown it is moved beside the window where it fits there, else off the box, cut
    // if it must be. An empty function keeps nothing clear.
    void keepClearOf(std::function<ui::KeptClear()> question);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void layOut();
    // The image loaded again, the areas read from Label1 and drawn with centring.
    void reload();
    void redraw();
    void moveClearOfQuestion();

    core::SharedData& d;
    core::Dialogs& dialogs_;
    ui::FigureView* Frame1 = nullptr;
    QLabel* Label15 = nullptr;
    QPushButton* Command13 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLabel* Label1 = nullptr;
    std::function<ui::KeptClear()> question_;
};

} // namespace screens
