#include "Strategies.h"

#include "Arithmetic.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

namespace core {

namespace {

enum class Walk { Up, Down };

// A pass visits the positions of the bands firstBand..lastBand (1..7) of the frequency order.
struct Pass {
    int firstBand;
    int lastBand;
    Walk walk;
};

// A strategy turns questions to 自動 pass after pass until the group holds at least minCount
// questions with a total frequency of at least target, or maxCount questions.
struct StrategyRule {
    qint32 target;
    int minCount;
    int maxCount;
    std::span<const Pass> passes;
    const char16_t* explanation; // shown before the total of the group
};

constexpr Pass kKouikiPasses[] = {{6, 6, Walk::Up}, {7, 7, Walk::Down}, {1, 5, Walk::Down}};
constexpr Pass kJakutenPasses[] = {{7, 7, Walk::Down}, {6, 6, Walk::Up}, {1, 5, Walk::Down}};
constexpr Pass kHyoujunPasses[] = {
    {4, 5, Walk::Down}, {7, 7, Walk::Up}, {6, 6, Walk::Up}, {1, 3, Walk::Down}};
constexpr Pass kShuuchuuPasses[] = {
    {5, 5, Walk::Down}, {7, 7, Walk::Up}, {3, 4, Walk::Down}, {6, 6, Walk::Up}, {1, 2, Walk::Down}};
constexpr Pass kShiagePasses[] = {{4, 4, Walk::Up}, {2, 3, Walk::Down}, {5, 5, Walk::Up},
                                  {7, 7, Walk::Up}, {6, 6, Walk::Up},   {1, 1, Walk::Down}};

// Indexed by Senryaku; entry 0 is ﾏﾆｭｱﾙ, which has no rule.
const std::array<StrategyRule, 6> kRules = {{
    {0, 0, 0, {}, nullptr},
    {4000, 30, 60, kKouikiPasses,
     u"広域＝当初得意分野／広域一通り出題(未出)後、不得意順に出題(30～60問限定＜合計頻度4000) "
     u"出題優先順(頻度)①100②300→101③99→1  自動出題の合計頻度を "},
    {2400, 8, 20, kJakutenPasses,
     u"弱点＝弱点補強/弱点順出題=得意な分野を早期達成 (頻度大きい順に7～20問限定＜合計頻度2400) "
     u"出題優先順①300→101②100③99→1  自動出題の合計頻度を "},
    {1200, 12, 50, kHyoujunPasses,
     u"標準＝答えられる問題を着実に､不得意問も抵抗無く攻略 (12～50問限定＜合計頻度1200程度) "
     u"優先順①46→99②45→16③101→300④100⑤15→1  自動出題の合計頻度を "},
    {600, 8, 40, kShuuchuuPasses,
     u"集中＝既出問題を中心に集中出題の不得意分野向け　(8～40問限定＜合計頻度600程度) "
     u"優先順①99→46②101→300③45→8④100⑤7→1  自動出題の合計頻度を "},
    {300, 5, 30, kShiagePasses,
     u"仕上＝不出来は後回し､出来るのを卒業域まで徹底(5～30問限定＜合計頻度300程度) "
     u"優先順①16→45②15→4③46→99④101→300⑤100⑥3→1  自動出題の合計頻度を "},
}};

const QString kManualExplanation =
    QStringLiteral("ﾏﾆｭｱﾙ＝直前の攻略法をベースにして適宜調整可能です･･･（他の攻略法を指定した時点で、出題100"
                   "%の設定以外は自動調整化してしまうことに注意）");
const QString kRegroupedSuffix = QStringLiteral(" に組合せ変更");

bool isRuleStrategy(qint16 senryaku) {
    return senryaku >= 1 && senryaku <= 5;
}

// The last position of each band, with 0 before band 1: band b spans bounds[b-1]+1 .. bounds[b].
std::array<int, 8> bandBounds(const SharedData& d) {
    const StrategyData& s = d.strategy;
    return {0, s.Ken3, s.Ken7, s.Ken15, s.Ken45, s.Ken99, s.Ken100, d.set.Nmax};
}

void runStrategy(SharedData& d, const StrategyRule& rule) {
    PersonalRecord& r = d.record;
    StrategyData& s = d.strategy;
    int count = 0;
    qint32 total = 0;
    s.Goukei = 0;

    for (int i = 1; i <= d.set.Nmax; ++i) {
        if (r.Hsettei[i] != 2)
            r.Hsettei[i] = 0;
    }
    SortByHindo(d);

    const auto bounds = bandBounds(d);
    auto take = [&](int position) {
        const int q = s.Hjun[position];
        if (r.Hsettei[q] != 0)
            return false;
        r.Hsettei[q] = 1;
        ++count;
        total += r.Hhindo[q];
        // Frequencies read from a damaged file may be far above 300; the total then saturates.
        s.Goukei = qint16(std::min<qint32>(total, std::numeric_limits<qint16>::max()));
        return (total >= rule.target && count >= rule.minCount) || count >= rule.maxCount;
    };
    for (const Pass& pass : rule.passes) {
        const int first = bounds[pass.firstBand - 1] + 1;
        const int last = bounds[pass.lastBand];
        if (pass.walk == Walk::Up) {
            for (int p = first; p <= last; ++p)
                if (take(p))
                    return;
        } else {
            for (int p = last; p >= first; --p)
                if (take(p))
                    return;
        }
    }
}

} // namespace

void SortByHindo(SharedData& d) {
    StrategyData& s = d.strategy;
    const auto& F = d.record.Hhindo;
    const int n = d.set.Nmax;
    s.Ken3 = s.Ken7 = s.Ken15 = s.Ken45 = s.Ken99 = s.Ken100 = 0;
    for (int i = 1; i <= n; ++i)
        s.Hjun[i] = qint16(i);
    // A stable sort: questions of equal frequency keep their question-number order, as the
    // neighbour swaps on a strictly smaller frequency always did.
    std::stable_sort(s.Hjun.begin() + 1, s.Hjun.begin() + 1 + std::max(n, 0),
                     [&F](qint16 a, qint16 b) { return F[a] < F[b]; });
    for (int i = 1; i <= n; ++i) {
        const qint16 f = F[s.Hjun[i]];
        const auto position = qint16(i);
        if (f <= 3)
            s.Ken3 = position;
        if (f <= 7)
            s.Ken7 = position;
        if (f <= 15)
            s.Ken15 = position;
        if (f <= 45)
            s.Ken45 = position;
        if (f <= 99)
            s.Ken99 = position;
        if (f <= 100)
            s.Ken100 = position;
    }
}

void StrategyKouiki(SharedData& d) {
    runStrategy(d, kRules[1]);
}
void StrategyJakuten(SharedData& d) {
    runStrategy(d, kRules[2]);
}
void StrategyHyoujun(SharedData& d) {
    runStrategy(d, kRules[3]);
}
void StrategyShuuchuu(SharedData& d) {
    runStrategy(d, kRules[4]);
}
void StrategyShiage(SharedData& d) {
    runStrategy(d, kRules[5]);
}

// ﾏﾆｭｱﾙ keeps the member's own settings.
void StrategyManual(SharedData&) {}

StrategyOutcome ApplyStrategy(SharedData& d) {
    const qint16 senryaku = d.record.Senryaku;
    if (!isRuleStrategy(senryaku)) {
        StrategyManual(d);
        return {kManualExplanation, strategyName(d)};
    }
    const StrategyRule& rule = kRules[senryaku];
    runStrategy(d, rule);
    return {QString::fromUtf16(rule.explanation) + QString::number(d.strategy.Goukei) + kRegroupedSuffix,
            strategyName(d)};
}

QString strategyName(const SharedData& d) {
    const qint16 senryaku = d.record.Senryaku;
    return d.strategy.SenryakuMei[isRuleStrategy(senryaku) ? senryaku : 0];
}

void TallySettings(SharedData& d) {
    StrategyData& s = d.strategy;
    std::array<qint32, 3> count{};
    std::array<qint32, 3> sum{};
    for (int i = 1; i <= d.set.Nmax; ++i) {
        const qint16 k = d.record.Hsettei[i];
        // A setting outside 0..2 (a damaged file) belongs to no column of the tally.
        if (k < 0 || k > 2)
            continue;
        ++count[k];
        sum[k] += d.record.Hhindo[i];
    }
    for (int k = 0; k < 3; ++k) {
        s.SetteiSu[k] = qint16(count[k]);
        s.SetteiHeikin[k] = count[k] != 0 ? qint32(nearest(sum[k] * 10.0 / count[k])) : 0;
    }
}

} // namespace core
