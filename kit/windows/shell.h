// What a main window needs of the program around it, which alone knows them all.
#pragma once

namespace tessa {

class MainWindow;

class Shell {
public:
    virtual ~Shell() = default;

    // Asks whether to exit. When the user confirms, it closes the tool windows, hides `owner`, shows the end
    // window for its time and answers true; the owner then goes on closing.
    virtual bool confirmExit(MainWindow& owner) = 0;

    // `window` has closed. What follows depends on glngAppState and gblnExiting.
    virtual void mainWindowClosed(MainWindow& window) = 0;

    // Shows the size dialog, which answers through the shared data.
    virtual void askPuzzleSize() = 0;
};

}  // namespace tessa
