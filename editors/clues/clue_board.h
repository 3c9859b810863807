// The clue-number editor's board, which is the clue areas around an empty grid: its size, where its lines
// lie, and its picture.
#pragma once

#include <optional>

#include "editors/clues/clue_sheet.h"
#include "platform/device_context.h"

namespace tessa {

platform::Size clueWindowSize(const Clues& clues, int cellSize);
// The largest at which the window fits the work area.
std::optional<int> clueCellSize(const Clues& clues);

// The rest is for the puzzle in hand at the present cell size, in the window's pixels.
std::optional<ClueLine> clueLineUnder(platform::Point pixel);

// `dc` has to be lent to the engine, which draws the numbers.
void PaintClueBoard(platform::DeviceContext& dc);
void PaintLineClues(platform::DeviceContext& dc, ClueLine line, bool highlighted);

}  // namespace tessa
