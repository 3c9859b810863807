// Shared data: what the drawing editor has in common with its tool windows.
#pragma once

#include <array>
#include <string>

#include "core/palette.h"
#include "engine/codes.h"

namespace tessa {

// In the order of the toolbox.
enum class DrawTool { FreePen, Select, Box, FilledBox, Line, Ellipse, Fill, Eyedropper };

constexpr int kDrawToolCount = 8;

inline DrawTool glngDrawTool = DrawTool::FreePen;
inline std::u16string gstrDrawTitle;
inline bool glngVerifying = false;

// The colour that each mouse button paints in colour mode.
enum ColourWell { kLeftWell, kMiddleWell, kRightWell, kWellCount };

inline std::array<ColourIndex, kWellCount> gintButtonColor{};

// The entries of the palette that are offered as swatches.
inline std::array<bool, kPaletteSize> gblnColorUsable{};

}  // namespace tessa
