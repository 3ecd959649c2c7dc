#include "screens/editor/ImageEditorWindow.h"

#include "screens/editor/EditorBoxes.h"
#include "screens/editor/FigureAreaPanel.h"
#include "screens/editor/editing/FigureEditorTexts.h"
#include "ui/WindowLook.h"

#include "core/QuestionSetFile.h"
#include "core/RecordFile.h"
#include "ui/FigureView.h"
#include "ui/Fonts.h"
#include "ui/HelpCaptions.h"
#include "ui/Twips.h"
#include "ui/WaitCursor.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace screens {

namespace {

using ui::look::place;

const QString kCaption = QStringLiteral("問題文の画像選択編集画面");
const QString kMinimisedCaption = QStringLiteral("問題文の画像設定");
constexpr double kSmallText = 9;
constexpr double kDesignWidth = 9492;
constexpr double kDesignHeight = 6492;
// Frame1 is 2310 twips lower than the window, under the panel Frame2.
constexpr double kFigureHeightLess = 2310;
constexpr double kScrollBarTwips = 235;

bool isMetafile(const QString& file) {
    const QString suffix = QFileInfo(file).suffix().toLower();
    return suffix == u"wmf" || suffix == u"emf";
}

} // namespace

ImageEditorWindow::ImageEditorWindow(core::SharedData& data, core::Dialogs& dialogs, const QString& imageFile,
                                     const QString& areas, QWidget* parent)
    : QWidget(parent, Qt::Window), d(data), dialogs_(dialogs),
      areas_(data.set, dialogs, QStringLiteral("マスクデータ無し")) {
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    choice_.open(imageFile, areas);
    areas_.setHooks({[this](const QString& s) {
                         choice_.storeAreas(s);
                         Label1->setText(s);
                     },
                     {}});
    buildControls();
    Text5->setText(imageFile);
    Label1->setText(areas);
    Frame1->picture()->setVisible(!imageFile.isEmpty()); // no empty picture before one is chosen
    fillFileList();
    resize(ui::twips(kDesignWidth - ui::look::kOuterFrameWidth),
           ui::twips(kDesignHeight - ui::look::kOuterFrameHeight));
}

ImageEditorWindow::~ImageEditorWindow() = default;

QStringList ImageEditorWindow::imagePatterns() {
    return {QStringLiteral("*.bmp"), QStringLiteral("*.dib"), QStringLiteral("*.ico"),
            QStringLiteral("*.wmf"), QStringLiteral("*.png"), QStringLiteral("*.jpg"),
            QStringLiteral("*.jpeg")};
}

void ImageEditorWindow::buildControls() {
    setFont(ui::oldFont(ui::look::kWindowFont, kSmallText));
    setMouseTracking(true);
    installEventFilter(this);
    Frame2 = new QWidget(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setMouseTracking(true);
    Frame2->installEventFilter(this);
    Frame1 = new ui::FigureView(this, kScrollBarTwips);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFillStyle(Qt::DiagCrossPattern);
    Frame1->setFillColour(Qt::red);
    panel_ = new FigureAreaPanel(areas_, *Frame1, Frame2);
    connect(panel_, &FigureAreaPanel::helpText, this, &QWidget::setWindowTitle);
    connect(panel_, &FigureAreaPanel::allRemoved, this, &ImageEditorWindow::selectFirstMaskKind);

    File1 = new QListWidget(Frame2);
    File1->setObjectName(QStringLiteral("File1"));
    place(File1, 0, 30, 2400, 1830);
    File1->setMouseTracking(true);
    File1->installEventFilter(this);
    File1->viewport()->setMouseTracking(true); // the list's items take the moves
    File1->viewport()->installEventFilter(this);
    connect(File1, &QListWidget::itemDoubleClicked, this, &ImageEditorWindow::chooseImage);
    Text5 = new QLineEdit(QStringLiteral("図形ﾌｧｲﾙ"), Frame2);
    Text5->setObjectName(QStringLiteral("Text5"));
    Text5->setReadOnly(true);
    place(Text5, 2460, 30, 2400, 300);
    Text5->installEventFilter(this);
    Label1 = new QLabel(Frame2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFrameShape(QFrame::Box);
    place(Label1, 2460, 360, 6840, 270);

    Command1 = editorboxes::button(Frame2, "Command1", QStringLiteral("図形取り消し"), 2460, 675, 1440);
    Command2 = editorboxes::button(Frame2, "Command2", QStringLiteral("中断"), 3960, 675, 780);
    Command4 = editorboxes::button(Frame2, "Command4", QStringLiteral("終了"), 4800, 675, 780);
    connect(Command1, &QPushButton::clicked, this, &ImageEditorWindow::cancelImage);
    connect(Command2, &QPushButton::clicked, this, [this] { leave(choice_.interrupt()); });
    connect(Command4, &QPushButton::clicked, this, [this] { leave(choice_.finish()); });

    panel_->placeRow(2460, 1065);
    place(panel_->Text11, 2460, 1470, 2700, 285);
}

void ImageEditorWindow::fillFileList() {
    File1->clear();
    File1->addItems(QDir::current().entryList(imagePatterns(), QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void ImageEditorWindow::layOut() {
    const double width = ui::toTwips(this->width());
    const double outerHeight = ui::toTwips(height()) + ui::look::kOuterFrameHeight;
    const double figureHeight = std::max(0.0, outerHeight - kFigureHeightLess);
    const double panelHeight = std::max(0.0, ui::toTwips(height()) - figureHeight);
    place(Frame2, 0, 0, width, panelHeight);
    place(Frame1, 0, panelHeight, width, figureHeight);
}

void ImageEditorWindow::reload() {
    ui::WaitCursor wait;
    const QString file = choice_.imageFile();
    if (!file.isEmpty()) {
        if (Frame1->loadFigure(core::findFileAnyCase(file))) {
            Frame1->picture()->show();
            panel_->pictureLoaded();
        } else {
            dialogs_.message(isMetafile(file) ? figuretexts::kMetafile : figuretexts::kLoadFailed);
        }
    }
    areas_.resetMasks();
    areas_.read(choice_.areaString());
    panel_->render();
}

void ImageEditorWindow::chooseImage(QListWidgetItem* item) {
    Frame1->picture()->show();
    choice_.choose(item->text());
    Text5->setText(item->text());
    reload();
    selectFirstMaskKind();
}

void ImageEditorWindow::cancelImage() {
    choice_.cancelImage();
    Text5->clear();
    Label1->clear();
    Frame1->picture()->hide();
    areas_.setPictureSize({});
    areas_.removeAll();
    panel_->render();
    emit imageCancelled();
}

void ImageEditorWindow::leave(const FigureDecision& decision) {
    emit decided(decision);
    close();
}

void ImageEditorWindow::selectFirstMaskKind() {
    areas_.selectKind(0);
    panel_->render();
}

bool ImageEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == File1 || watched == File1->viewport())
            setWindowTitle(figuretexts::kFileList);
        else if ((watched == this || watched == Frame2) && ui::pointerOnBareWidget(watched, event))
            setWindowTitle(figuretexts::kEditorWindow);
    } else if (event->type() == QEvent::KeyPress && watched == Text5) {
        setWindowTitle(figuretexts::kFigureNameKey);
    }
    return QWidget::eventFilter(watched, event);
}

void ImageEditorWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    selectFirstMaskKind();
}

void ImageEditorWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange)
        setWindowTitle(isMinimized() ? kMinimisedCaption : kCaption);
    QWidget::changeEvent(event);
}

void ImageEditorWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isMinimized())
        return;
    layOut();
    reload();
}

} // namespace screens
