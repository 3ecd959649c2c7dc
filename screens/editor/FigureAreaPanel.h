#pragma once

#include "screens/editor/editing/FigureAreaModel.h"

#include <QObject>
#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {
class FigureView;
}

namespace screens {

// The controls with which the graphic editor and the image editor draw on a figure, and their
// wiring to one FigureAreaModel: the mouse on Picture1 and on the masks Label13, the write mode
// Label11, the kind selectors Label12(0..6), the frame colour Label15 "色", 全再設定 (Command12),
// 再表示 (Command13) and the last area's data Text11. After every event the figure is repainted as
// the editor asks.
class FigureAreaPanel : public QObject {
    Q_OBJECT

public:
    // Makes the controls (children of parent, named as above) beside the given figure view.
    FigureAreaPanel(FigureAreaModel& editor, ui::FigureView& view, QWidget* parent);

    QLabel* Label11 = nullptr;
    std::array<QLabel*, 7> Label12{};
    QLabel* Label15 = nullptr;
    QPushButton* Command12 = nullptr;
    QPushButton* Command13 = nullptr;
    QLineEdit* Text11 = nullptr;

    // Label11, the kind selectors, Label15, Command12 and Command13 in a row from the given left and
    // top (twips); Text11 is placed by the window.
    void placeRow(double left, double top);
    // Shows what the editor's last event changed: repaint, rubber box, mode display, Text11.
    void render();
    // The picture's size went to the editor; the figure view shows the new figure.
    void pictureLoaded();

signals:
    // A help text for the window caption.
    void helpText(const QString& text);
    // 全再設定 was pressed and done (the image editor selects a kind after it).
    void allRemoved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void repaint(Redraw redraw);

    FigureAreaModel& m_editor;
    ui::FigureView& m_view;
};

} // namespace screens
