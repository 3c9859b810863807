// What the program has lent to the engine, and the little that the engine owns. Internal to the library.
#pragma once

#include <optional>

#include "engine/codes.h"
#include "platform/choosers.h"
#include "platform/device_context.h"
#include "platform/geometry.h"

namespace engine {

// The puzzle: its shape, and the caller's arrays and flags.
struct LentPuzzle {
    int width = 0;
    int height = 0;
    int rowSlots = 0;
    int columnSlots = 0;
    bool clueAreas = false;  // the cell writer draws with the clue areas in front of the grid

    Cell* board = nullptr;  // row by row
    Cell* snapshot = nullptr;
    const Clue* rowClues = nullptr;  // slot by slot
    const Clue* columnClues = nullptr;
    DoneFlag* rowDone = nullptr;
    DoneFlag* columnDone = nullptr;
    const Mark* rowMarks = nullptr;     // row by row, by display slot
    const Mark* columnMarks = nullptr;  // display slot by display slot

    Flag* silent = nullptr;
    Flag* changed = nullptr;
    Flag* contradiction = nullptr;
};

// Where and how it is drawn.
struct LentScreen {
    platform::DeviceContext* board = nullptr;
    platform::Point origin;
    int cellSize = 0;
    bool crossBeam = false;

    platform::DeviceContext* cellTiles = nullptr;
    int styleRow = 0;    // y of the style in the cell tiles
    int sizeColumn = 0;  // x of the cell size within a group of cell tiles
    platform::DeviceContext* numberTiles = nullptr;
    int numberPitch = 0;

    platform::DeviceContext* clueDigits = nullptr;
    platform::DeviceContext* rowWindow = nullptr;
    platform::DeviceContext* columnWindow = nullptr;
    int columnWindowX = 0;
};

struct Belongings {
    platform::DeviceContext TileStrip;  // a green tile, and white
    std::optional<platform::Pen> dottedPen;
    platform::CustomColours customColours = {};
};

inline LentPuzzle puzzle;
inline LentScreen screen;
inline Belongings own;

}  // namespace engine
