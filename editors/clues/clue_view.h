// What the clue-number editor's window shows: the board, the prompt in the title bar, and the entry box that
// follows the current line.
#pragma once

#include <QLineEdit>

#include "editors/clues/clue_sheet.h"
#include "editors/clues/typing.h"
#include "kit/windows/main_window.h"

namespace tessa {

class ClueView {
public:
    ClueView(MainWindow& window, ClueSheet& sheet);

    MainWindow& window() const { return window_; }
    // Whether a board has been set up.
    bool ready() const { return mblnReady; }

    // Begins the sheet with these clues and fits the window to them. When they are too many for the screen it
    // says so, and nothing has changed.
    bool SetUpClueBoard(Clues clues);
    // For the clues in hand, in silence, and with a little more room for the entry box.
    void RefitClueBoard();

    void Form_Paint();
    // Shows the sheet as it is now, and offers the current line's clues for typing over.
    void LoadCurrentLine();

    EntryText entry() const;
    void setEntry(const EntryText& entry);
    QLineEdit& entryBox() const { return *Text1; }

private:
    bool fitBoard(Clues clues, int entryMargin);
    void ShowCurrentLine();

    MainWindow& window_;
    ClueSheet& sheet_;
    QLineEdit* Text1;
    bool mblnReady = false;
};

}  // namespace tessa
