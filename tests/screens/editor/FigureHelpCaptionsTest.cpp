#include "EditorWindowFixture.h"

#include "screens/editor/GraphicEditorWindow.h"
#include "screens/editor/ImageEditorWindow.h"
#include "screens/shared/ImageViewWindow.h"
#include "support/QStringPrinter.h"

#include "core/QuestionSetFile.h"
#include "ui/FigureView.h"

#include <QListWidget>

// The windows that draw on a figure show their help texts in the caption: resting the pointer on a
// control shows that control's text, and the window's own text only where no control lies.

namespace {

struct HelpCase {
    const char* control;
    const char16_t* caption;
};

const char16_t* const kWelcome = u"グラフィック問題編集画面へようこそ";
const char16_t* const kPicture = u"ﾏｽｸ域･設定(解答域)選択時はﾄﾞﾗｯｸﾞで域描画　　消去選択時ｸﾘｯｸで消去";
const char16_t* const kMasks = u"ﾏｽｸ域　ﾀﾞﾌﾞﾙｸﾘｯｸで消去可／再表示奇妙な時は全再設定でやり直し";
const char16_t* const kSelectors =
    u"ﾏｽｸ域種別の選択　＝この７種から選択、番号自動振り　=>ｸﾞﾗﾌｨｯｸ上でﾏｽｸ域描画";
const char16_t* const kWriteMode = u"ﾏｽｸ域･設定(解答域)･消去の書き込みﾓｰﾄﾞ  選択ｏｒ表示部分";
const char16_t* const kColour = u"解答設定枠の色（このﾌｫｰﾑのみ有効）";
const char16_t* const kFileList = u"使用宣言するｸﾞﾗﾌｨｯｸﾌｧｲﾙをここから選択／無い場合は予めこのﾃﾞｨﾚｸﾄﾘに移動";

class FigureHelpCaptionsTest : public editor_testing::EditorDirectory {
protected:
    void SetUp() override { writeFigure(QStringLiteral("map.bmp"), QSize(400, 200)); }

    // The pointer comes from outside the window (a caption no control writes) and rests on the
    // control's centre, as a user's mouse does.
    static QString captionOver(QWidget& window, QWidget* control) {
        window.setWindowTitle(QStringLiteral("-"));
        QWidget* target = control;
        if (auto* list = qobject_cast<QListWidget*>(control))
            target = list->viewport();
        QTest::mouseMove(target, target->rect().center());
        return window.windowTitle();
    }
    static void expectCaptions(QWidget& window, std::initializer_list<HelpCase> cases) {
        for (const HelpCase& c : cases) {
            QWidget* control = child<QWidget>(window, QString::fromLatin1(c.control));
            if (!control)
                continue;
            ASSERT_TRUE(control->isVisible()) << c.control;
            EXPECT_EQ(captionOver(window, control), QString::fromUtf16(c.caption)) << c.control;
        }
    }
    // A spot of the window's background, clear of every control.
    static QString captionOnBackground(QWidget& window, QWidget* panel) {
        for (int y = panel->height() - 2; y > 0; y -= 3)
            for (int x = panel->width() - 2; x > 0; x -= 3)
                if (!panel->childAt(x, y)) {
                    window.setWindowTitle(QStringLiteral("-"));
                    QTest::mouseMove(panel, {x, y});
                    return window.windowTitle();
                }
        ADD_FAILURE() << "no free spot on " << panel->objectName().toStdString();
        return {};
    }
};

} // namespace

TEST_F(FigureHelpCaptionsTest, TheGraphicEditorShowsEachControlsHelpText) {
    // An answer area and a mask, so that Label13_0 shows.
    writeGraphicSet("zu.mon", {"map"},
                    {{"北はどこ？", 1030,
                      "1100110012001200"
                      "2500150016001600"}});
    loadSet("zu.mon");
    screens::GraphicEditorWindow form(d, dialogs);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    expectCaptions(
        form, {
                  {"Label1", u"ﾃｷｽﾄ系問題編集画面と共通するﾍﾙﾌﾟ部分は、このﾌｫｰﾑでは表示されません"},
                  {"Label2", u"ﾏｽｸ域は､出題時、番号付きの選択肢と・黄､水色の目隠し等あり"},
                  {"Label3", u"グラフィック編集画面"},
                  {"Label10", u"使用するｸﾞﾗﾌｨｯｸ*.bmpが同じﾃﾞｨﾚｸﾄﾘに無ければなりません"},
                  {"Label9", u"ｸﾞﾗﾌｨｯｸﾌｧｲﾙの使用宣言(図形呼び込み)とは、*.monﾌｧｲﾙにその名称を書き込むだけ"},
                  {"Label8", u"使用するｸﾞﾗﾌｨｯｸﾌｧｲﾙ*.bmpを宣言／実際に使うときは下の数字で選択"},
                  {"Label4", u"ｸﾞﾗﾌｨｯｸﾌｧｲﾙの使用宣言の取消＝ﾌｧｲﾙは消えない／当問題集で不要なら消すべき"},
                  {"Label11", kWriteMode},
                  {"Label12_0", kSelectors},
                  {"Label12_3", kSelectors},
                  {"Label12_6", kSelectors},
                  {"Label13_0", kMasks},
                  {"Label14", u"お助けＧｹﾞｰﾑ時に出す種別の指定は､下の７種類から選択直後､ファイル記録でOK"},
                  {"Label15", kColour},
                  {"Label16", u"属性モード表示／上のｇ=ｸﾞﾗﾌｨｯｸ　で固定（頻調）"},
                  {"Label17", u"ｸﾞﾗﾌｨｯｸの時は、任意出題数設定は不可。行×列で指定"},
                  {"Label5", u"注;正解該当ﾏｽｸ域の左上隅が､解答設定枠内に!､そこがｹﾞｰﾑ時ｸﾘｯｸ判定部"},
                  {"Label6", u"ﾏｽｸ域書込時、最終描画は設定(解答)域に＝ﾏｽｸ域は最後に描画しないこと"},
                  {"Label7", u"表示時=設定(解答域)部分が、ｸﾞﾗﾌｨｯｸ読込ﾀｲﾐﾝｸﾞ相違のため?消える時=>再表示を!"},
                  {"Picture1", kPicture},
              });
    EXPECT_EQ(captionOnBackground(form, child<QWidget>(form, "Frame2")), QString::fromUtf16(kWelcome));

    click(form, "Label8"); // the file list appears
    expectCaptions(form, {{"File1", kFileList}});
}

TEST_F(FigureHelpCaptionsTest, TheImageEditorShowsEachControlsHelpText) {
    screens::ImageEditorWindow form(d, dialogs, QStringLiteral("map.bmp"),
                                    QStringLiteral("2500150016001600"));
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    expectCaptions(form, {
                             {"File1", kFileList},
                             {"Label11", kWriteMode},
                             {"Label12_0", kSelectors},
                             {"Label12_5", kSelectors},
                             {"Label13_0", kMasks},
                             {"Label15", kColour},
                             {"Picture1", kPicture},
                         });
    EXPECT_EQ(captionOnBackground(form, child<QWidget>(form, "Frame2")), QString::fromUtf16(kWelcome));
}

TEST_F(FigureHelpCaptionsTest, TheImageViewShowsEachControlsHelpText) {
    screens::ImageViewWindow view(d, dialogs);
    core::SplitFigureSuffix(d.set, QStringLiteral("どこ？<pic>map.bmp<pcd>2500150016001600"), -1,
                            view.hooks());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    expectCaptions(view, {
                             {"Label15", kColour},
                             {"Label13_0", kMasks},
                             {"Picture1", kPicture},
                         });
    EXPECT_EQ(captionOnBackground(view, &view), u"問題画面");
}
