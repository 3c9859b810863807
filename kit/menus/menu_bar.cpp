/*
 * Draws the row of titles and turns pointer moves, presses and neighbour steps into opened menus.
 * While no menu is open, the pointer only lights a title and records its menu in glngMenuOpen;
 * while one is open, moving to another title opens that one instead. The lit title and the open
 * title are kept apart, and closing a menu clears both through ResetMenuBar.
 */
#include "kit/menus/menu_bar.h"

#include <utility>

#include "kit/menus/menu_window.h"
#include "kit/menus/popup_menu.h"
#include "kit/skin/image_holder.h"
#include "kit/skin/painting.h"
#include "platform/qt_bridge.h"

namespace tessa {

namespace {

constexpr int kTitleWidth = 71;
constexpr int kTitlePitch = 75;

enum class TitleLook { Normal = 0, Hover = 71, Open = 142 };  // x in MenuTitleSheet

}  // namespace

MenuBar::MenuBar(MainWindow& owner, MenuBarLayout layout) : Canvas(&owner), owner_(owner), layout_(layout) {
    setObjectName("picMenu");
    setCursor(Qt::ArrowCursor);
}

// The menus of a bar must have consecutive numbers from firstMenu on, as a title is simply added
// to it.
Menu MenuBar::menuOfTitle(int title) const {
    if (title < 0 || title >= layout_.titleCount) return Menu::None;
    return static_cast<Menu>(static_cast<int>(layout_.firstMenu) + title);
}

int MenuBar::titleOf(Menu menu) const {
    return static_cast<int>(menu) - static_cast<int>(layout_.firstMenu);
}

platform::Point MenuBar::placeOfTitle(Menu menu) const {
    return {titleOf(menu) * kTitlePitch, 0};
}

void MenuBar::draw() {
    drawFrameStrip(dc(), FrameStrip::MenuBar);
    for (int title = 0; title < layout_.titleCount; ++title) {
        const TitleLook look = title == openTitle_       ? TitleLook::Open
                               : title == mlngHoverTitle ? TitleLook::Hover
                                                         : TitleLook::Normal;
        dc().copy({title * kTitlePitch, 0}, imageHolder().picMenuBMP,
                  {static_cast<int>(look), title * kMenuBarHeight, kTitleWidth, kMenuBarHeight});
    }
}

void MenuBar::ClearMenuOn() {
    if (std::exchange(mlngHoverTitle, std::nullopt)) draw();
}

void MenuBar::ResetMenuBar() {
    mlngHoverTitle.reset();
    openTitle_.reset();
    draw();
}

void MenuBar::open(Menu menu) {
    const int title = titleOf(menu);
    if (menuOfTitle(title) == Menu::None || owner_.rolledUp()) return;

    // This has to come before openTitle_ is set, because hiding the old menu ends in ResetMenuBar,
    // which clears it. The refresh in turn precedes the new fMenu, which reads its rows and paints
    // them as it is built.
    closeOpenMenu();
    owner_.refreshMenu(menu);
    mlngHoverTitle.reset();
    openTitle_ = title;
    draw();
    const platform::Point below = platform::fromQt(mapToGlobal(QPoint(0, height())));
    fMenu::open(menu, owner_, owner_.commands(), this, below + placeOfTitle(menu));
}

void MenuBar::openNeighbour(int step) {
    if (!openTitle_) return;
    // Makes pointerMoved ignore the next move, so that a pointer resting on another title does not
    // at once undo the choice made by key.
    gblnMenuByKey = true;
    // Adding titleCount keeps the sum from going negative: with 5 titles, a step of -1 from title
    // 0 gives 4.
    open(menuOfTitle((*openTitle_ + step + layout_.titleCount) % layout_.titleCount));
}

void MenuBar::pointerMoved(QPoint at) {
    owner_.pointerOverMenuBar();
    if (std::exchange(gblnMenuByKey, false)) return;

    // The 4 pixels between two titles count as part of the left one: x = 73 still gives title 0.
    const int title = at.x() > 0 && rect().contains(at) ? at.x() / kTitlePitch : -1;
    const Menu menu = menuOfTitle(title);
    if (gblnMenuOpen) {
        if (menu != Menu::None && title != openTitle_) open(menu);
        return;
    }

    glngMenuOpen = menu;
    if (menu == Menu::None) return ClearMenuOn();
    if (std::exchange(mlngHoverTitle, title) != title) draw();
}

void MenuBar::pointerPressed(QPoint at, Qt::MouseButton button) {
    // With the menu closed and the key flag cleared, pointerMoved runs through to the line that
    // sets glngMenuOpen, which must be up to date before OpenCurrentMenu.
    closeOpenMenu();
    gblnMenuByKey = false;
    pointerMoved(at);
    if (button == Qt::LeftButton) owner_.OpenCurrentMenu();
}

void MenuBar::mouseMoveEvent(QMouseEvent* event) {
    pointerMoved(event->position().toPoint());
}

void MenuBar::mousePressEvent(QMouseEvent* event) {
    pointerPressed(event->position().toPoint(), event->button());
}

}  // namespace tessa
