/*
 * Fits the editor's window to the picture and paints the picture there and in the thumbnail.
 * FitDrawingWindow stores the size and cell size in the shared variables and lends the drawing to
 * the engine; until it has succeeded once, Form_Paint only clears the window. After that,
 * Form_Paint chooses a painter by verification and colour mode, paintAll adds the thumbnail, and
 * paintCell updates both for a single cell.
 */
#include "editors/drawing/drawing_view.h"

#include <utility>

#include "core/messages.h"
#include "core/puzzle_data.h"
#include "core/questions.h"
#include "editors/board_grid.h"
#include "editors/drawing/editor_title.h"
#include "editors/drawing/layout.h"
#include "editors/drawing/older_modes.h"
#include "editors/drawing/painting.h"
#include "engine/tessa32.h"
#include "kit/windows/window_helpers.h"

namespace tessa {

DrawingView::DrawingView(MainWindow& window, ThumbnailOwner& colours, Drawing& drawing,
                         const Selection& selection)
    : window_(window), drawing_(drawing), selection_(selection), toolWindows_(window, colours) {}

bool DrawingView::FitDrawingWindow(platform::Size picture, int cellSize) {
    const std::optional<int> fitting = fittingCellSize(picture, cellSize);
    if (!fitting) {
        ShowWarningBox(kScreenTooSmallWarning);
        return false;
    }

    mblnNoFit = false;
    glngPuzzleWidth = picture.width;
    glngPuzzleHeight = picture.height;
    glngCellSize = *fitting;
    SetBitmap(glngCellSize);
    // The size and cell size have just changed, so the engine needs the drawing lent anew.
    drawing_.lendToEngine();

    const platform::Size size = drawingWindowSize(picture, glngCellSize);
    PlaceInWorkArea(window_, readPlace(setting::kMousePlace, centreOfWorkArea(size)), size);
    // Stores where the window really ended up, which need not be the place that was read.
    writePlace(setting::kMousePlace, platform::fromQt(window_.pos()));
    return true;
}

void DrawingView::showTitle(std::u16string title) {
    showDrawTitle(window_, std::move(title));
}

void DrawingView::Form_Paint() {
    platform::DeviceContext& dc = window_.dc();
    dc.clear();
    if (mblnNoFit) return;

    // Unlike PaintMonoDrawing, this branch does not lend the drawing to the engine.
    if (glngVerifying) {
        NormalReDraw();
    } else if (gblnColorMode) {
        PaintColorDrawing(dc, drawing_);
    } else {
        PaintMonoDrawing();
    }
    // The marks go on last, because the cells painted above would cover them.
    drawGuideLines(dc);
    if (selection_.dragging()) DrawRubberBand(dc, selection_);
    drawOlderMode(dc, selection_, drawing_.clipSize());
}

void DrawingView::paintAll() {
    Form_Paint();
    if (toolWindows_.thumbnail) toolWindows_.thumbnail->Form_Paint();
}

void DrawingView::paintCell(platform::Point cell) {
    // Null while no thumbnail is open.
    Mini* thumbnail = toolWindows_.thumbnail.get();
    if (gblnColorMode) {
        drawColourCell(window_.dc(), cell, drawing_.colourAt(cell));
        if (thumbnail) thumbnail->paintColourCell(cell.x, cell.y, drawing_.colourAt(cell));
    } else {
        PutBlock2(cell.x, cell.y, code(drawing_.cellAt(cell)));
        if (thumbnail) thumbnail->paintCell(cell.x, cell.y, drawing_.cellAt(cell));
    }
}

void DrawingView::PaintMonoDrawing() {
    // Lent on every repaint, since the engine may have worked on other arrays in between, and
    // MouseReDraw would then not show this drawing.
    drawing_.lendToEngine();
    MouseReDraw();
}

}  // namespace tessa
