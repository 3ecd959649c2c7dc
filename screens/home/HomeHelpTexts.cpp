#include "screens/home/HomeHelpTexts.h"

#include <algorithm>
#include <array>

namespace screens {

QString homeHelpText(HelpSpot spot, int index) {
    switch (spot) {
    case HelpSpot::Background:
        return QStringLiteral("ゲームのはじめ方 = ａ必要ならﾄﾞﾗｲﾌﾞ･ﾃﾞｨﾚｸﾄﾘ選択→ｂ必要ならメンバー設定 → "
                              "①ｼﾞｬﾝﾙ選択(個人ﾌｧｲﾙ無い時新規作成)→Ａ攻略法選択 → ②ゲームﾎﾞﾀﾝ");
    case HelpSpot::Dir1:
        return QStringLiteral("ﾀﾞﾌﾞﾙｸﾘｯｸで問題集のあるﾃﾞｨﾚｸﾄﾘを選択　／ﾄﾞﾗｲﾌﾞの指定はこの左上で");
    case HelpSpot::Label1:
        return QStringLiteral("今のﾃﾞｨﾚｸﾄﾘにある問題のファイルの番号表示 　=　　[前頁]･[次頁]で5単位でｽｸﾛｰﾙ");
    case HelpSpot::Label2:
        return QStringLiteral("問題ファイル名*.mon（参考）");
    case HelpSpot::Label3:
        return QStringLiteral("この問題ﾌｧｲﾙにある総問数 "
                              "･･･　攻略ｽﾋﾟｰﾄﾞはこの数による("
                              "難易度･問題文の長さ等が同程度の時、全体平均頻度３以下の卒業域までのゲーム数は"
                              "、この数値に比例します。)");
    case HelpSpot::Label4:
        return QStringLiteral("このファイルを　ｸﾘｯｸで選択");
    case HelpSpot::GenreHead:
        return QStringLiteral("ﾀﾞﾌﾞﾙｸﾘｯｸでﾀｲﾄﾙ･ｼﾞｬﾝﾙ欄のFont変更(直前選択ﾌｫﾝﾄ種別で)  //  "
                              "ﾌｫﾝﾄの変更手順=①上記[Font選択]でお気に入りﾌｫﾝﾄを選択 → ②ここﾀﾞﾌﾞﾙｸﾘｯｸ");
    case HelpSpot::Label6:
        return std::array{
            QStringLiteral(
                "禁止･･･出題禁止での出題設定の問数＝出題したくないもの(超難問・超安易・対象外等)に設定"),
            QStringLiteral("自動･･･自動頻度での出題設定の問数＝出題率を各問頻度によりｺﾝﾋﾟｰﾀｰが自動で出否判定"
                           "したい問題に設定。ゲームの主戦問(安易な？ものも適度に出題し忘却防止)"),
            QStringLiteral("出題･･･出題率100%の出題設定の問数＝各問の頻度に関わりなく出題率100%"
                           "。頻度が小さくても特に集中して出題したいものに設定(集中暗記対象物に)"
                           "：これのみ攻略法に関わらず設定不変"),
        }
            .at(std::size_t(std::clamp(index, 0, 2)));
    case HelpSpot::Label7:
        return std::array{
            QStringLiteral("ｹﾞｰﾑから当画面に戻ったときは以前のこの窓の時の値    ==＞   "
                           "今一度上記ジャンルｸﾘｯｸで現在の値表示(比較用)"),
            QStringLiteral(
                "用語解説　頻度：各問に頻度(初期値100)が与えられ、解答により変動。出題率%"
                "：各問をｺﾝﾋﾟｭｰﾀ出題選定時それに応じる率。頻度1～100はその数値%、頻度100以上は100%"),
            QStringLiteral(
                "用語解説　ゲーム：出題数8問･1問30秒･誤答は残秒半分･頻度の減少値を競う(新頻度総平均をｸﾞﾗﾌ化)"
                "　1問の新頻度計算法：新頻度＝前頻度×(解答にかかった秒数÷√前頻度÷1.5)"),
        }
            .at(std::size_t(std::clamp(index, 0, 2)));
    case HelpSpot::Label8:
        return std::array{
            QStringLiteral("出題禁止の設定の各問の頻度の合計÷出題禁止問数"),
            QStringLiteral("自動頻度での出題設定の各問の頻度の合計÷自動出題問数"),
            QStringLiteral("出題100%(各問の頻度に無関係)の設定の各問の頻度の合計÷出題100%問数"),
        }
            .at(std::size_t(std::clamp(index, 0, 2)));
    case HelpSpot::Label9:
        return QStringLiteral("攻略法選択によって自動的にその趣旨に合う設定をします!／[ﾏﾆｭｱﾙ]"
                              "設定にして［各問:頻度確認･調整]ﾎﾞﾀﾝで各問個々に設定できます｡");
    case HelpSpot::Label10:
        return QStringLiteral("パスを含めたファイル名表示（参考）");
    case HelpSpot::Label11:
        return QStringLiteral("今設定されている攻略法です｡変更は右下白抜き部で設定下さい｡");
    case HelpSpot::Label13:
        return QStringLiteral(
            "簡易ﾍﾙﾌﾟ部分(うるさいとき[400]で非表示)　／／　ゲームの目的　=　上記棒グラフの長さ(特に左グラフ)"
            "を、出来るだけ短期間(少ないゲーム数)で、小さく(短く)して下さい。");
    case HelpSpot::Label14:
        return QStringLiteral("攻略法は左端[ﾏﾆｭｱﾙ]を除き、当初:"
                              "左側が得意な分野用、右側へ不得意な分野用。中盤以降は、能力と状況により快適な攻"
                              "略法選択。[ﾏﾆｭｱﾙ]以外｢100%出題｣を除き個別調整不可");
    case HelpSpot::Label15:
        return QStringLiteral("Norrelでは、個人の過去履歴(ｸﾞﾗﾌ化)"
                              "重視のメンバー制。　複数人で利用時は別途各人メンバー登録を！さらに､必要なら他"
                              "人に勝手に見られたりしないようにﾊﾟｽﾜｰﾄﾞ設定もOK");
    case HelpSpot::SelectFirst:
        return QStringLiteral("まずは、［ジャンル（備考）］欄であなたがしたい問題を選択して下さい。");
    case HelpSpot::NoQuestion:
        return QStringLiteral("この問題集からは問題が一問も読めませんでした。ゲームは出来ません｡");
    case HelpSpot::ClassReport:
        return QStringLiteral(
            "成績一覧：このディレクトリの全問題集・全メンバーのゲーム回数、最後のゲーム、最近10回の"
            "推移、よく間違える問題を一覧にします（見るだけで、記録は変わりません）");
    }
    return {};
}

// The caption is set off by 38 plain spaces and one full-width space, and it is read anew at each
// call, so the caller must pass the title as it stands at that moment.
QString rowGenreHelpText(const QString& caption) {
    return QStringLiteral("　ｸﾘｯｸで選択　 ﾀﾞﾌﾞﾙｸﾘｯｸで選択と同時にゲームスタート") +
           QString(38, QLatin1Char(' ')) + QChar(0x3000) + caption;
}

} // namespace screens
