// The drawing editor's three tool windows, and when each of them is on the screen.
#pragma once

#include "editors/drawing/palette_window.h"
#include "editors/drawing/toolbox.h"
#include "play/tools/thumbnail.h"

namespace tessa {

class EditorToolWindows {
public:
    EditorToolWindows(MainWindow& owner, ThumbnailOwner& colours) : owner_(owner), colours_(colours) {}

    // Shows those that the settings and the mode ask for, or hides all while the editor is out of sight or
    // verifies.
    void arrange();
    void closeAll();
    void resetPlaces();

    // The two menu commands, which also store the wish.
    void toggleThumbnail();
    void toggleToolbox();

    // For a picture of another size.
    void reopenThumbnail();
    // After the tool, the mode or a button's colour has changed.
    void repaintChoices();

    ToolSlot<Mini> thumbnail;
    ToolSlot<fTool> toolbox;
    ToolSlot<pal> palette;

private:
    MainWindow& owner_;
    ThumbnailOwner& colours_;
};

}  // namespace tessa
