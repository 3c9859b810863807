// The drawing editor on the screen, with an author's hands and eyes. Points count cells.
#pragma once

#include <memory>

#include "core/app_state.h"
#include "core/drawing_file.h"
#include "core/puzzle_data.h"
#include "editors/drawing_editor.h"
#include "tests/support/board_text.h"
#include "tests/support/modal.h"
#include "tests/support/windows.h"

namespace tessa::test {

class DrawingEditorTest : public WindowTest {
protected:
    void start(platform::Size picture = {10, 10});

    static platform::Point pixelOf(platform::Point cell);
    void clickCell(platform::Point cell, Qt::MouseButton button = Qt::LeftButton);
    void dragCells(platform::Point from, platform::Point to, Qt::MouseButton button = Qt::LeftButton);
    void chooseTool(DrawTool tool);
    void pressCtrl(Qt::Key key) { pressKey(*editor, key, Qt::ControlModifier); }

    // The tool window that is on the screen, or null.
    template <typename Tool>
    Tool* shownTool() const {
        for (Tool* tool : editor->findChildren<Tool*>()) {
            if (tool->isVisible()) return tool;
        }
        return nullptr;
    }

    // The top left of the picture as the window shows it: '#' for a dark cell, '.' for a light one.
    BoardText shown(int columns, int rows) const;

    // The picture lies in the top left of the drawing.
    static DrawingFile drawingOf(const BoardText& picture, platform::Size size = {10, 10});
    std::u16string writeDrawing(const std::u16string& name, const DrawingFile& file) const;
    // By Ctrl+O, and by the menu.
    void open(const std::u16string& path);
    void saveAs(const std::u16string& path);
    // Answers whether the window took it.
    bool drop(const std::vector<std::u16string>& paths);

    std::unique_ptr<Mouse> editor;
};

}  // namespace tessa::test
