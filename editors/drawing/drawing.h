// The drawing editor's document: its two pictures, its clip and its one level of undo. It needs no window.
// Points and rectangles count cells, and the size of the picture is that of the puzzle in hand.
#pragma once

#include <optional>

#include "core/drawing_format.h"
#include "core/editor_data.h"
#include "core/grid.h"
#include "platform/geometry.h"

namespace tessa {

// The part of the grids that is in view. What lies beyond it is kept.
platform::Rect pictureArea();

// Row by row.
template <typename Visit>
void forEachCellOf(platform::Rect area, Visit visit) {
    for (int row = area.y; row < area.bottom(); ++row) {
        for (int col = area.x; col < area.right(); ++col) visit(platform::Point{col, row});
    }
}

class Drawing {
public:
    const Grid<Cell>& cells() const { return DrawingGrid; }
    const Grid<ColourIndex>& colours() const { return DrawingColorGrid; }
    Cell cellAt(platform::Point at) const { return DrawingGrid.at(at.x, at.y); }
    ColourIndex colourAt(platform::Point at) const { return DrawingColorGrid.at(at.x, at.y); }
    AuthorKind authorKind() const { return mintAuthorKind; }

    bool modified() const { return mblnModified; }
    void setModified(bool modified) { mblnModified = modified; }

    // Again after every change of the size or the cell size, and after the engine has worked on other arrays.
    void lendToEngine();
    static void takeBackFromEngine();

    // Both leave it unmodified, with nothing to undo.
    void clear();
    void take(const DrawingFile& file);

    // The pens answer whether the cell changed. Undo never jumps back over them.
    bool pen(platform::Point at, Cell ink);
    bool colourPen(platform::Point at, ColourIndex colour);

    // The tools that can be undone.
    void drawShape(DrawTool tool, platform::Point from, platform::Point to, Cell ink);
    void fill(platform::Point seed, Cell ink);
    void fillColour(platform::Point seed, ColourIndex colour);

    bool canUndo() const { return undoArmed_; }
    // The tool before which the snapshot was taken; the free pen stands for none in particular.
    std::optional<DrawTool> snapshotTool() const { return snapshotTool_; }
    // Also takes back whatever followed that tool and took no snapshot of its own.
    void undo();

    bool mblnClipPresent() const { return mintClip.width() > 0; }
    platform::Size clipSize() const { return {mintClip.width(), mintClip.height()}; }
    void copy(platform::Rect range);
    void cut(platform::Rect range);
    // Both whiten what the clip does not reach of the range.
    void paste(platform::Rect range);
    void mergePaste(platform::Rect range);

    // The drawing has to be lent.
    void invert();
    // The engine has written an imported picture into the drawing.
    void finishImport();
    // An exported puzzle brings its crosses along, which a new puzzle must not count as decided.
    void whitenCrosses();

    // Colours the drawn cells black if the colour picture is still empty.
    void seedColours();
    // Gives the drawn cells that colour. The reset also whitens all others.
    void overlay(ColourIndex colour);
    void resetColours(ColourIndex colour);

private:
    void TakeUndoSnapshot(DrawTool tool);
    bool put(platform::Point at, Cell cell);
    bool putColour(platform::Point at, ColourIndex colour);

    PinnedGrid<Cell> DrawingGrid{kDrawingSide, kDrawingSide};
    Grid<ColourIndex> DrawingColorGrid{kDrawingSide, kDrawingSide};
    AuthorKind mintAuthorKind = AuthorKind::Creator;
    bool mblnModified = false;

    Grid<Cell> mintUndoGrid;
    Grid<ColourIndex> mintUndoColorGrid;
    std::optional<DrawTool> snapshotTool_;
    bool undoArmed_ = false;

    Grid<Cell> mintClip;

    Flag SilentFlag = 0;
    Flag ChangedFlag = 0;
    Flag ContradictionFlag = 0;
};

}  // namespace tessa
