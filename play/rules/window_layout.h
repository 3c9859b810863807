// The cell sizes of the play screen, and how large its window is for a board.
#pragma once

#include <array>
#include <optional>

#include "core/app_state.h"
#include "platform/geometry.h"

namespace tessa {

// The editors have the same sizes and the same frame.
inline constexpr std::array kCellSizes{10, 12, 16, kDefaultCellSize};
platform::Size windowAround(platform::Size cells, int cellSize);

// Nothing at the largest size.
std::optional<int> biggerCellSize(int cellSize);
// Nothing at the smallest size, and when a board of that many display columns would not fill the narrowest
// window.
std::optional<int> smallerCellSize(int cellSize, int displayColumns);

struct WindowLayout {
    platform::Size window;
    platform::Size overflow;  // what the work area cuts off: the ranges of the scroll bars
};

// What takes room beside the board and the frame.
struct Trim {
    int statusBarHeight = 0;
    int scrollBarThickness = 0;
};

WindowLayout layoutFor(platform::Size displayCells, int cellSize, Trim trim, platform::Size workArea);

// Whether the drawing editor can show a grid of that size with cells large enough to start with.
bool drawingFits(platform::Size cells, platform::Size workArea);

}  // namespace tessa
