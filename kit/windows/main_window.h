// What the play screen and the two editors share: the menu bar with its keys, the commands, and the way of
// closing.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "kit/menus/commands.h"
#include "kit/windows/shell.h"
#include "kit/windows/skinned_window.h"

namespace tessa {

constexpr int kMenuBarHeight = 23;
// Where a main window's board begins.
constexpr platform::Point kBoardOrigin{kFrameEdge, kTitleBarHeight + kMenuBarHeight};

// The shift keys as the key tables tell them apart. Plain is every state but Ctrl alone and Alt alone.
enum class Chord { Plain, Ctrl, Alt };
Chord chordOf(const QKeyEvent& key);

struct Shortcut {
    Chord chord;
    Qt::Key key;
    Item item;
};

struct MenuBarLayout {
    Menu firstMenu;
    int titleCount;
};

class MenuBar;

class MainWindow : public SkinnedWindow {
    Q_OBJECT

public:
    ~MainWindow() override;

    // The main window that is up, or null.
    static MainWindow* current();

    // Brings the states of the item's menu up to date and runs its command, as a shortcut does.
    void runCommand(Item item);
    // Makes `menu` the current one and brings its items' states up to date.
    void refreshMenu(Menu menu);
    // Sets the states of the items of the menu in glngMenuOpen.
    virtual void SetMenuEnabled() = 0;

    // Opens the menu in glngMenuOpen below its title, unless the window is rolled up.
    void OpenCurrentMenu();
    // Drops the highlight of the menu title that the pointer has left. The bar does so by itself.
    void ClearMenuOn();

    // Asks Form_QueryUnload, closes the tool windows, runs Form_Unload, hides the window and tells the shell.
    void Unload() final;
    virtual void closeToolWindows() {}

    // The line in which an open menu explains its items.
    virtual std::u16string statusText() const { return {}; }
    virtual void setStatusText(std::u16string_view /*text*/) {}
    // Before the chosen item, if any, runs.
    virtual void menuClosed(Menu /*menu*/) {}

protected:
    MainWindow(Shell& shell, MenuBarLayout bar, FrameStyle style);

    Shell& shell() const { return shell_; }
    CommandTable& commands() { return commands_; }
    void setShortcuts(std::span<const Shortcut> shortcuts);

    // False keeps the window open.
    virtual bool Form_QueryUnload() = 0;
    // Stops its timers and takes back all that it lent to the engine: the next main window is made before
    // this one is destroyed.
    virtual void Form_Unload() = 0;

    // The shortcuts, and the keys that open a menu: Alt and a title's letter, F10, and Alt alone.
    bool Form_KeyDown(const QKeyEvent& key) override;
    bool Form_KeyUp(const QKeyEvent& key) override;

    virtual void pointerOverMenuBar() {}

    bool previewKey(const QKeyEvent& key) final;
    bool event(QEvent* event) override;

private:
    friend class MenuBar;

    void frameRedrawn() final;

    Shell& shell_;
    MenuBar* picMenu;
    bool altAlone_ = false;  // Alt went down in this window, and nothing else has happened since
    bool unloading_ = false;
    CommandTable commands_;
    std::vector<Shortcut> shortcuts_;
};

}  // namespace tessa
