/*
 * Paints the colour picture cell by cell and the band around a range being dragged. Drawing and
 * erasing the band both work out its box from mlngSelStart and mlngDrag in the selection, so the
 * two match only while those corners stay the same.
 */
#include "editors/drawing/painting.h"

#include "core/app_state.h"
#include "editors/board_grid.h"
#include "engine/tile_sheets.h"
#include "kit/skin/image_holder.h"

namespace tessa {

using platform::DeviceContext;
using platform::kWhite;
using platform::Point;
using platform::Rect;

namespace {

Rect boxOfBand(const Selection& selection) {
    const Rect cells = Rect::spanning(selection.mlngSelStart, selection.mlngDrag);
    return Rect::spanning(cornerOfCell(cells.topLeft()), cornerOfCell({cells.right(), cells.bottom()}));
}

}  // namespace

void drawColourCell(DeviceContext& dc, Point cell, ColourIndex colour) {
    const Rect square = insideOfCells({cell.x, cell.y, 1, 1});
    if (colour == kWhiteIndex) return dc.fill(square, kWhite);
    // The colour picks the tile's column, and the cell size picks its height in the sheet.
    dc.copy(square.topLeft(), imageHolder().picBlock,
            {colourTile(colour).x, tileOffsetFor(glngCellSize), square.width, square.height});
}

void PaintColorDrawing(DeviceContext& dc, const Drawing& drawing) {
    forEachCellOf(pictureArea(), [&](Point at) { drawColourCell(dc, at, drawing.colourAt(at)); });
}

void drawBand(DeviceContext& dc, Rect box) {
    // The solid white line fills the gaps between the dots.
    dc.rectangle(box, {kWhite});
    dc.rectangle(box, {.style = platform::PenStyle::Dot});
}

void DrawRubberBand(DeviceContext& dc, const Selection& selection) {
    drawBand(dc, boxOfBand(selection));
}

void eraseRubberBand(DeviceContext& dc, const Selection& selection) {
    dc.rectangle(boxOfBand(selection), {kWhite});
    // The white outline also wipes guide lines it ran along, so they are drawn again.
    drawGuideLines(dc);
}

}  // namespace tessa
