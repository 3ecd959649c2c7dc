#pragma once

#include <QtGlobal>
#include <array>

// How the game windows look: their colours and the places the design leaves open.
namespace screens::gamelook {

// Colours as &HBBGGRR.
constexpr quint32 kWindowBack = 0x000040;
constexpr quint32 kWindowFore = 0xFFFF00;
constexpr quint32 kText1Back = 0x000000;
constexpr quint32 kText1Fore = 0x00C000;
constexpr quint32 kRed = 0x0000FF;
constexpr quint32 kYellow = 0x00FFFF;
constexpr quint32 kBlack = 0x000000;
constexpr quint32 kWhite = 0xFFFFFF;

// How long the right answer stays hidden when a question times out.
constexpr int kFlashMilliseconds = 300;

// Type sizes of the controls whose size the design leaves to the window font, in points: small
// enough for their captions to fit the design boxes.
constexpr double kMeterTextSize = 9;
constexpr double kScaleCaptionSize = 6;
constexpr double kZeroMarkSize = 7;

// The numeric meters in Frame2: a heading right-aligned before each number.
constexpr std::array<double, 2> kNumberRowTop{0, 384};
constexpr double kNumberRowHeight = 240;
constexpr std::array<double, 3> kHeadingLeft{60, 2520, 4560};
constexpr std::array<double, 3> kNumberLeft{1800, 3720, 5760};
constexpr double kNumberWidth = 720;

// The rows of the frequency meters: the scale pair (with its captions), the game pair, the
// question pair, between Frame2 and the first row of answer buttons.
struct MeterRow {
    double top;
    double height;
};
constexpr std::array<MeterRow, 3> kMeterRows{{{1524, 144}, {1668, 45}, {1713, 45}}};

constexpr double kZeroMarkDesignLeft = 4800;
constexpr double kZeroMarkTop = 1512;
constexpr double kZeroMarkWidth = 204;
constexpr double kZeroMarkHeight = 156;

} // namespace screens::gamelook
