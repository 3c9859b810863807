/*
 * Turns presses, moves and releases into changes of the drawing. The pen, the fill and the
 * eyedropper act on the press itself, while range tools open a range there, stretch it with each
 * move and finish it on release. mblnPressedInGrid tells whether such a range is open, and
 * pointerCell_ keeps the last place seen, from which a pen stroke is joined up.
 */
#include "editors/drawing/pointer_tools.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/puzzle_data.h"
#include "core/stroke.h"
#include "editors/drawing/painting.h"
#include "editors/drawing/tool_table.h"

namespace tessa {

using platform::Point;

namespace {

constexpr Qt::MouseButtons kDrawingButtons = Qt::LeftButton | Qt::MiddleButton | Qt::RightButton;

Cell inkOf(Qt::MouseButtons buttons) {
    // The left button draws only when it is alone: left and right together give a blank.
    return buttons == Qt::LeftButton ? Cell::Black : Cell::Blank;
}

Point clampedIntoPicture(Point cell) {
    // In a 10 by 10 picture {12, -1} becomes {9, 0}. Both sizes must be at least 1, as std::clamp
    // needs its bounds in order.
    return {std::clamp(cell.x, 0, glngPuzzleWidth - 1), std::clamp(cell.y, 0, glngPuzzleHeight - 1)};
}

}  // namespace

void PointerTools::Form_MouseDown(Point cell, Qt::MouseButton button) {
    // Noted even for a press that is then refused, so that the next move starts its way from here.
    pointerCell_ = cell;
    if (!takesInput() || !(kDrawingButtons & button) || !pictureArea().contains(cell)) return;
    selection_.mlngDown = cell;
    switch (glngDrawTool) {
        case DrawTool::FreePen: return pen(cell, button);
        case DrawTool::Fill: return fill(cell, button);
        case DrawTool::Eyedropper: return pickColour(cell, button);
        default: return beginRange(cell);
    }
}

// Qt reports the second press of a double click as an event of its own. Without passing it on, a
// quick second dab of the pen would be lost.
void PointerTools::Form_DblClick(Point cell, Qt::MouseButton button) {
    // Filling the same place again would only cost the undo of the first fill.
    if (glngDrawTool != DrawTool::Fill || cell != selection_.mlngDown) Form_MouseDown(cell, button);
}

void PointerTools::Form_MouseMove(Point cell, Qt::MouseButtons held) {
    const std::optional<Point> last = std::exchange(pointerCell_, cell);
    held &= kDrawingButtons;
    if (!takesInput() || !held) return;
    if (mblnPressedInGrid) return dragRange(clampedIntoPicture(cell));
    if (glngDrawTool != DrawTool::FreePen) return;

    // A fast pointer is seen cells apart, and the pen covers what it crossed as if it had been seen there.
    // Within one cell the buttons that are down may have changed.
    const std::vector<Point> way = last && last != cell ? cellsOnTheWay(*last, cell) : std::vector{cell};
    for (const Point crossed : way) {
        // Cells outside are skipped here and not clamped, or a stroke that leaves the picture
        // would smear along its edge.
        if (pictureArea().contains(crossed)) pen(crossed, held);
    }
}

bool PointerTools::Form_MouseUp(Point cell, Qt::MouseButton button) {
    if (!takesInput() || !(kDrawingButtons & button)) return false;
    // The end of a pen stroke or a fill stops here, since only a range tool sets the flag.
    if (!std::exchange(mblnPressedInGrid, false)) return false;
    selection_.mlngSelEnd = clampedIntoPicture(cell);
    // The button may come up in a cell no move was reported for, so the band catches up first.
    dragRange(selection_.mlngSelEnd);

    if (glngDrawTool != DrawTool::Select) {
        drawing_.drawShape(glngDrawTool, selection_.mlngSelStart, selection_.mlngSelEnd, inkOf(button));
    } else if (selection_.mlngSelStart != selection_.mlngSelEnd) {
        // The mode stays Dragging while the caller shows the menu. A range whose corners are the
        // same cell never gets here and is dropped like a plain click.
        return true;
    }
    ResetTool();
    return false;
}

void PointerTools::ResetTool() {
    selection_.mlngEditMode = EditMode::Idle;
    view_.showTitle(kDrawingEditorTitle);
    view_.paintAll();
}

bool PointerTools::takesInput() const {
    return !gblnMenuOpen && !glngVerifying && view_.fits();
}

void PointerTools::beginRange(Point cell) {
    mblnPressedInGrid = true;
    selection_.mlngEditMode = EditMode::Dragging;
    selection_.mlngSelStart = cell;
    selection_.mlngDrag = cell;
    view_.showTitle(titleWhileDragging(glngDrawTool));
    view_.Form_Paint();
}

void PointerTools::dragRange(Point cell) {
    if (cell == selection_.mlngDrag) return;
    // The erasing takes its box from mlngDrag, so it has to come before the new corner is stored.
    eraseRubberBand(view_.window().dc(), selection_);
    selection_.mlngDrag = cell;
    DrawRubberBand(view_.window().dc(), selection_);
}

void PointerTools::pen(Point cell, Qt::MouseButtons buttons) {
    const bool changed = gblnColorMode ? drawing_.colourPen(cell, gintButtonColor[wellOf(buttons)])
                                       : drawing_.pen(cell, inkOf(buttons));
    // Moves within one cell call the pen again and again, and only a real change costs a repaint.
    if (changed) view_.paintCell(cell);
}

void PointerTools::fill(Point cell, Qt::MouseButton button) {
    if (gblnColorMode) {
        drawing_.fillColour(cell, gintButtonColor[wellOf(button)]);
    } else {
        drawing_.fill(cell, inkOf(button));
    }
    view_.paintAll();
}

void PointerTools::pickColour(Point cell, Qt::MouseButton button) {
    gintButtonColor[wellOf(button)] = drawing_.colourAt(cell);
    // The eyedropper works once: the next press already draws with the colour just picked.
    glngDrawTool = DrawTool::FreePen;
    view_.showTitle(titleForTool(glngDrawTool));
    view_.toolWindows().repaintChoices();
}

}  // namespace tessa
