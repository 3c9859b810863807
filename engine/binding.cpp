// The start and the end of the library, and the setters through which the program lends what it works on.

#include "engine/state.h"
#include "engine/tessa32.h"
#include "engine/tiles.h"
#include "platform/clock.h"

using namespace engine;

namespace {

// The two spare tiles are 20 wide but start at 19 and 38, so they share column 38. SelObj fills
// the second one last, and the column takes that colour.
constexpr platform::Size kTileStripSize = {80, 20};
constexpr platform::Rect kFirstSpareTile = {19, 0, 20, 20};
constexpr platform::Rect kSecondSpareTile = {38, 0, 20, 20};

// A cell that is larger than every sheet keeps the pitch it finds.
int numberPitchFor(int cellSize) {
    // The first bound that holds decides: 13 gives 11, and 14 gives 15. From 21 up the result
    // depends on what numberPitch already holds.
    if (cellSize <= 11) return 9;
    if (cellSize <= 13) return 11;
    if (cellSize <= 17) return 15;
    if (cellSize <= 20) return 19;
    return screen.numberPitch;
}

}  // namespace

// SelObj paints on the strip made here, so this has to run before it. A second call makes a new
// strip, and the colours SelObj put on the old one are lost, as is the dotted pen.
void DllInit() {
    own.TileStrip = platform::DeviceContext(kTileStripSize.width, kTileStripSize.height);
    own.TileStrip.fill({0, 0, kLargestTile, kLargestTile}, kHighlightGreen);
    own.dottedPen.reset();

    int grey = 0;
    for (platform::Colour& colour : own.customColours) {
        colour = platform::rgb(grey, grey, grey);
        grey += 16;
    }
}

void DllRelease() {
    own.dottedPen.reset();
    own.TileStrip = {};
}

// DllInit leaves no pen, and the thin grid lines are left out until this has been called.
void SetDotPen(platform::Colour colour) {
    own.dottedPen = {colour, platform::PenStyle::Dot};
}

void Set_gMove(Flag crossBeam) {
    screen.crossBeam = crossBeam != 0;
}

void SetOffset(int32_t x, int32_t y) {
    screen.origin = {x, y};
}

void Set_hDC(Context board) {
    screen.board = board;
}

void Set_hDC_Masu(Context cellTileSheet, int32_t style) {
    screen.cellTiles = cellTileSheet;
    screen.styleRow = style * kLargestTile;
}

void Set_hDCVB(Context numberTileSheet) {
    screen.numberTiles = numberTileSheet;
}

void Set_hDC190(Context clueDigitSheet) {
    screen.clueDigits = clueDigitSheet;
}

void SetYousoPutValue(Context rowWindow, Context columnWindow, int32_t columnWindowX) {
    screen.rowWindow = rowWindow;
    screen.columnWindow = columnWindow;
    screen.columnWindowX = columnWindowX;
}

// SelObj and InitTable store the cell size alone, so a new size needs this call to choose the
// number pitch and the tile offset for it.
void SetBitmap(int32_t cellSize) {
    screen.numberPitch = numberPitchFor(cellSize);
    screen.sizeColumn = tileOffsetFor(cellSize);
    screen.cellSize = cellSize;
}

void SelObj(platform::Colour first, platform::Colour second, int32_t cellSize) {
    screen.cellSize = cellSize;
    own.TileStrip.fill(kFirstSpareTile, first);
    own.TileStrip.fill(kSecondSpareTile, second);
}

// The arrays stay the caller's and must outlive their use here. The clue and mark arrays are
// indexed with these sizes too, so a new size calls for arrays laid out to match.
void InitTable(int32_t width, int32_t height, int32_t rowSlots, int32_t columnSlots, int32_t cellSize,
               Cell* board, Flag clueAreas, Cell* snapshot) {
    puzzle.width = width;
    puzzle.height = height;
    puzzle.rowSlots = rowSlots;
    puzzle.columnSlots = columnSlots;
    puzzle.board = board;
    puzzle.clueAreas = clueAreas != 0;
    puzzle.snapshot = snapshot;
    screen.cellSize = cellSize;
}

void Set_YT_Pointer(const Clue* rowClues, const Clue* columnClues, DoneFlag* rowDone, DoneFlag* columnDone) {
    puzzle.rowClues = rowClues;
    puzzle.columnClues = columnClues;
    puzzle.rowDone = rowDone;
    puzzle.columnDone = columnDone;
}

void SetCHECHE(const Mark* rowMarks, const Mark* columnMarks) {
    puzzle.rowMarks = rowMarks;
    puzzle.columnMarks = columnMarks;
}

void SetPointer(Flag* silent, Flag* changed, Flag* contradiction) {
    puzzle.silent = silent;
    puzzle.changed = changed;
    puzzle.contradiction = contradiction;
}

// The address stays the same when DllInit or DllRelease replaces the context behind it.
Context Get_hDC2() {
    return &own.TileStrip;
}

int32_t TestDll(int32_t value) {
    return value != 0 ? value : static_cast<int32_t>(platform::ticks());
}

int32_t Test2Dll() {
    return 23;
}
