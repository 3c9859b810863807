// The cell sizes at which the drawing editor fits the work area, and where its toolbox and palette go.
#pragma once

#include <optional>

#include "platform/geometry.h"

namespace tessa {

constexpr platform::Size kToolboxSize{114, 80};

platform::Size drawingWindowSize(platform::Size picture, int cellSize);

// `wanted` if that fits, else the largest usual size that does.
std::optional<int> fittingCellSize(platform::Size picture, int wanted);

// From the present size.
int biggerDrawingCell();
int smallerDrawingCell();
bool NextCellSizeFits();
// False when the picture would no longer fill the narrowest window.
bool cellsCanShrink();

// Above the editor where there is room. They never cover each other, its title buttons or its menus.
platform::Point defaultToolboxPlace(platform::Rect editor);
platform::Point defaultPalettePlace(platform::Rect editor, platform::Size palette);

}  // namespace tessa
