// What the mouse buttons do to the drawing with the chosen tool. Points count cells and may lie outside it.
#pragma once

#include <optional>

#include "editors/drawing/drawing_view.h"

namespace tessa {

class PointerTools {
public:
    PointerTools(Drawing& drawing, Selection& selection, DrawingView& view)
        : drawing_(drawing), selection_(selection), view_(view) {}

    void Form_MouseDown(platform::Point cell, Qt::MouseButton button);
    // The second press of a double click.
    void Form_DblClick(platform::Point cell, Qt::MouseButton button);
    void Form_MouseMove(platform::Point cell, Qt::MouseButtons held);
    // True when a range has been selected. Its band stays until ResetTool.
    bool Form_MouseUp(platform::Point cell, Qt::MouseButton button);

    // Ends the marking of a range. Its corners are kept.
    void ResetTool();

private:
    bool takesInput() const;
    void beginRange(platform::Point cell);
    void dragRange(platform::Point cell);
    void pen(platform::Point cell, Qt::MouseButtons buttons);
    void fill(platform::Point cell, Qt::MouseButton button);
    void pickColour(platform::Point cell, Qt::MouseButton button);

    Drawing& drawing_;
    Selection& selection_;
    DrawingView& view_;
    bool mblnPressedInGrid = false;               // with a range tool, and not yet released
    std::optional<platform::Point> pointerCell_;  // where the last press or move was seen
};

}  // namespace tessa
