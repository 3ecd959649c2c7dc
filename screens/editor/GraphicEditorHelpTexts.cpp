#include "screens/editor/GraphicEditorHelpTexts.h"

#include "screens/editor/editing/FigureEditorTexts.h"

#include <array>
#include <utility>

namespace screens {

namespace {

const std::array<std::pair<const char16_t*, const char16_t*>, 16> kHelpTexts{{
    {u"Form4", u"グラフィック問題編集画面へようこそ"},
    {u"Label1", u"ﾃｷｽﾄ系問題編集画面と共通するﾍﾙﾌﾟ部分は、このﾌｫｰﾑでは表示されません"},
    {u"Label2", u"ﾏｽｸ域は､出題時、番号付きの選択肢と・黄､水色の目隠し等あり"},
    {u"Label3", u"グラフィック編集画面"},
    {u"Label10", u"使用するｸﾞﾗﾌｨｯｸ*.bmpが同じﾃﾞｨﾚｸﾄﾘに無ければなりません"},
    {u"Label9", u"ｸﾞﾗﾌｨｯｸﾌｧｲﾙの使用宣言(図形呼び込み)とは、*.monﾌｧｲﾙにその名称を書き込むだけ"},
    {u"Label8", u"使用するｸﾞﾗﾌｨｯｸﾌｧｲﾙ*.bmpを宣言／実際に使うときは下の数字で選択"},
    {u"Label4", u"ｸﾞﾗﾌｨｯｸﾌｧｲﾙの使用宣言の取消＝ﾌｧｲﾙは消えない／当問題集で不要なら消すべき"},
    {u"Label14", u"お助けＧｹﾞｰﾑ時に出す種別の指定は､下の７種類から選択直後､ファイル記録でOK"},
    {u"Label16", u"属性モード表示／上のｇ=ｸﾞﾗﾌｨｯｸ　で固定（頻調）"},
    {u"Label17", u"ｸﾞﾗﾌｨｯｸの時は、任意出題数設定は不可。行×列で指定"},
    {u"Label5", u"注;正解該当ﾏｽｸ域の左上隅が､解答設定枠内に!､そこがｹﾞｰﾑ時ｸﾘｯｸ判定部"},
    {u"Label6", u"ﾏｽｸ域書込時、最終描画は設定(解答)域に＝ﾏｽｸ域は最後に描画しないこと"},
    {u"Label7", u"表示時=設定(解答域)部分が、ｸﾞﾗﾌｨｯｸ読込ﾀｲﾐﾝｸﾞ相違のため?消える時=>再表示を!"},
    {u"Text12", u"問題文を順次何秒で表示を終えるか指定 / 0で従来の一括表示／(8vs8画面以外)"},
    {u"Command10", u"希望するｸﾞﾗﾌｨｯｸが、表示されるまでｸﾘｯｸ＝無ければ［図形呼び込み］を"},
}};

} // namespace

QString graphicEditorHelpText(const QString& controlName) {
    // The figure controls say what they say in the image editor too.
    if (controlName == u"File1")
        return figuretexts::kFileList;
    if (controlName == u"Text5")
        return figuretexts::kFigureNameKey;
    for (const auto& [name, text] : kHelpTexts)
        if (controlName == QStringView(name))
            return QString::fromUtf16(text);
    return {};
}

} // namespace screens
