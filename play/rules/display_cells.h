// What the board shows where. A display cell counts the clue areas, which lie left of and above the grid.
#pragma once

#include <optional>

#include "core/clues.h"
#include "platform/geometry.h"

namespace tessa {

// Outside is the empty corner too.
enum class Area { Grid, RowClues, ColumnClues, Outside };

// The display cell of the grid's first cell.
platform::Point gridOrigin(const Clues& clues);
platform::Size displaySize(const Clues& clues);

Area areaOf(const Clues& clues, platform::Point cell);

// Clues stand against the grid, and a line without any shows a 0. Nothing where no number stands.
std::optional<Clue> clueShownAt(const Clues& clues, platform::Point cell);

}  // namespace tessa
