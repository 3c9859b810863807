// The sixteen colours of colour pictures.
#pragma once

#include <array>

#include "engine/codes.h"
#include "platform/geometry.h"

namespace tessa {

constexpr int kPaletteSize = 16;
constexpr ColourIndex kWhiteIndex = 0;
constexpr ColourIndex kBlackIndex = 1;  // dark grey in a colour picture

using Palette = std::array<platform::Colour, kPaletteSize>;

constexpr Palette EditorPalette{
    platform::rgb(255, 255, 255), platform::rgb(82, 82, 82),  platform::rgb(255, 0, 0),
    platform::rgb(0, 255, 0),     platform::rgb(0, 0, 255),   platform::rgb(255, 255, 0),
    platform::rgb(255, 0, 255),   platform::rgb(0, 255, 255), platform::rgb(0, 132, 0),
    platform::rgb(0, 0, 132),     platform::rgb(132, 0, 0),   platform::rgb(198, 198, 198),
    platform::rgb(132, 132, 132), platform::rgb(181, 181, 0), platform::rgb(255, 189, 156),
    platform::rgb(0, 255, 132),
};

// Black for an index outside the palette.
platform::Colour EditorPaletteColor(int index);

// The first of the nearest. Outside colour mode, whatever is not white is kBlackIndex.
ColourIndex NearestPaletteIndex(platform::Colour colour);

}  // namespace tessa
