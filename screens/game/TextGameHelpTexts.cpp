#include "screens/game/TextGameHelpTexts.h"

#include <array>
#include <utility>

namespace screens {

namespace {

// Keyed by the object name, or by the array name when every element of an array shares a text.
const std::array<std::pair<const char16_t*, const char16_t*>, 11> kHelpTexts{{
    {u"Lab15", u" 経過時間グラフ "},
    {u"Lab11", u"ﾀﾞﾌﾞﾙｸﾘｯｸでFont設定。／が、ﾌｫﾝﾄによっては表示の遅れ･乱れ･非表示に注意！"},
    {u"Lab12", u" ここをクリックすると、現在の約１．２倍の窓に拡大変更できます"},
    {u"Label5", u" ここをクリックすると、現在の約０．８倍の窓に縮小変更できます"},
    {u"Label4c", u" +-0の原点＝出題時、累積原点"},
    {u"Label3_1", u" 完敗ﾒｰﾀｰ＝赤色　このゲーム中の出題問題で、解答時点の増加頻度計"},
    {u"Label3_0", u" 完敗ﾒｰﾀｰスケール＝水色　このゲーム中の出題問題での最高増の頻度スケール"},
    {u"Label3_2", u" 各問完敗ﾒｰﾀｰ＝赤色　現問題のみの、解答時点の増加頻度"},
    {u"Label4_1", u" 完勝ﾒｰﾀｰ＝青色　このゲーム中の出題問題で、解答時点の減少頻度計"},
    {u"Label4_0", u" 完勝ﾒｰﾀｰスケール＝黄色　このゲーム中の出題問題での最高減の頻度スケール"},
    {u"Label4_2", u" 各問完勝ﾒｰﾀｰ＝青色　現問題のみの、解答時点の減少頻度"},
}};

QString lookUp(const QString& key) {
    for (const auto& [name, text] : kHelpTexts)
        if (key == QStringView(name))
            return QString::fromUtf16(text);
    return {};
}

} // namespace

QString textGameHelpText(const QString& controlName) {
    const QString exact = lookUp(controlName);
    if (!exact.isEmpty())
        return exact;
    const qsizetype underscore = controlName.indexOf(u'_');
    return underscore < 0 ? QString() : lookUp(controlName.left(underscore));
}

} // namespace screens
