/*
 * Translates cells into pixels for the drawing editor's tests and back again. Clicks and drags go
 * through pixelOf, and shown reads the board at nearly the same spots, so both rely on the current
 * cell size. start has to come first, as the other helpers that touch the window use the editor it
 * creates.
 */
#include "tests/editors/drawing_editor_fixture.h"

#include <QCoreApplication>

#include "platform/qt_bridge.h"

namespace tessa::test {

using platform::Point;

void DrawingEditorTest::start(platform::Size picture) {
    glngPuzzleWidth = picture.width;
    glngPuzzleHeight = picture.height;
    glngAppState = AppState::DrawingEditor;
    editor = std::make_unique<Mouse>(shell);
    showWindow(*editor);
}

// Gives the middle of a cell: at cell size 20, cell {1, 0} lies at (37, 56). Nothing is clamped,
// so cells outside the picture give points outside it.
Point DrawingEditorTest::pixelOf(Point cell) {
    return {7 + cell.x * glngCellSize + glngCellSize / 2, 46 + cell.y * glngCellSize + glngCellSize / 2};
}

void DrawingEditorTest::clickCell(Point cell, Qt::MouseButton button) {
    click(*editor, pixelOf(cell), button);
}

void DrawingEditorTest::dragCells(Point from, Point to, Qt::MouseButton button) {
    drag(*editor, {pixelOf(from), pixelOf(to)}, button);
}

void DrawingEditorTest::chooseTool(DrawTool tool) {
    const int index = static_cast<int>(tool);
    // Four buttons to a row, 25 pixels apart: index 5 is clicked at (44, 60). The toolbox must be
    // open.
    click(*shownTool<fTool>(), {19 + 25 * (index % 4), 35 + 25 * (index / 4)});
}

BoardText DrawingEditorTest::shown(int columns, int rows) const {
    BoardText text(rows);
    forEachCellOf({0, 0, columns, rows}, [&](Point cell) {
        // Off the middle, where a white cell has its cross.
        const platform::Colour colour = editor->dc().pixel(pixelOf(cell) - Point{0, glngCellSize / 3});
        // Black adds up to 0 and white to 510. Blue is left out.
        text[cell.y] += platform::redOf(colour) + platform::greenOf(colour) < 400 ? '#' : '.';
    });
    return text;
}

DrawingFile DrawingEditorTest::drawingOf(const BoardText& picture, platform::Size size) {
    // The cells always fill the whole square, and the size only tells how much of it is the
    // picture.
    return {size.width, size.height, boardFrom(picture).resized(kDrawingSide, kDrawingSide)};
}

std::u16string DrawingEditorTest::writeDrawing(const std::u16string& name, const DrawingFile& file) const {
    return writeFile(name, encodeDrawing(file));
}

void DrawingEditorTest::open(const std::u16string& path) {
    answerFileDialog(path);
    pressCtrl(Qt::Key_O);
}

void DrawingEditorTest::saveAs(const std::u16string& path) {
    answerFileDialog(path);
    chooseItem(*editor, Item::DrawSaveAs);
}

bool DrawingEditorTest::drop(const std::vector<std::u16string>& paths) {
    return dropFiles(*editor, paths);
}

}  // namespace tessa::test
