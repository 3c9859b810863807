#include "kit/menus/menu_window.h"

#include <algorithm>

#include <QKeyEvent>

#include "kit/controls/access_letter.h"
#include "kit/menus/menu_bar.h"
#include "kit/menus/popup_menu.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/qt_bridge.h"

namespace tessa {

using platform::Point;

namespace {

fMenu* openMenu = nullptr;

// A menu that would reach below the work area opens upwards, clear of the bar or the pointer.
Point fitInWorkArea(Point place, platform::Size size) {
    ReadWorkArea();
    if (place.y + size.height > gudtWorkArea.bottom()) place.y -= kMenuBarHeight + size.height;
    return {std::max(std::min(place.x, gudtWorkArea.right() - size.width), gudtWorkArea.x), place.y};
}

void showStatus(std::u16string_view text) {
    if (MainWindow* main = MainWindow::current()) main->setStatusText(text);
}

// No input, timer or drop may come between a choice and its command, which could find its window closed.
void letMenuDisappear() {
    const OpenDialogGuard refusesDrops;
    platform::letWindowsRedraw();
}

Point pointOf(const QMouseEvent& event) {
    return platform::fromQt(event.position().toPoint());
}

}  // namespace

void openPopupMenu(Menu menu, QWidget& owner, const CommandTable& commands) {
    fMenu::open(menu, owner, commands, nullptr, platform::pointerPosition() + Point{1, 1});
}

void closeOpenMenu() {
    if (openMenu) openMenu->hide();
}

void fMenu::open(Menu menu, QWidget& owner, const CommandTable& commands, MenuBar* bar, Point place) {
    closeOpenMenu();
    openMenu = new fMenu(menu, owner, commands, bar);
    openMenu->move(platform::toQt(fitInWorkArea(place, openMenu->painter_.size())));
    openMenu->show();

    const Point pointer = platform::pointerPosition() - platform::fromQt(openMenu->pos());
    showStatus({});
    openMenu->setHotRow(openMenu->painter_.rowAt(pointer), false);
}

fMenu* fMenu::current() {
    return openMenu;
}

fMenu::fMenu(Menu menu, QWidget& owner, const CommandTable& commands, MenuBar* bar)
    : Canvas(&owner, Qt::Popup | Qt::FramelessWindowHint),
      menu_(menu),
      commands_(commands),
      bar_(bar),
      rows_(itemsShown(menu)),
      painter_(rows_) {
    // As everywhere on this desktop, the click that dismisses a menu goes no further.
    setAttribute(Qt::WA_NoMouseReplay);
    setCursor(Qt::ArrowCursor);

    glngMenuOpen = menu;
    gblnMenuOpen = true;
    gblnAltInMenu = false;
    if (const MainWindow* main = MainWindow::current()) pstrStatus = main->statusText();

    setFixedSize(platform::toQt(painter_.size()));
    painter_.DrawMenu(dc(), mlngHotRow, mblnKeyNav);
}

fMenu::~fMenu() {
    Form_Unload();
}

std::optional<Point> fMenu::placeOf(Item item) const {
    const auto found = std::ranges::find(rows_, item);
    if (found == rows_.end()) return std::nullopt;
    return painter_.centreOfRow(static_cast<int>(found - rows_.begin()));
}

void fMenu::mouseMoveEvent(QMouseEvent* event) {
    const Point at = pointOf(*event);
    const bool inside = painter_.holds(at);
    if (inside && event->buttons().testFlag(Qt::LeftButton)) mblnDragged = true;
    // A pointer that stirs elsewhere leaves the row that the keys have chosen.
    if (inside || !mblnKeyNav) setHotRow(painter_.rowAt(at), false);
    if (const auto place = placeOnBar(*event)) bar_->pointerMoved(*place);
}

void fMenu::mousePressEvent(QMouseEvent* event) {
    if (const auto place = placeOnBar(*event)) return bar_->pointerPressed(*place, event->button());
    if (!rect().contains(event->position().toPoint())) return hide();
    if (event->button() == Qt::LeftButton) mblnDragged = true;
}

void fMenu::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The release of the click that opened the menu also comes here, and has to leave it open.
    if (const auto row = painter_.rowAt(pointOf(*event)))
        choose(*row);
    else if (mblnDragged)
        hide();
}

void fMenu::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (mlngHotRow) choose(*mlngHotRow);
            break;
        case Qt::Key_Alt:
            if (event->isAutoRepeat()) break;
            gblnAltInMenu = true;
            hide();
            break;
        case Qt::Key_Escape: hide(); break;
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (bar_) bar_->openNeighbour(event->key() == Qt::Key_Left ? -1 : 1);
            break;
        case Qt::Key_Up: stepHotRow(-1); break;
        case Qt::Key_Down: stepHotRow(1); break;
        default: chooseByLetter(*event);
    }
}

// However it comes to be hidden, also by Qt when the program loses the focus, the menu is over.
void fMenu::hideEvent(QHideEvent*) {
    Form_Unload();
    deleteLater();
}

void fMenu::Form_Unload() {
    if (openMenu != this) return;
    openMenu = nullptr;
    gblnMenuOpen = false;
    counted_.reset();

    if (bar_) bar_->ResetMenuBar();
    if (MainWindow* main = MainWindow::current()) {
        main->menuClosed(menu_);
        main->setStatusText(pstrStatus);
    }
}

std::optional<QPoint> fMenu::placeOnBar(const QMouseEvent& event) const {
    if (!bar_) return std::nullopt;
    const QPoint at = bar_->mapFromGlobal(event.globalPosition().toPoint());
    return bar_->rect().contains(at) ? std::optional(at) : std::nullopt;
}

void fMenu::setHotRow(std::optional<int> row, bool byKey) {
    if (row == mlngHotRow && byKey == mblnKeyNav) return;
    mlngHotRow = row;
    mblnKeyNav = byKey;
    painter_.DrawMenu(dc(), row, byKey);
    showStatus(row && tessa::isEnabled(rows_[*row]) ? menuItem(rows_[*row]).HelpText : u"");
}

void fMenu::stepHotRow(int step) {
    const int count = static_cast<int>(rows_.size());
    const int from = mlngHotRow.value_or(step > 0 ? -1 : 0);
    setHotRow((from + step + count) % count, true);
}

void fMenu::choose(int row) {
    const Item item = rows_[row];
    if (!tessa::isEnabled(item)) return;

    // Neither this window nor its owner need outlive the events that clear the menu off the screen.
    const QPointer<QWidget> owner = parentWidget();
    const CommandTable& commands = commands_;
    hide();
    letMenuDisappear();
    if (owner) commands.run(item);
}

void fMenu::chooseByLetter(const QKeyEvent& key) {
    const auto found = std::ranges::find_if(
        rows_, [&key](Item item) { return isAccessLetterOf(key, menuItem(item).Caption); });
    if (found != rows_.end()) choose(static_cast<int>(found - rows_.begin()));
}

}  // namespace tessa
