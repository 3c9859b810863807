// Shows the kit's windows and prints, a line at a time, what happens to them.

#include <iostream>

#include <QApplication>

#include "core/dialog_data.h"
#include "engine/tessa32.h"
#include "kit/dialogs/message_box.h"
#include "kit/dialogs/name_entry_box.h"
#include "kit/skin/theme.h"
#include "platform/application.h"
#include "platform/unicode.h"
#include "tests/kit/sample_windows.h"

namespace tessa::test {
namespace {

// std::endl flushes every line. Without that, output to a pipe would stay in the buffer while the
// reader waits for it.
void print(const std::string& line) {
    std::cout << line << std::endl;
}

// Lets the main window close without a question and ends the event loop afterwards.
// QApplication::exit() gives the exit code 0 that run() passes on.
class ExitingShell : public Shell {
public:
    bool confirmExit(MainWindow&) override { return true; }
    void mainWindowClosed(MainWindow&) override { QApplication::exit(); }
    void askPuzzleSize() override {}
};

// It asks before it closes without an answer.
class NameBox : public fInputBox {
protected:
    // The title is set before the box is shown. An answer other than yes leaves this window open
    // with its text.
    void closeRequested() override {
        gudtMsgBox.Title = u"Question";
        if (ShowMessageBox(u"名前を残さずに閉じますか？", Ask::YesNo) == Answer::Yes) Unload();
    }
};

// The globals carry text both ways: gstrEntryName holds the greeting when the box opens and the
// entered name when it has closed.
void askForName() {
    gstrEntryName = u"おめでとうございます！ あなたはランキング No.1 です。";
    NameBox().showModal();
    print("name " + platform::toUtf8(gstrEntryName + u"/" + gstrEntryComment));
}

int run() {
    // The folder is set before the loading starts, because the skin is read from there. The empty
    // u"" in front turns the joined literal into UTF-16.
    gstrAppFolder = u"" TESSA_PROGRAM_DIR "/";
    DllInit();
    LoadTheme();
    LoadSettings();
    BuildMenuTable();
    installMessageBox();

    // The declaration order matters at the end: the tool goes first, then the window, and last the
    // shell that the window was given.
    ExitingShell shell;
    SampleWindow window(shell, print);
    // Reports the number of the menu being opened, ahead of the line for an item chosen in it.
    window.refreshItems = [] { print("menu " + std::to_string(static_cast<int>(glngMenuOpen))); };
    window.commands().add(Item::Ranking, askForName);
    window.show();
    ToolSlot<SampleTool> tool;
    tool.show(window);
    return QApplication::exec();
}

}  // namespace
}  // namespace tessa::test

int main(int argc, char** argv) {
    if (!platform::prepareDisplay()) return EXIT_FAILURE;
    const QApplication application(argc, argv);
    platform::setUpApplication();
    // The windows are locals of run(), so they are gone before the application object is
    // destroyed.
    return tessa::test::run();
}
