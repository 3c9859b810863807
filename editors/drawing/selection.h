// The range that the pointer is marking in the drawing, or has marked last. Points count cells.
#pragma once

#include "platform/geometry.h"

namespace tessa {

enum class EditMode {
    Idle = 0,
    Dragging = 4,  // until the shape is drawn or the selection's menu has closed

    // The older modes, which no command enters: waiting for a cell, and showing what was chosen.
    CutStart = 1,
    CopyStart = 2,
    PasteStart = 3,
    InsertRow = 11,
    InsertColumn = 12,
    DeleteRow = 13,
    DeleteColumn = 14,
    CutChosen = 101,
    CopyChosen,
    PasteChosen,
    InsertRowChosen,
    InsertColumnChosen,
    DeleteRowChosen,
    DeleteColumnChosen,
};

struct Selection {
    EditMode mlngEditMode = EditMode::Idle;
    platform::Point mlngDown;  // where a button last went down
    platform::Point mlngSelStart;
    platform::Point mlngSelEnd;
    platform::Point mlngDrag;  // the band's moving corner

    bool dragging() const { return mlngEditMode == EditMode::Dragging; }
    platform::Rect NormalizeSelection() const { return platform::Rect::spanning(mlngSelStart, mlngSelEnd); }
};

}  // namespace tessa
