/*
 * Supports the modes that work by single clicks: one function stores the mode and its prompt,
 * another draws its mark over the picture. Modes that still wait for a cell outline a place that
 * follows mlngDrag, if they draw at all, while the chosen modes invert cells placed by mlngDown or
 * the selection's corners. The two helpers at the end keep apart from this and serve the thumbnail
 * and the colour picture.
 */
#include "editors/drawing/older_modes.h"

#include "core/app_state.h"
#include "core/puzzle_data.h"
#include "editors/board_grid.h"
#include "editors/drawing/painting.h"
#include "engine/tile_sheets.h"
#include "kit/skin/image_holder.h"

namespace tessa {

using platform::Point;
using platform::Rect;

void enterOlderMode(Selection& selection, EditMode mode) {
    selection.mlngEditMode = mode;
    switch (mode) {
        case EditMode::CutStart: gstrDrawTitle = u"切り取り始点を指定"; break;
        case EditMode::CopyStart: gstrDrawTitle = u"コピー始点を指定"; break;
        case EditMode::PasteStart: gstrDrawTitle = u"貼り付け始点を指定"; break;
        case EditMode::DeleteRow: gstrDrawTitle = u"削除する行を指定"; break;
        case EditMode::DeleteColumn: gstrDrawTitle = u"削除する列を指定"; break;
        default: break;
    }
}

void drawOlderMode(platform::DeviceContext& dc, const Selection& selection, platform::Size clip) {
    const Point drag = selection.mlngDrag;
    const Point down = selection.mlngDown;
    const Rect row = insideOfCells({0, down.y, glngPuzzleWidth, 1});
    const Rect column = insideOfCells({down.x, 0, 1, glngPuzzleHeight});
    const int size = glngCellSize;

    using enum EditMode;
    switch (selection.mlngEditMode) {
        // With mlngDrag at {2, 3} and a clip of 4 by 5 cells, the outline runs from the corner of
        // cell {2, 3} to the corner of cell {6, 8}.
        case PasteStart:
            return drawBand(
                dc, Rect::spanning(cornerOfCell(drag), cornerOfCell(drag + Point{clip.width, clip.height})));

        // These two date from a window whose grid began at its very corner.
        case InsertRow:
        case DeleteRow: return drawBand(dc, {0, drag.y * size, glngPuzzleWidth * size + 1, size + 1});
        case InsertColumn:
        case DeleteColumn: return drawBand(dc, {drag.x * size, 0, size + 1, glngPuzzleHeight * size + 1});

        case CutChosen:
        case CopyChosen: return dc.invert(insideOfCells(selection.NormalizeSelection()));
        case PasteChosen: return dc.invert(insideOfCells({down.x, down.y, clip.width, clip.height}));
        case InsertRowChosen: return dc.invert(row);
        case InsertColumnChosen: return dc.invert(column);
        // Lowering x by one and raising the width by one moves the left edge out by a pixel and
        // leaves the right edge in place.
        case DeleteRowChosen: return dc.invert({row.x - 1, row.y, row.width + 1, row.height});
        case DeleteColumnChosen: return dc.invert({column.x, column.y - 1, column.width, column.height + 1});
        default: return;
    }
}

void copyTileToThumbnail(platform::DeviceContext& thumbnail, Point at, Cell cell) {
    // Any cell that is not black gets the cross, a blank one included.
    thumbnail.copy({kThumbnailLeft + at.x * glngMiniCell, kThumbnailTop + at.y * glngMiniCell},
                   imageHolder().picMasu,
                   {cell == Cell::Black ? kBlackGroup : kCrossGroup, 0, glngMiniCell, glngMiniCell});
}

bool usesColours(const Drawing& drawing) {
    bool found = false;
    // Once a colour is found, the short circuit spares the remaining lookups, though the walk
    // itself goes on to the last cell.
    forEachCellOf(pictureArea(), [&](Point at) { found = found || drawing.colourAt(at) > kBlackIndex; });
    return found;
}

}  // namespace tessa
