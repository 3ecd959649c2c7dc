#include "EditorWindowFixture.h"

#include "screens/editor/ImageEditorWindow.h"
#include "support/QStringPrinter.h"
#include "ui/FigureView.h"

#include <QLineEdit>
#include <QSignalSpy>

using screens::FigureDecision;
using screens::ImageEditorWindow;

namespace {

class ImageEditorWindowTest : public editor_testing::EditorDirectory {
protected:
    void SetUp() override { writeFigure(QStringLiteral("zu01.bmp"), QSize(400, 200)); }

    std::unique_ptr<ImageEditorWindow> open(const QString& file, const QString& areas) {
        auto form = std::make_unique<ImageEditorWindow>(d, dialogs, file, areas);
        form->setAttribute(Qt::WA_DeleteOnClose, false); // the test owns it
        form->show();
        return form;
    }
    // The decision the window hands over when the command is pressed.
    static FigureDecision leaveBy(ImageEditorWindow& form, const QString& command) {
        QSignalSpy decided(&form, &ImageEditorWindow::decided);
        click(form, command);
        EXPECT_EQ(decided.size(), 1);
        EXPECT_FALSE(form.isVisible());
        return decided.isEmpty() ? FigureDecision{} : decided[0][0].value<FigureDecision>();
    }
};

} // namespace

TEST_F(ImageEditorWindowTest, ListsTheImagesOfTheDirectory) {
    for (const char* name : {"a.dib", "b.ico", "c.wmf", "d.png", "e.JPG", "notes.txt", "set.mon"})
        QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
    auto form = open("", "");
    auto* list = child<QListWidget>(*form, "File1");
    QStringList listed;
    for (int i = 0; i < list->count(); ++i)
        listed << list->item(i)->text();
    EXPECT_EQ(listed, QStringList({"a.dib", "b.ico", "c.wmf", "d.png", "e.JPG", "zu01.bmp"}));
    EXPECT_TRUE(list->isVisible());
}

TEST_F(ImageEditorWindowTest, FinishStoresTheImageAndTheMasksDrawn) {
    auto form = open("", "");
    doubleClickListed(*form, "zu01.bmp");
    EXPECT_EQ(child<QLineEdit>(*form, "Text5")->text(), "zu01.bmp");
    // Choosing an image selects the red numbered masks.
    EXPECT_EQ(form->findChild<QLabel*>("Label11")->text(), "ﾏｽｸ域");
    drag(*form, {100, 100}, {200, 150});
    EXPECT_EQ(child<QLabel>(*form, "Label1")->text(), "2250150015001750");
    EXPECT_EQ(child<QLineEdit>(*form, "Text11")->text(), "Box 1=2250150015001750");
    const FigureDecision decision = leaveBy(*form, "Command4");
    EXPECT_EQ(decision.file, "zu01.bmp");
    EXPECT_EQ(decision.areas, "2250150015001750");
}

TEST_F(ImageEditorWindowTest, InterruptKeepsTheImageAndDropsTheMasksDrawn) {
    auto form = open("zu01.bmp", "2100110012001200");
    EXPECT_TRUE(child<QLabel>(*form, "Label13_0")->isVisible()); // the handed-over mask is shown
    drag(*form, {200, 100}, {300, 150});
    EXPECT_EQ(child<QLabel>(*form, "Label1")->text(), "2100110012001200"
                                                      "2500250017501750");
    // Resizing keeps what was drawn.
    form->resize(form->width() + 60, form->height() + 40);
    EXPECT_EQ(child<QLabel>(*form, "Label1")->text().size(), 32);
    EXPECT_TRUE(child<QLabel>(*form, "Label13_1")->isVisible());
    const FigureDecision decision = leaveBy(*form, "Command2");
    EXPECT_EQ(decision.file, "zu01.bmp");
    EXPECT_EQ(decision.areas, "2100110012001200");
}

TEST_F(ImageEditorWindowTest, CancellingTheImageThenFinishingStoresNoImage) {
    auto form = open("zu01.bmp", "2100110012001200");
    QSignalSpy cancelled(form.get(), &ImageEditorWindow::imageCancelled);
    click(*form, "Command1");
    EXPECT_EQ(cancelled.size(), 1);
    EXPECT_EQ(child<QLineEdit>(*form, "Text5")->text(), "");
    EXPECT_EQ(child<QLabel>(*form, "Label1")->text(), "");
    EXPECT_FALSE(child<QWidget>(*form, "Picture1")->isVisible());
    EXPECT_FALSE(child<QLabel>(*form, "Label13_0")->isVisible());
    drag(*form, {100, 100}, {200, 150}); // nothing to draw on
    EXPECT_EQ(child<QLabel>(*form, "Label1")->text(), "");
    EXPECT_TRUE(form->isVisible()); // the editor stays open
    const FigureDecision decision = leaveBy(*form, "Command4");
    EXPECT_EQ(decision.file, "");
    EXPECT_EQ(decision.areas, "");
}

TEST_F(ImageEditorWindowTest, RemoveAllShowsNoMaskDataAndSelectsTheFirstKind) {
    auto form = open("zu01.bmp", "2100110012001200");
    click(*form, "Label11"); // 設定
    click(*form, "Command12");
    EXPECT_EQ(child<QLineEdit>(*form, "Text11")->text(), "マスクデータ無し");
    EXPECT_EQ(child<QLabel>(*form, "Label11")->text(), "ﾏｽｸ域");
    EXPECT_FALSE(child<QLabel>(*form, "Label13_0")->isVisible());
}

TEST_F(ImageEditorWindowTest, AnImageThatCannotBeReadIsReported) {
    QFile broken(dir.filePath("broken.bmp"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("BM not a bitmap");
    broken.close();
    QFile metafile(dir.filePath("drawing.wmf"));
    ASSERT_TRUE(metafile.open(QIODevice::WriteOnly));
    metafile.write(QByteArray::fromHex("d7cdc69a0000"));
    metafile.close();

    auto form = open("", "");
    doubleClickListed(*form, "broken.bmp");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("図形ファイル「broken.bmp」は壊れているか途中で切れている"));
    doubleClickListed(*form, "drawing.wmf");
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(dialogs.messages[1].startsWith("図形ファイル「drawing.wmf」は WMF（メタファイル）の画像で"))
        << dialogs.messages[1].toStdString();
    EXPECT_TRUE(form->isVisible());
}

TEST_F(ImageEditorWindowTest, NoMaskIsDrawnOnAPictureThatFailedToLoad) {
    QFile cut(dir.filePath("cut.bmp"));
    QFile whole(dir.filePath("zu01.bmp"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly) && whole.open(QIODevice::ReadOnly));
    cut.write(whole.read(2000)); // the first 2000 bytes of a bitmap
    cut.close();
    auto form = open("zu01.bmp", "");
    doubleClickListed(*form, "cut.bmp");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("図形ファイル「cut.bmp」は壊れているか途中で切れている"));
    auto* figure = form->findChild<ui::FigureView*>("Frame1");
    ASSERT_NE(figure, nullptr);
    EXPECT_FALSE(figure->hasFigure()) << "the picture shown before is not kept under the new name";
    EXPECT_FALSE(figure->picture()->isVisible());
    drag(*form, {100, 100}, {200, 150});
    EXPECT_EQ(child<QLabel>(*form, "Label1")->text(), "");
}
