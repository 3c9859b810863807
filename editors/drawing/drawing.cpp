/*
 * Holds the drawing being edited: a grid of cells, a grid of colour indices, a clipboard and one
 * step of undo. Shapes and fills are painted on a small off-screen sheet and then read back pixel
 * by pixel into the grids. Changes made through put and putColour mark the drawing as modified by
 * themselves; code that writes the grids directly decides about the mark itself. Inverting is left
 * to the engine, which must have been lent the cells first.
 */
#include "editors/drawing/drawing.h"

#include <utility>

#include "core/app_state.h"
#include "core/puzzle_data.h"
#include "engine/tessa32.h"
#include "platform/device_context.h"

namespace tessa {

using platform::DeviceContext;
using platform::kBlack;
using platform::kWhite;
using platform::Point;
using platform::Rect;

namespace {

// Shapes and fills are made at one pixel a cell, so that the platform's drawing decides what they cover.
DeviceContext blankSheet() {
    return {glngPuzzleWidth, glngPuzzleHeight};
}

DeviceContext sheetWithShape(DrawTool tool, Point from, Point to) {
    DeviceContext picTmp = blankSheet();
    const Rect box = Rect::spanning(from, to);
    switch (tool) {
        case DrawTool::Box: picTmp.rectangle(box); break;
        case DrawTool::FilledBox: picTmp.fill(box, kBlack); break;
        case DrawTool::Ellipse: picTmp.ellipse(box); break;
        // There and back, because a line leaves out its last pixel.
        case DrawTool::Line: picTmp.polyline({from, to, from}); break;
        default: break;
    }
    // Makes sure that a click without a drag marks its one cell, whatever the shape would cover.
    if (from == to) picTmp.setPixel(from, kBlack);
    return picTmp;
}

}  // namespace

Rect pictureArea() {
    return {0, 0, glngPuzzleWidth, glngPuzzleHeight};
}

// The engine receives the addresses of the cells and the flags, not copies. They must stay in
// place until takeBackFromEngine replaces them with null.
void Drawing::lendToEngine() {
    InitTable(glngPuzzleWidth, glngPuzzleHeight, glngRowClueSlots, glngColClueSlots, glngCellSize,
              DrawingGrid.data(), kSet, DrawingGrid.data());
    SetPointer(&SilentFlag, &ChangedFlag, &ContradictionFlag);
}

void Drawing::takeBackFromEngine() {
    InitTable(0, 0, 0, 0, 0, nullptr, 0, nullptr);
    SetPointer(nullptr, nullptr, nullptr);
}

void Drawing::clear() {
    DrawingGrid.fill(Cell::Blank);
    DrawingColorGrid.fill(kWhiteIndex);
    mintAuthorKind = AuthorKind::Creator;
    undoArmed_ = false;
    mblnModified = false;
}

void Drawing::take(const DrawingFile& file) {
    DrawingGrid.assign(file.drawing);
    DrawingColorGrid = file.colours;
    mintAuthorKind = file.authorKind;
    // FreePen stores a copy without arming undo, so a file just loaded has nothing to undo.
    TakeUndoSnapshot(DrawTool::FreePen);
    mblnModified = false;
}

bool Drawing::pen(Point at, Cell ink) {
    if (!put(at, ink)) return false;
    // The snapshot is older than this stroke, and undoing to it would wipe out the pen's work as
    // well. A pen that changes nothing leaves undo armed.
    undoArmed_ = false;
    return true;
}

bool Drawing::colourPen(Point at, ColourIndex colour) {
    if (!putColour(at, colour)) return false;
    undoArmed_ = false;
    return true;
}

void Drawing::drawShape(DrawTool tool, Point from, Point to, Cell ink) {
    TakeUndoSnapshot(tool);
    const DeviceContext picTmp = sheetWithShape(tool, from, to);
    forEachCellOf(Rect::spanning(from, to), [&](Point at) {
        // Only black pixels are copied, so the cells inside an outline keep their contents.
        if (picTmp.pixel(at) == kBlack) put(at, ink);
    });
}

void Drawing::fill(Point seed, Cell ink) {
    TakeUndoSnapshot(DrawTool::Fill);
    DeviceContext picTmp = blankSheet();
    forEachCellOf(pictureArea(), [&](Point at) {
        if (cellAt(at) != Cell::Blank) picTmp.setPixel(at, kBlack);
    });

    const bool black = ink == Cell::Black;
    // Black ink floods the white area around the seed, and any other ink floods the black one. On
    // the sheet, every cell that isn't blank counts as black.
    picTmp.floodFill(seed, black ? kWhite : kBlack, black ? kBlack : kWhite);
    forEachCellOf(pictureArea(),
                  [&](Point at) { put(at, picTmp.pixel(at) == kBlack ? Cell::Black : Cell::Blank); });
    mblnModified = true;
}

void Drawing::fillColour(Point seed, ColourIndex colour) {
    TakeUndoSnapshot(DrawTool::Fill);
    DeviceContext picTmp = blankSheet();
    forEachCellOf(pictureArea(), [&](Point at) { picTmp.setPixel(at, EditorPaletteColor(colourAt(at))); });

    // The colour to be replaced is the seed's own, so the fill spreads over the area that shares
    // it. The pixels are then turned back into palette indices.
    picTmp.floodFill(seed, picTmp.pixel(seed), EditorPaletteColor(colour));
    forEachCellOf(pictureArea(), [&](Point at) { putColour(at, NearestPaletteIndex(picTmp.pixel(at))); });
    mblnModified = true;
}

void Drawing::undo() {
    if (!undoArmed_) return;
    DrawingGrid.assign(mintUndoGrid);
    DrawingColorGrid = mintUndoColorGrid;
    // Taking a FreePen snapshot disarms undo, so a second call does nothing until a shape or fill
    // arms it again.
    TakeUndoSnapshot(DrawTool::FreePen);
    mblnModified = true;
}

void Drawing::copy(Rect range) {
    mintClip = Grid<Cell>(range.width, range.height);
    forEachCellOf(range, [&](Point at) { mintClip.at(at.x - range.x, at.y - range.y) = cellAt(at); });
}

void Drawing::cut(Rect range) {
    copy(range);
    forEachCellOf(range, [&](Point at) { put(at, Cell::Blank); });
    mblnModified = true;
}

void Drawing::paste(Rect range) {
    const Grid<Cell> clip = mintClip.resized(range.width, range.height);
    // Blank cells of the clipboard are written too and erase what was there; mergePaste leaves
    // such cells alone.
    forEachCellOf(range, [&](Point at) { put(at, clip.at(at.x - range.x, at.y - range.y)); });
    mblnModified = true;
}

void Drawing::mergePaste(Rect range) {
    forEachCellOf(range, [&](Point at) {
        // The position within the range is also the position in the clipboard, which is not
        // resized here. With a clipboard 3 wide and a range 5 wide, columns 3 and 4 are blanked.
        const auto [col, row] = at - range.topLeft();
        if (!mintClip.contains(col, row)) {
            put(at, Cell::Blank);
        } else if (mintClip.at(col, row) != Cell::Blank) {
            put(at, Cell::Black);
        }
    });
    mblnModified = true;
}

void Drawing::invert() {
    cRev();
    // The engine changes the cells without going through put, so the mark is set here.
    mblnModified = true;
}

void Drawing::finishImport() {
    // The imported cells are already in the grid by now; the colours of the previous drawing no
    // longer belong to them.
    DrawingColorGrid.fill(kWhiteIndex);
    mblnModified = true;
}

void Drawing::whitenCrosses() {
    forEachCellOf(pictureArea(), [&](Point at) {
        // Writes to the grid directly, so this conversion does not mark the drawing as modified.
        if (cellAt(at) == Cell::White) DrawingGrid.at(at.x, at.y) = Cell::Blank;
    });
}

void Drawing::seedColours() {
    bool empty = true;
    forEachCellOf(pictureArea(), [&](Point at) { empty = empty && colourAt(at) == kWhiteIndex; });
    // One coloured cell is enough to keep all the colours as they are.
    if (!empty) return;
    forEachCellOf(pictureArea(), [&](Point at) {
        if (cellAt(at) != Cell::Blank) DrawingColorGrid.at(at.x, at.y) = kBlackIndex;
    });
}

void Drawing::overlay(ColourIndex colour) {
    forEachCellOf(pictureArea(), [&](Point at) {
        // Blank cells keep their colour here, whereas resetColours turns them white.
        if (cellAt(at) != Cell::Blank) putColour(at, colour);
    });
}

void Drawing::resetColours(ColourIndex colour) {
    forEachCellOf(pictureArea(),
                  [&](Point at) { putColour(at, cellAt(at) != Cell::Blank ? colour : kWhiteIndex); });
}

// Has to run before the grids are changed. Both are saved together, so undo restores cells and
// colours to the same moment.
void Drawing::TakeUndoSnapshot(DrawTool tool) {
    mintUndoGrid = cells();
    mintUndoColorGrid = DrawingColorGrid;
    snapshotTool_ = tool;
    undoArmed_ = tool != DrawTool::FreePen;
}

bool Drawing::put(Point at, Cell cell) {
    // exchange writes the new cell and returns the old one; when they are equal, nothing has
    // changed and the modified mark is left alone.
    if (std::exchange(DrawingGrid.at(at.x, at.y), cell) == cell) return false;
    mblnModified = true;
    return true;
}

bool Drawing::putColour(Point at, ColourIndex colour) {
    if (std::exchange(DrawingColorGrid.at(at.x, at.y), colour) == colour) return false;
    mblnModified = true;
    return true;
}

}  // namespace tessa
