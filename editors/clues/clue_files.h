// The clue-number editor's puzzle as a document: a new one, another size, and opening, dropping and saving
// files.
#pragma once

#include <string>

#include "editors/clues/clue_view.h"
#include "platform/clock.h"

namespace tessa {

class ClueFiles {
public:
    ClueFiles(ClueSheet& sheet, ClueView& view);

    void mnuNew_Click();
    void mnuLoad_Click();
    void mnuSave_Click();
    void mnuYouso_Click();

    // False when the user wants to stay with the puzzle, or it could not be saved.
    bool AskSaveClues();

    bool acceptsDropOf(const std::u16string& path) const;
    // The file is read a moment later.
    void fileDropped(const std::u16string& path);
    void forgetDrop() { Timer2.stop(); }

private:
    void Timer2_Timer();
    // A failure is reported and leaves the editor as it was.
    bool ReadClueFile(const std::u16string& path);

    ClueSheet& sheet_;
    ClueView& view_;
    std::u16string mstrPath;
    Grid<ColourIndex> mintPicture;  // of the opened file
    std::u16string droppedPath_;
    platform::Timer Timer2;
};

}  // namespace tessa
