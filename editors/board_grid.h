// The grid of cells in either editor's window, at the present cell size. The clue areas count as cells.
#pragma once

#include "platform/device_context.h"

namespace tessa {

platform::Point cellUnder(platform::Point pixel);
// Where the grid lines meet at the top left of a cell.
platform::Point cornerOfCell(platform::Point cell);
// What lies between the grid lines around these cells.
platform::Rect insideOfCells(platform::Rect cells);

// The solid line after every fifth cell of the puzzle in hand. It runs on through the clue areas, which end
// at `firstCell`.
void drawGuideLines(platform::DeviceContext& dc, platform::Point firstCell = {});

bool fitsWorkArea(platform::Size window);

}  // namespace tessa
