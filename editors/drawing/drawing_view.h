// Shows the drawing: fits the editor's window to it, and paints it there and in the thumbnail.
#pragma once

#include <string>

#include "editors/drawing/drawing.h"
#include "editors/drawing/selection.h"
#include "editors/drawing/tool_windows.h"

namespace tessa {

class DrawingView {
public:
    DrawingView(MainWindow& window, ThumbnailOwner& colours, Drawing& drawing, const Selection& selection);

    MainWindow& window() const { return window_; }
    EditorToolWindows& toolWindows() { return toolWindows_; }

    // Takes that size for the picture, with cells of `cellSize` or the largest that fit. When none does, it
    // warns and changes nothing.
    bool FitDrawingWindow(platform::Size picture, int cellSize);
    // False until the window has been fitted once. Nothing is painted or drawn before that.
    bool fits() const { return !mblnNoFit; }

    void showTitle(std::u16string title);

    void Form_Paint();
    // The thumbnail too.
    void paintAll();
    // One cell that a pen has changed.
    void paintCell(platform::Point cell);

private:
    void PaintMonoDrawing();

    MainWindow& window_;
    Drawing& drawing_;
    const Selection& selection_;
    EditorToolWindows toolWindows_;
    bool mblnNoFit = true;
};

}  // namespace tessa
