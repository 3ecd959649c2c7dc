#include "screens/shared/ImageViewWindow.h"
#include "support/CurrentDirectory.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetTestApplication.h"

#include "core/QuestionSetFile.h"
#include "ui/FigureView.h"
#include "ui/Twips.h"
#include "ui/VbColor.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A question set's directory with a grey 400 x 300 figure in it, made the current directory.
struct ViewFixture {
    QTemporaryDir dir;
    testing_support::CurrentDirectory inDir{dir.path()};
    core::SharedData d;
    testing_support::ScriptedDialogs dialogs;
    screens::ImageViewWindow view{(testing_support::ensureWidgetApplication(), d), dialogs};

    ViewFixture() {
        QImage figure(400, 300, QImage::Format_RGB32);
        figure.fill(QColor(200, 200, 200));
        EXPECT_TRUE(figure.save(dir.filePath("zu01.bmp"), "BMP"));
    }
    void split(const QString& question) { core::SplitFigureSuffix(d.set, question, -1, view.hooks()); }
};

TEST(ImageViewWindow, ShowsTheImageWithItsMasksAndAnswerAreas) {
    ViewFixture f;
    // A kind-2 mask numbered 1 and an answer area around it.
    f.split(QStringLiteral("番号1の県は？<pic>zu01.bmp<pcd>21001100120012001050105013001300"));
    ASSERT_TRUE(f.view.isVisible());
    EXPECT_EQ(f.view.windowTitle(), QStringLiteral("問題文の画像"));
    EXPECT_EQ(f.view.findChild<QLineEdit*>("Text5")->text(), "zu01.bmp");
    EXPECT_EQ(f.view.findChild<QLabel*>("Label1")->text(), "21001100120012001050105013001300");
    ASSERT_EQ(f.view.figure().figureSize(), QSize(400, 300));
    QLabel* mask = f.view.figure().marker(0);
    EXPECT_TRUE(mask->isVisible());
    EXPECT_EQ(mask->text(), "1");
    EXPECT_EQ(mask->geometry(), QRect(40, 30, 40, 30));
    // The answer area is drawn as a hatched box; outside it the figure shows as it is.
    const QImage shown = f.view.figure().picture()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(20, 15), ui::vbColor(0x0000FF)); // its red outline
    EXPECT_EQ(shown.pixelColor(200, 200), QColor(200, 200, 200));
    EXPECT_TRUE(f.dialogs.messages.isEmpty());

    f.split(QStringLiteral("北海道の県庁所在地は？"));
    EXPECT_FALSE(f.view.isVisible());
}

TEST(ImageViewWindow, ColourLabelCyclesTheAreaColour) {
    ViewFixture f;
    f.split(QStringLiteral("問<pic>zu01.bmp<pcd>1050105013001300"));
    QTest::mouseClick(f.view.findChild<QLabel*>("Label15"), Qt::LeftButton);
    EXPECT_EQ(f.view.figure().fillColour(), ui::vbColor(0xFF0000));
    EXPECT_EQ(f.view.figure().picture()->grab().toImage().pixelColor(20, 15), ui::vbColor(0xFF0000));
}

TEST(ImageViewWindow, ResizeKeepsTheFrameToTheWindowAndTheMasksDrawn) {
    ViewFixture f;
    f.split(QStringLiteral("番号1の県は？<pic>zu01.bmp<pcd>2100110012001200"));
    f.view.resize(ui::twips(6000), ui::twips(3000));
    EXPECT_EQ(f.view.figure().geometry(), ui::twipsRect(0, 0, 6000 - 90, 3000 - 600));
    EXPECT_TRUE(f.view.figure().marker(0)->isVisible());
    EXPECT_EQ(f.view.figure().marker(0)->geometry(), QRect(40, 30, 40, 30));
}

TEST(ImageViewWindow, ImageThatCannotBeReadIsReportedAndTheWindowStays) {
    ViewFixture f;
    f.split(QStringLiteral("問<pic>nai.bmp"));
    ASSERT_EQ(f.dialogs.messages.size(), 1);
    EXPECT_TRUE(f.dialogs.messages[0].endsWith(QStringLiteral("この画面で図形の呼び込みをして下さい。")));
    EXPECT_TRUE(f.view.isVisible());
}

TEST(ImageViewWindow, AFailedLoadLeavesNoImageUnderTheNewName) {
    ViewFixture f;
    QFile cut(f.dir.filePath("cut.bmp"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    QFile whole(f.dir.filePath("zu01.bmp"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    cut.write(whole.read(2000)); // the first 2000 bytes of a bitmap
    cut.close();
    f.split(QStringLiteral("問<pic>zu01.bmp<pcd>2100110012001200"));
    ASSERT_TRUE(f.view.figure().hasFigure());

    f.split(QStringLiteral("問<pic>cut.bmp<pcd>2100110012001200"));
    ASSERT_EQ(f.dialogs.messages.size(), 1);
    EXPECT_TRUE(f.dialogs.messages[0].startsWith(
        QStringLiteral("図形ファイル「cut.bmp」は壊れているか途中で切れている")))
        << f.dialogs.messages[0].toStdString();
    EXPECT_EQ(f.view.findChild<QLineEdit*>("Text5")->text(), "cut.bmp");
    EXPECT_FALSE(f.view.figure().hasFigure());
    EXPECT_FALSE(f.view.figure().marker(0)->isVisible());

    // Another question on the same image: said once, not at every question.
    f.split(QStringLiteral("次の問<pic>cut.bmp"));
    EXPECT_EQ(f.dialogs.messages.size(), 1);
    EXPECT_FALSE(f.view.figure().hasFigure());
}

TEST(ImageViewWindow, ReadsImagesOfTheSetsDirectoryOnly) {
    ViewFixture f;
    const QString outside = f.dir.filePath("zu01.bmp");
    QDir(f.dir.path()).mkdir("set");
    const testing_support::CurrentDirectory inSet(f.dir.filePath("set"));
    for (const QString& name : {QStringLiteral("../zu01.bmp"), outside}) {
        f.dialogs.messages.clear();
        f.split(QStringLiteral("問<pic>") + name);
        ASSERT_EQ(f.dialogs.messages.size(), 1) << name.toStdString();
        EXPECT_TRUE(
            f.dialogs.messages[0].startsWith(QStringLiteral("図形ファイルの読み込みに失敗しました。")));
        EXPECT_FALSE(f.view.figure().hasFigure()) << name.toStdString();
    }
}

} // namespace
