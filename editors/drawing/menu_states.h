// Which of the drawing editor's commands may run.
#pragma once

#include "core/menu_table.h"
#include "editors/drawing/drawing.h"

namespace tessa {

// What the rules need beside the drawing and the shared data.
struct EditorState {
    bool idle = true;  // no range is being marked
    bool fits = true;
    bool pblnMacMode = false;  // the window is rolled up
};

// Sets the flags and the changing captions of one menu's items.
void setDrawingMenuStates(Menu menu, const Drawing& drawing, EditorState state);

}  // namespace tessa
