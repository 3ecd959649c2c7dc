#pragma once

#include "SharedData.h"

namespace core {

// Question numbers by ascending frequency (stable) and the band bounds Ken3..Ken100.
void SortByHindo(SharedData& d);

void StrategyKouiki(SharedData& d);
void StrategyJakuten(SharedData& d);
void StrategyHyoujun(SharedData& d);
void StrategyShuuchuu(SharedData& d);
void StrategyShiage(SharedData& d);
void StrategyManual(SharedData& d);

// What the home screen shows after a strategy is applied: the explanation for its help line and
// the strategy name for the selected row.
struct StrategyOutcome {
    QString explanation;
    QString name;
};
StrategyOutcome ApplyStrategy(SharedData& d);

// Name of the strategy in force (ﾏﾆｭｱﾙ for any number outside 1..5).
QString strategyName(const SharedData& d);

// Question count and mean frequency x 10 per setting.
void TallySettings(SharedData& d);

} // namespace core
