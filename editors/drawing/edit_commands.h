// The drawing editor's commands that change the drawing, its texts or the way it is shown.
#pragma once

#include "editors/drawing/drawing_view.h"

namespace tessa {

// Whether a command may run is decided by its menu item.
class EditCommands {
public:
    EditCommands(Drawing& drawing, const Selection& selection, DrawingView& view)
        : drawing_(drawing), selection_(selection), view_(view) {}

    // In colour mode it resets the colours.
    void mnuNew_Click();
    void mnuResize_Click();
    void mnuBig_Click();
    void mnuLittle_Click();
    void mnuCom_Click();
    void mnuInf_Click();

    void mnuPMode_Click(bool colourMode);
    void mnuSync_Click();

    void mnuRev_Click();
    void mnuToolUndo();
    void PopCut();
    void PopCopy();
    void PopPaste();
    void PopPasteAdd();

private:
    void resetColours();

    Drawing& drawing_;
    const Selection& selection_;
    DrawingView& view_;
};

}  // namespace tessa
