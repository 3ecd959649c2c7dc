#pragma once

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstddef>

namespace core {

// How a mask of kind 2..8 looks, as &HBBGGRR colours: the marker over the figure and the kind
// selector of the editors that draws it. The two transparent kinds show only their frame (and
// number) on the figure; their selectors are white.
struct MaskKindLook {
    quint32 colour;
    bool opaque;
    bool bordered;
    bool numbered;
    quint32 numberColour;
};

inline constexpr std::array<MaskKindLook, 7> kMaskKindLooks{{
    {0x0000FF, true, true, true, 0x000000},   // 2 red
    {0x00FF00, true, true, true, 0x000000},   // 3 green
    {0xFF0000, true, true, true, 0xFFFFFF},   // 4 blue
    {0x00FFFF, true, false, false, 0x000000}, // 5 yellow
    {0xFFFF00, true, false, false, 0x000000}, // 6 light blue
    {0xFFFFFF, false, true, true, 0x0000FF},  // 7 transparent, numbered in red
    {0xFFFFFF, false, true, false, 0x000000}, // 8 transparent
}};

// The look of kind 2..8; kinds outside that range take the nearest one.
constexpr const MaskKindLook& maskKindLook(int kind) {
    return kMaskKindLooks[std::size_t(std::clamp(kind, 2, 8) - 2)];
}

} // namespace core
