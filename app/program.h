// The program around its main windows: start-up, which main window follows which, and the exit.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <QPointer>

#include "kit/windows/main_window.h"
#include "kit/windows/shell.h"

namespace tessa {

class Program : public Shell {
public:
    // `ended` is called when the last window has closed after a confirmed exit.
    explicit Program(std::function<void()> ended);
    ~Program() override;

    // Starts up and shows the play screen. False when the command line was refused.
    bool Main(std::u16string appFolder, std::u16string_view commandLine);

    // For a second instance, which ends at once.
    void comeToFront();

    bool confirmExit(MainWindow& owner) override;
    void mainWindowClosed(MainWindow& window) override;
    void askPuzzleSize() override;

private:
    void loadPlayScreen(const std::u16string& startFile);
    MainWindow* makeMainWindow();

    std::function<void()> ended_;
    QPointer<MainWindow> mainWindow_;
};

}  // namespace tessa
