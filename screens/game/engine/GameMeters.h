#pragma once

#include "GameView.h"

namespace screens {

constexpr int kTextMeterLeft = 1080;   // left edge of the meters in the text game window
constexpr int kGraphicMeterLeft = 960; // and in the graphic game window
constexpr int kMeterRange = 7320;      // full range of each meter pair, in twips

// What the meters are drawn from.
struct MeterInputs {
    qint16 Saigen = 0;
    qint16 Saizo = 0;
    double Rscale = 0;
    double Mscale = 0;
    qint16 Mgenten = 0;
    qint32 gameChange = 0;     // change of the whole set so far (Lab13(1))
    qint32 questionChange = 0; // change of this question (Lab12(1))
};

// Bar positions and scale captions; x0 is the meters' left edge in twips.
GameMeters layoutMeters(const MeterInputs& in, int x0);

} // namespace screens
