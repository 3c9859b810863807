// The drawing editor's files: opening and saving drawings, importing pictures, and taking what is dropped.
#pragma once

#include <string>
#include <string_view>

#include "editors/drawing/edit_commands.h"
#include "platform/clock.h"

namespace tessa {

// gstrPuzzlePath names a drawing file only while the drawing in hand is that file's, so that an overwrite
// save cannot hit another.
class DrawingFiles {
public:
    DrawingFiles(Drawing& drawing, DrawingView& view, EditCommands& edits);

    void mnuLoad_Click();
    void mnuUpsave_Click();
    void mnuSave_Click();
    void mnuOpenBMP_Click();
    void mnuBMP_Click();

    // Offers to save a modified drawing. False keeps the editor open.
    bool ConfirmCloseDrawing();

    bool acceptsDropOf(std::u16string_view path) const;
    // The file is opened a moment later, so that no question is asked while the other program waits.
    void Form_OLEDragDrop(std::u16string path);
    void forgetDrop() { Timer2.stop(); }

private:
    void Timer2_Timer();
    bool mayDiscard(std::u16string_view question) const;

    // False for a file that is neither a drawing nor a picture.
    bool OpenPathByKind(const std::u16string& path);
    void OpenDrawing(const std::u16string& path);
    // Without a path, the clipboard's picture.
    void ImportPicture(const std::u16string& path);
    void SaveDrawing();

    Drawing& drawing_;
    DrawingView& view_;
    EditCommands& edits_;
    std::u16string mstrDroppedPath;
    platform::Timer Timer2;
};

}  // namespace tessa
