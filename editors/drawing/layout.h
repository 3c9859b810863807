// Where the cells lie in the drawing editor's window, and the cell sizes at which that fits the work area.
#pragma once

#include <optional>

#include "platform/geometry.h"

namespace tessa {

constexpr int kSmallestDrawingCell = 4;

// These three are in the window's pixels, at the present cell size.
platform::Point cellUnder(platform::Point pixel);
// Where the grid lines meet at the top left of a cell.
platform::Point cornerOfCell(platform::Point cell);
// What lies between the grid lines around these cells.
platform::Rect insideOfCells(platform::Rect cells);

platform::Size drawingWindowSize(platform::Size picture, int cellSize);

// `wanted` if that fits, else the largest usual size that does.
std::optional<int> fittingCellSize(platform::Size picture, int wanted);

int biggerCellSize();
int smallerCellSize();
bool NextCellSizeFits();
// False when the picture would no longer fill the narrowest window.
bool cellsCanShrink();

}  // namespace tessa
