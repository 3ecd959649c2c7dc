#pragma once

#include "screens/editor/EditorWindow.h"
#include "screens/editor/editing/DeclaredFigures.h"
#include "screens/editor/editing/FigureAreaModel.h"

#include "core/Dialogs.h"
#include "core/SharedData.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class FigureView;
}

namespace screens {

class FigureAreaPanel;
class RecordPreparation;

// The graphic question editor (the design's Form4): the questions of a graphic set, each a text and one of
// the set's declared figures, on which answer areas and masks are drawn. The list editing and the record
// commands are the editors' shared ones (QuestionList, RecordCommands); the figure declarations
// are a DeclaredFigures, the drawing a FigureAreaModel shown by a FigureAreaPanel. Help texts go
// to the window caption.
//
// Object names are the control names: Frame1 (the figure view with Picture1, HScroll1, VScroll1,
// Label13_0..8), Frame2, Text1..Text12, Label1..Label17, Label12_0..6, Command1..Command14, File1;
// the menu's actions g3, cut, copy, apend, awase400, awase480, awaseW, awaseH, awaseWH.
class GraphicEditorWindow : public EditorWindow {
    Q_OBJECT

public:
    // Loads the set d.set.MonFile (with the member's personal file) and shows question 1.
    GraphicEditorWindow(core::SharedData& data, core::Dialogs& dialogs, QWidget* parent = nullptr);
    ~GraphicEditorWindow() override;

    const FigureAreaModel& areaEditor() const { return areas_; }
    int shownFigure() const { return zno_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Construction (GraphicEditorWindow.cpp).
    void buildControls();
    void buildTextControls(QWidget* panel);
    void buildCommandButtons(QWidget* panel);
    void buildFigureControls(QWidget* panel);
    void buildMenu();
    void load();
    void layOut();

    // List editing, boxes and records (GraphicEditorEvents.cpp).
    void wireEditing();
    void wireCommands();
    void afterListEdit();
    void listCommand(const QString& name, const std::function<void()>& command);
    void showRestored(int question) override;
    void questionTextChanged();
    void rowsOrColumnsChanged(QLineEdit* box, qint16& value);
    void displaySecondsChanged(const QString& text);
    void toggleOrder();
    void toggleGraphicMode();
    void unifySeconds();
    void clearData();
    void record();
    std::unique_ptr<RecordPreparation> preparation() const;
    void setWindowSize(std::optional<double> width, std::optional<double> height);
    void setHelpCaption(const QString& text);

    // Figures and areas (GraphicEditorFigures.cpp).
    void showQuestion();
    void showQuestionTexts();
    void loadFigure();
    void showFigureList();
    void declareFigure(QListWidgetItem* item);
    void nextFigure();
    void cancelFigure();
    void storeAreas(const QString& areaString);
    QString areaStepName() const;

    DeclaredFigures figures_;
    FigureAreaModel areas_;
    int zno_ = 0;
    int loadedFigure_ = -1;

    QWidget* Frame2 = nullptr;
    ui::FigureView* Frame1 = nullptr;
    FigureAreaPanel* panel_ = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text7 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLineEdit* Text9 = nullptr;
    QLineEdit* Text10 = nullptr;
    QLineEdit* Text12 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* Command11 = nullptr;
    QPushButton* Command14 = nullptr;
    QListWidget* File1 = nullptr;
    QAction* g3 = nullptr;
    QAction* cut = nullptr;
    QAction* copy = nullptr;
    QAction* apend = nullptr;
    std::array<QAction*, 5> sizePresets{}; // awase400, awase480, awaseW, awaseH, awaseWH
};

} // namespace screens
