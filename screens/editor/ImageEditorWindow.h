#pragma once

#include "screens/editor/editing/FigureAreaModel.h"
#include "screens/editor/editing/ImageChoice.h"

#include "core/Dialogs.h"
#include "core/SharedData.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace ui {
class FigureView;
}

namespace screens {

class FigureAreaPanel;

// The image editor of a text question (the design's Form10): the image file chosen from the list of the
// current directory, and the masks and answer areas drawn on it with the graphic editor's drawing. It is made
// afresh at every opening and is not modal; leaving hands the decision to the text editor, which stores it
// into the question shown at that moment.
//
// Object names are the control names: Frame1 (the figure view with Picture1, HScroll1, VScroll1,
// Label13_0..8), Frame2, File1, Text5, Label1, Text11, Label11, Label12_0..6, Label15, Command1
// "図形取り消し", Command2 "中断", Command4 "終了", Command12 "全再設定", Command13 "再表示".
class ImageEditorWindow : public QWidget {
    Q_OBJECT

public:
    // Opens on the image file and the area string the text editor hands over.
    ImageEditorWindow(core::SharedData& data, core::Dialogs& dialogs, const QString& imageFile,
                      const QString& areas, QWidget* parent = nullptr);
    ~ImageEditorWindow() override;

    const ImageChoice& choice() const { return choice_; }

    // The image files the list offers: those Qt reads, and metafiles, which are refused with a
    // message when chosen.
    static QStringList imagePatterns();

signals:
    // 終了 or 中断: what goes into the question. The window closes itself afterwards.
    void decided(const FigureDecision& decision);
    // 図形取り消し: the question's image view is hidden.
    void imageCancelled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void fillFileList();
    void layOut();
    // The image loaded again and the working area string read and drawn with centring.
    void reload();
    void chooseImage(QListWidgetItem* item);
    void cancelImage();
    void leave(const FigureDecision& decision);
    void selectFirstMaskKind();

    core::SharedData& d;
    core::Dialogs& dialogs_;
    ImageChoice choice_;
    FigureAreaModel areas_;

    QWidget* Frame2 = nullptr;
    ui::FigureView* Frame1 = nullptr;
    FigureAreaPanel* panel_ = nullptr;
    QListWidget* File1 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command4 = nullptr;
};

} // namespace screens
