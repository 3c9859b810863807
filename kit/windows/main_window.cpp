/*
 * Leads a main window's keys to its commands and menus, and takes the window through its closing.
 * previewKey sees a key first and notes whether Alt went down by itself; Form_KeyDown then tries
 * the shortcuts before the title keys, and Form_KeyUp opens the first menu after a lone Alt. Two
 * main windows can overlap in time, so currentWindow is cleared only by the window it points to.
 */
#include "kit/windows/main_window.h"

#include <algorithm>
#include <array>
#include <utility>

#include "kit/menus/menu_bar.h"
#include "kit/menus/popup_menu.h"

namespace tessa {

namespace {

// With Alt they open the bar's titles, from the left.
constexpr std::array kTitleLetters{Qt::Key_F, Qt::Key_E, Qt::Key_P, Qt::Key_H};

MainWindow* currentWindow = nullptr;

// The title that a key opens, or -1.
int titleOpenedBy(Chord chord, int key) {
    // Shift+F10 opens the first title too, since chordOf counts Shift alone as Plain.
    if (chord == Chord::Plain && key == Qt::Key_F10) return 0;
    const auto letter = std::ranges::find(kTitleLetters, key);
    if (chord != Chord::Alt || letter == kTitleLetters.end()) return -1;
    return static_cast<int>(letter - kTitleLetters.begin());
}

}  // namespace

Chord chordOf(const QKeyEvent& key) {
    const auto held = key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (held == Qt::ControlModifier) return Chord::Ctrl;
    return held == Qt::AltModifier ? Chord::Alt : Chord::Plain;
}

MainWindow::MainWindow(Shell& shell, MenuBarLayout bar, FrameStyle style)
    : SkinnedWindow(nullptr, Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint, style),
      shell_(shell),
      picMenu(new MenuBar(*this, bar)) {
    currentWindow = this;
    // The base constructor has already drawn the frame, but its virtual call could not reach this
    // class yet, so the bar is laid out here.
    frameRedrawn();
}

MainWindow::~MainWindow() {
    if (currentWindow != this) return;
    currentWindow = nullptr;
    closeOpenMenu();
}

MainWindow* MainWindow::current() {
    return currentWindow;
}

void MainWindow::runCommand(Item item) {
    refreshMenu(menuOf(item));
    commands_.run(item);
}

void MainWindow::refreshMenu(Menu menu) {
    glngMenuOpen = menu;
    SetMenuEnabled();
}

void MainWindow::OpenCurrentMenu() {
    picMenu->open(glngMenuOpen);
}

void MainWindow::ClearMenuOn() {
    picMenu->ClearMenuOn();
}

void MainWindow::Unload() {
    // A second call while the first is still running, for instance while Form_QueryUnload asks the
    // user, returns at once. A refusal resets the flag so that the window can be asked again;
    // after a real close it stays set.
    if (std::exchange(unloading_, true)) return;
    closeOpenMenu();
    if (!Form_QueryUnload()) {
        unloading_ = false;
        return;
    }

    closeToolWindows();
    Form_Unload();
    hide();
    // Cleared before the shell is told, so that current() no longer answers this window while
    // mainWindowClosed runs.
    if (currentWindow == this) currentWindow = nullptr;
    shell_.mainWindowClosed(*this);
}

void MainWindow::setShortcuts(std::span<const Shortcut> shortcuts) {
    shortcuts_.assign(shortcuts.begin(), shortcuts.end());
}

bool MainWindow::Form_KeyDown(const QKeyEvent& key) {
    const Chord chord = chordOf(key);
    const auto shortcut = std::ranges::find_if(
        shortcuts_, [&](const Shortcut& each) { return each.chord == chord && each.key == key.key(); });
    if (shortcut != shortcuts_.end()) {
        runCommand(shortcut->item);
        return true;
    }

    const Menu menu = picMenu->menuOfTitle(titleOpenedBy(chord, key.key()));
    picMenu->open(menu);
    return menu != Menu::None;
}

bool MainWindow::Form_KeyUp(const QKeyEvent& key) {
    if (key.key() != Qt::Key_Alt) return false;
    // Both flags are cleared whatever the outcome. An Alt that has just closed a menu must not
    // open one again on its release.
    const bool closedAMenu = std::exchange(gblnAltInMenu, false);
    if (std::exchange(altAlone_, false) && !closedAMenu) picMenu->open(picMenu->menuOfTitle(0));
    return true;
}

bool MainWindow::previewKey(const QKeyEvent& key) {
    if (key.type() == QEvent::KeyPress && !key.isAutoRepeat()) {
        // Any other key clears the flag, and so does Alt pressed while Shift or Ctrl is held.
        // Repeats are left out, or a held Alt would wipe gblnAltInMenu before its release.
        altAlone_ = key.key() == Qt::Key_Alt && !(key.modifiers() & ~Qt::AltModifier);
        gblnAltInMenu = false;
    }
    return SkinnedWindow::previewKey(key);
}

bool MainWindow::event(QEvent* event) {
    // The desktop has used the Alt, to switch windows or to drag this one.
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowDeactivate || type == QEvent::WindowBlocked || type == QEvent::Move)
        altAlone_ = false;
    return SkinnedWindow::event(event);
}

void MainWindow::frameRedrawn() {
    picMenu->setGeometry(kFrameEdge, kTitleBarHeight, clientArea().width, kMenuBarHeight);
    // A rolled-up window is 30 high, while the bar would reach from 23 to 46 and cover the bottom
    // edge.
    picMenu->setVisible(!rolledUp());
    picMenu->draw();
}

}  // namespace tessa
