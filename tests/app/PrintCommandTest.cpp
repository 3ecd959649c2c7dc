// norrel print: the worksheet PDF read back with poppler's tools.
#include "app/PrintCommand.h"
#include "support/PdfText.h"
#include "support/QStringPrinter.h"
#include "support/QuestionSets.h"
#include "support/WidgetTestApplication.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

using testing_support::pdfText;
using testing_support::popplerOutput;

class PrintCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        ASSERT_TRUE(dir.isValid());
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    int print(const QStringList& args) {
        QTextStream out(&outText), err(&errText);
        return app::runPrint(args, out, err, false);
    }
    // Where each text stands in the PDF's text; -1 for one that is missing.
    static std::vector<qsizetype> positions(const QString& text, const QStringList& wanted) {
        std::vector<qsizetype> found;
        for (const QString& w : wanted)
            found.push_back(text.indexOf(w));
        return found;
    }

    QTemporaryDir dir;
    QString outText;
    QString errText;
};

TEST_F(PrintCommandTest, AWorksheetHoldsEveryQuestionAndThenEveryAnswerInOrder) {
    const testing_support::TextQuestions questions{
        {"りんごは英語で？", "apple"}, {"「海」を英語で言うと？", "sea"}, {"犬の鳴き声は？", "ワンワン"}};
    testing_support::writeTextSet(path("eigo.mon"), QStringLiteral("はじめての英語"), QStringLiteral("英語"),
                                  questions);
    ASSERT_EQ(print({"--answers", path("eigo.mon"), path("eigo.pdf")}), 0) << errText.toStdString();
    EXPECT_TRUE(outText.contains(u"3 questions")) << outText.toStdString();

    const QString text = pdfText(path("eigo.pdf"));
    const std::vector<qsizetype> at =
        positions(text, {"はじめての英語", "1.", "りんごは英語で？", "「海」を英語で言うと？",
                         "犬の鳴き声は？", "解答", "apple", "sea", "ワンワン"});
    for (std::size_t i = 0; i < at.size(); ++i)
        EXPECT_GE(at[i], 0) << i << '\n' << text.toStdString();
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << text.toStdString();
    EXPECT_TRUE(popplerOutput("pdfinfo", {path("eigo.pdf")}).contains(QRegularExpression("Pages:\\s+2\n")));
    // The Japanese face is in the file, so that every printer shows the same text.
    const QString fonts = popplerOutput("pdffonts", {path("eigo.pdf")});
    EXPECT_TRUE(fonts.contains(u" yes ")) << fonts.toStdString();

    // Without the answers: the questions with room to write them, on one page.
    ASSERT_EQ(print({path("eigo.mon"), path("plain.pdf")}), 0) << errText.toStdString();
    EXPECT_FALSE(pdfText(path("plain.pdf")).contains(u"apple"));
}

TEST_F(PrintCommandTest, PaperIsA4OrLetter) {
    testing_support::writeTextSet(path("kazu.mon"), QStringLiteral("数"), QStringLiteral("算数"),
                                  testing_support::numberedQuestions(5));
    for (const auto& [paper, size] :
         {std::pair{"a4", "595 x 842 pts (A4)"}, {"letter", "612 x 792 pts (letter)"}}) {
        ASSERT_EQ(print({"--force", "--paper", paper, path("kazu.mon"), path("kazu.pdf")}), 0)
            << errText.toStdString();
        const QString info = popplerOutput("pdfinfo", {path("kazu.pdf")});
        EXPECT_TRUE(info.contains(QString::fromLatin1(size))) << paper << '\n' << info.toStdString();
    }
}

// A graphic set prints its figures; with the answers the answer areas are outlined in red.
TEST_F(PrintCommandTest, AGraphicSetOutlinesItsAnswerAreasOnlyWithTheAnswers) {
    for (const char* name : {"zukei.mon", "shuki.bmp", "zahyo.bmp"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(NORREL_SAMPLES "/") + name, dir.filePath(name)));
    const auto redPixelsOfPageOne = [&](const QStringList& options) {
        const QString pdf = path("zukei.pdf");
        QFile::remove(pdf);
        EXPECT_EQ(print(options + QStringList{path("zukei.mon"), pdf}), 0) << errText.toStdString();
        popplerOutput("pdftoppm",
                      {"-r", "40", "-png", "-f", "1", "-l", "1", "-singlefile", pdf, path("page")});
        const QImage page(path("page.png"));
        EXPECT_FALSE(page.isNull());
        int red = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        return red;
    };
    EXPECT_EQ(redPixelsOfPageOne({}), 0);
    EXPECT_GT(redPixelsOfPageOne({"--answers"}), 20);
    EXPECT_TRUE(pdfText(path("zukei.pdf")).contains(u"1. "));
}

TEST_F(PrintCommandTest, AnExistingFileIsReplacedOnlyWithForceAndBadArgumentsAreUsage) {
    testing_support::writeTextSet(path("kazu.mon"), QStringLiteral("数"), QStringLiteral("算数"),
                                  testing_support::numberedQuestions(2));
    QFile existing(path("kazu.pdf"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();
    EXPECT_EQ(print({path("kazu.mon"), path("kazu.pdf")}), 1);
    EXPECT_TRUE(errText.contains(u"--force")) << errText.toStdString();
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), "keep");

    for (const QStringList& args :
         {QStringList{path("kazu.mon")}, QStringList{"--paper", "b5", path("kazu.mon"), path("x.pdf")},
          QStringList{"--colour", path("kazu.mon"), path("x.pdf")}})
        EXPECT_EQ(print(args), 2) << args.join(u' ').toStdString();
    EXPECT_EQ(print({path("missing.mon"), path("x.pdf")}), 1);
    EXPECT_FALSE(QFile::exists(path("x.pdf")));
}

} // namespace
