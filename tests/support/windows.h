// For tests of windows: a shell, controls by name, and a user's pointer and keys.
//
// Input enters where the system's does, so Qt finds the control under the pointer, keeps the button state,
// and honours open menus and modal dialogs. The window has to be shown. Events have run when a helper
// returns.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <QWidget>

#include "core/menu_table.h"
#include "kit/windows/shell.h"
#include "platform/canvas.h"
#include "tests/support/program_test.h"

namespace tessa::test {

class FakeShell : public Shell {
public:
    bool confirmExit(MainWindow& owner) override;
    void mainWindowClosed(MainWindow& window) override { closed.push_back(&window); }
    void askPuzzleSize() override;

    bool exitConfirmed = true;
    std::function<void()> sizeDialog;  // without one, the dialog is cancelled

    int exitQuestions = 0;
    int sizeQuestions = 0;
    std::vector<MainWindow*> closed;
};

// A started program in the blue theme.
class WindowTest : public ProgramTest {
protected:
    WindowTest();
    ~WindowTest() override;

    FakeShell shell;
};

// The control of that name in a window. Its absence ends the test.
template <typename Control = QWidget>
Control& control(const QWidget& window, const char* name) {
    for (Control* found : window.findChildren<Control*>(name))
        if (found->window() == window.window()) return *found;
    throw std::runtime_error(std::string("There is no such control: ") + name);
}

// The picture of the picture box of that name.
platform::DeviceContext& pictureOf(const QWidget& window, const char* name);
// What a window or a control shows, with all that lies on it.
platform::DeviceContext screenshotOf(QWidget& widget);

// Lets events run, destroys closed windows, and gives the keys to the window that a desktop would give them
// to.
void settle();
// The last of these alone. True when a window was asked to take the keys, which it does once events run.
bool activateFrontWindow();
void showWindow(QWidget& window);

// Points are in the widget's own pixels, and may lie outside it.
platform::Point centreOf(const QWidget& widget);
void movePointerTo(QWidget& widget, platform::Point at, Qt::KeyboardModifiers held = {});
void pressButton(QWidget& widget, platform::Point at, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers held = {});
void releaseButton(QWidget& widget, platform::Point at, Qt::MouseButton button = Qt::LeftButton,
                   Qt::KeyboardModifiers held = {});
void click(QWidget& widget, platform::Point at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers held = {});
// In the middle; a check box or an option on its mark.
void click(QWidget& widget, Qt::MouseButton button = Qt::LeftButton);
void click(QWidget& window, const char* controlName);
void doubleClick(QWidget& widget, platform::Point at, Qt::MouseButton button = Qt::LeftButton);
// Presses at the first point, moves through the others and releases at the last. The points count from where
// the widget was at the press.
void drag(QWidget& widget, const std::vector<platform::Point>& path, Qt::MouseButton button = Qt::LeftButton,
          Qt::KeyboardModifiers held = {});

// Drags files onto the widget and lets go. True when it took them as a copy.
bool dropFiles(QWidget& widget, const std::vector<std::u16string>& paths);

// Keys go to the focus of the widget's window, or to the open menu. A control is given the focus first.
// pressKey is the whole stroke, with the presses and releases of the shift keys around it.
void pressKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers held = {});
void keyDown(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers held = {});
void keyUp(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers held = {});
// One repeat of a key that is held.
void repeatKey(QWidget& widget, Qt::Key key);
void typeText(QWidget& widget, std::u16string_view text);

// The menu that is open, or None.
Menu shownMenu();
// Clicks the title of one of the menus of a main window's bar.
void openMenu(MainWindow& window, Menu menu);
// Clicks an item of the open menu. A disabled one leaves the menu open.
void chooseItem(Item item);
// Opens the item's menu on the bar, clicks the item, and closes the menu if that has not.
void chooseItem(MainWindow& window, Item item);

}  // namespace tessa::test
