#include "GameMeters.h"

#include "GameEngine.h"

#include "core/Arithmetic.h"
#include "core/FrequencyModel.h"

#include <algorithm>

namespace screens {

namespace {

// A bar never vanishes: a computed width of 0 or less is drawn 1 twip wide.
int barWidth(double w) {
    return std::max(1, static_cast<int>(core::nearest(w)));
}

// One pair around a zero point: an increase grows to the left and ends at the zero point,
// a decrease grows to the right from it; the idle bar of the pair stays 1 twip wide.
void layoutPair(MeterBar& increase, MeterBar& decrease, int zero, qint32 change, double scale) {
    increase.width = change < 0 ? 1 : barWidth(change * scale);
    decrease.width = change < 0 ? barWidth(-change * scale) : 1;
    increase.left = zero - increase.width;
    decrease.left = zero;
}

} // namespace

GameMeters layoutMeters(const MeterInputs& in, int x0) {
    GameMeters m;
    m.Label3[0] = {x0, barWidth(in.Saizo * in.Rscale)};
    const int gameZero = x0 + m.Label3[0].width;
    m.Label4[0] = {gameZero, barWidth(in.Saigen * in.Rscale)};
    m.Label4cLeft = gameZero - 100;
    layoutPair(m.Label3[1], m.Label4[1], gameZero, in.gameChange, in.Rscale);
    layoutPair(m.Label3[2], m.Label4[2], x0 + in.Mgenten, in.questionChange, in.Mscale);
    if (in.Saigen + in.Saizo != 0) {
        m.Label4Caption = QStringLiteral("このｹﾞｰﾑ最高　-") + core::NumText(in.Saigen) + QStringLiteral(" ");
        m.Label3Caption = QStringLiteral(" +") + core::NumText(in.Saizo) + QStringLiteral("　このｹﾞｰﾑ最低");
    }
    return m;
}

// Question start: the question meters span this question's range from 1 up to its time-out
// value; the game meters the sum over the questions asked so far.
void GameEngine::startQuestionMeters(qint16 F) {
    auto& s = m_state;
    const qint16 top = core::Top(F);
    const qint16 rise = static_cast<qint16>(top - F);
    s.Mscale = top > 0 ? double(kMeterRange) / top : 0;
    s.Mgenten = static_cast<qint16>(core::nearest(rise * s.Mscale));
    s.Saigen = static_cast<qint16>(s.Saigen + F);
    s.Saizo = static_cast<qint16>(s.Saizo + rise);
    const int span = s.Saigen + s.Saizo;
    s.Rscale = span > 0 ? double(kMeterRange) / span : 0;
}

void GameEngine::redrawMeters() {
    const auto& s = m_state;
    m_view.meters = layoutMeters({s.Saigen, s.Saizo, s.Rscale, s.Mscale, s.Mgenten, m_lab13[1], m_lab12[1]},
                                 isGraphic() ? kGraphicMeterLeft : kTextMeterLeft);
}

} // namespace screens
