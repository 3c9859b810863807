/*
 * Plans what the monkey does next, by weighted chance and according to the state the program is
 * in. planAny looks at the front window and the global flags and picks a gesture, which puts
 * clicks, keys, drops and waits into the input queue. Gestures build on one another, as when a
 * tool is chosen and then dragged on the board. The coverage steers menus and items towards what
 * has not been tried, and planToLeave replaces chance with the steps that lead out of the program.
 */
#include "tests/monkey/gestures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "core/app_state.h"
#include "core/editor_data.h"
#include "core/puzzle_data.h"
#include "kit/dialogs/message_box.h"
#include "kit/menus/menu_bar.h"
#include "kit/menus/menu_window.h"
#include "platform/unicode.h"
#include "play/play_screen.h"
#include "tests/monkey/trail.h"
#include "tests/support/modal.h"
#include "tests/support/windows.h"

namespace tessa::test {

using platform::Point;

namespace {

constexpr platform::Ticks kUntilDropIsTaken = 250;
constexpr platform::Ticks kUntilClockTicks = 1100;
// A grid of 10 x 10 is still solved, one of 15 x 10 is not.
constexpr int kMostCellsToSolve = 100;

constexpr Item kWaysOut[] = {Item::Exit, Item::BackToTitle, Item::DrawExit, Item::DrawBackToTitle};

// There has to be a main window, since the pointer is not checked.
MainWindow& mainWindow() {
    return *MainWindow::current();
}

// The cast is unchecked and holds while the main window is the play screen, so the drawing screen
// is ruled out before this is used.
const Game& game() {
    return static_cast<Hand&>(mainWindow()).game();
}

// The play screen has a child widget for its board, while the drawing screen uses the window
// itself. Points on the board are relative to whichever is returned.
QWidget& board() {
    return gblnPlayUp ? control(mainWindow(), "picMain") : mainWindow();
}

// Gives null when no such window is shown, which callers have to test for.
QWidget* shownWindow(std::string_view className) {
    for (QWidget* window : shownWindows())
        if (classNameOf(*window) == className) return window;
    return nullptr;
}

}  // namespace

Gestures::Gestures(InputQueue& input, Playground& files, Coverage& coverage, Chance& chance,
                   std::function<void()> secondInstance)
    : input_(input),
      files_(files),
      coverage_(coverage),
      chance_(chance),
      secondInstance_(std::move(secondInstance)) {}

// The order of the tests matters: dialogs and menus come before the main window, and a minimised
// or rolled-up window before the screens, because their gestures need the board in view.
void Gestures::planAny() {
    using G = Gestures;
    QWidget* front = frontWindow();
    if (qobject_cast<QFileDialog*>(front))
        return planOneOf(
            {{12, &G::answerFileDialog}, {2, &G::requestClose}, {2, &G::wait}, {1, &G::dropFile}});
    if (front == fMenu::current()) return planOneOf({{3, &G::chooseItem}, {1, &G::anything}});
    if (qobject_cast<MsgBoxEx*>(front) || qobject_cast<QMessageBox*>(front))
        return planOneOf({{3, &G::confirmDialog}, {3, &G::useControl}, {3, &G::anything}});
    if (classNameOf(*front) == "fView")
        return planOneOf({{3, &G::confirmDialog}, {2, &G::useControl}, {3, &G::anything}});
    // One time in six this window gets the secret key chord instead of an ordinary gesture.
    if (classNameOf(*front) == "Com" && chance_.oneIn(6)) return input_.stroke(kSecretChord | Qt::Key_F12);
    if (front != MainWindow::current())
        return planOneOf({{2, &G::confirmDialog}, {7, &G::useControl}, {6, &G::anything}});

    if (front->isMinimized()) return planOneOf({{3, &G::bringToFront}, {3, &G::wait}, {1, &G::requestClose}});
    if (mainWindow().rolledUp())
        return planOneOf({{2, &G::rollUpOrDown}, {1, &G::openMenu}, {2, &G::anything}});
    // Long work is mostly left running under other input, and stopping it has just 1 chance in 14.
    if (gblnAnalysing || glngVerifying)
        return planOneOf({{1, &G::stopLongWork}, {4, &G::openMenu}, {1, &G::useFrame}, {8, &G::anything}});
    if (gblnDrawUp) {
        return planOneOf({{20, &G::openMenu},
                          {3, &G::prepareMenu},
                          {1, &G::backToTitle},
                          {8, &G::chooseTool},
                          {24, &G::dragOnBoard},
                          {3, &G::dropFile},
                          {2, &G::startLongWork},
                          {1, &G::rollUpOrDown},
                          {1, &G::openThumbnailMenu},
                          {40, &G::anything}});
    }
    if (!game().mblnPlaying())
        return planOneOf(
            {{4, &G::clickTitleButton}, {2, &G::dropFile}, {2, &G::openMenu}, {2, &G::anything}});
    // A weight of zero rules a gesture out. Solved or not, the weights add up to 98, so the other
    // gestures keep their share: opening a menu has 24 chances in 98.
    return planOneOf({{24, &G::openMenu},
                      {8, &G::prepareMenu},
                      {2, &G::backToTitle},
                      {gblnSolved ? 0 : 12, &G::dragOnBoard},
                      {gblnSolved ? 0 : 6, &G::solvePuzzle},
                      {gblnSolved ? 10 : 0, &G::openSolvedMenu},
                      {gblnSolved ? 10 : 2, &G::dropFile},
                      {1, &G::startLongWork},
                      {1, &G::rollUpOrDown},
                      {2, &G::openThumbnailMenu},
                      {40, &G::anything}});
}

// Says no to saving and yes to the exit.
void Gestures::planToLeave() {
    // A call deals with the one thing in front, so leaving takes repeated calls until nothing is
    // left to close.
    QWidget& front = *frontWindow();
    if (QApplication::activePopupWidget()) return input_.stroke(Qt::Key_Escape);
    // With three buttons the middle one is no, and with fewer the first is yes. A rolled-up box
    // hides its buttons, so it gets a request to close instead.
    if (auto* box = qobject_cast<MsgBoxEx*>(&front); box && !box->rolledUp())
        return clickMiddle(control(front, front.findChild<QWidget*>("cmd2") ? "cmd1" : "cmd0"));

    if (&front == MainWindow::current()) bringToFront();
    // Verifying has to be stopped before the window is asked to close, and a rolled-up window is
    // rolled down first.
    if (&front == MainWindow::current() && glngVerifying)
        return mainWindow().rolledUp() ? rollUpOrDown() : stopLongWork();
    input_.requestClose(front);
}

void Gestures::planOneOf(std::initializer_list<Option> options) {
    int total = 0;
    for (const Option& option : options) total += option.weight;
    // With the weights 3 and 1, throws of 0 to 2 fall below zero at the first option. A throw of 3
    // becomes 0 there and -1 at the second, which is then chosen. If all weights are zero, nothing
    // is planned.
    int thrown = chance_.below(total);
    for (const Option& option : options)
        if ((thrown -= option.weight) < 0) return (this->*option.plan)();
}

void Gestures::answerFileDialog() {
    const QPointer dialog = qobject_cast<QFileDialog*>(frontWindow());
    const QString kind = dialog->defaultSuffix();
    // When opening, one time in six the file may be of a kind that the dialog does not expect.
    // Otherwise the default suffix decides.
    const std::u16string path = dialog->acceptMode() == QFileDialog::AcceptSave ? files_.nameToSave()
                                : chance_.oneIn(6)                              ? files_.anyFile()
                                : kind == "mo4"                                 ? files_.drawing()
                                : kind == "bmp"                                 ? files_.picture()
                                                                                : files_.puzzleOrSet();
    input_.add("choose " + platform::toUtf8(path), [=] {
        typeFileName(*dialog, path);
        // accept() is protected in QFileDialog but public in QDialog, hence the cast.
        static_cast<QDialog&>(*dialog).accept();
    });
}

void Gestures::chooseItem() {
    fMenu& menu = *fMenu::current();
    const std::vector<Item> items = itemsShown(menu.menu());
    const auto untried = std::ranges::find_if(
        items, [this](Item item) { return isEnabled(item) && !coverage_.reached(item); });
    Item item = chance_.among(items);
    // A way out is thrown once more, which makes leaving rarer without excluding it.
    if (std::ranges::count(kWaysOut, item) != 0) item = chance_.among(items);
    // An enabled item that has not been chosen yet takes over three times in four.
    if (untried != items.end() && !chance_.oneIn(4)) item = *untried;

    input_.click(menu, *menu.placeOf(item));
    // Disabled items are clicked as well, to see that they do nothing, but they do not count as
    // reached.
    if (isEnabled(item)) coverage_.count(item);
}

void Gestures::useControl() {
    std::vector<QWidget*> controls;
    for (QWidget* each : frontWindow()->findChildren<QWidget*>())
        if (each->isVisible() && each->isEnabled() && each->focusPolicy() != Qt::NoFocus)
            controls.push_back(each);
    if (controls.empty()) return clickAnywhere();

    QWidget& chosen = *chance_.among(controls);
    input_.click(chosen, chance_.within({0, 0, chosen.width(), chosen.height()}));
    if (!qobject_cast<QLineEdit*>(&chosen)) return;
    // Half the time the old text is selected first, so that typing replaces it. Otherwise the new
    // text is added to it.
    if (chance_.oneIn(2)) input_.stroke(Qt::CTRL | Qt::Key_A);
    typeText();
}

void Gestures::confirmDialog() {
    QWidget& dialog = *frontWindow();
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) return clickMiddle(*box->buttons().front());
    if (classNameOf(dialog) == "fInputBox") typeText();
    // The names are tried in this order, so cmdOk wins over cmd0. A dialog with neither gets a
    // random key.
    for (const char* name : {"cmdOk", "cmd0"})
        if (auto* button = dialog.findChild<QWidget*>(name)) return clickMiddle(*button);
    pressKey();
}

void Gestures::openMenu() {
    MenuBar& bar = control<MenuBar>(mainWindow(), "picMenu");
    // Help, the play screen's fourth, leads nowhere.
    Menu menu = bar.menuOfTitle(gblnPlayUp && chance_.oneIn(10) ? 3 : chance_.below(3));
    // Up to three more titles are thrown, and the last one whose menu still has untried commands
    // replaces the first choice.
    for (int tries = 0; tries < 3; ++tries) {
        const Menu other = bar.menuOfTitle(chance_.below(4));
        if (!coverage_.reached(other)) menu = other;
    }
    input_.click(bar, bar.placeOfTitle(menu) + Point{10, 10});
}

// These enable items that are seldom enabled otherwise.
void Gestures::prepareMenu() {
    if (gblnDrawUp) {
        // F4 is listed twice to make it twice as likely as F5.
        input_.stroke(chance_.among({Qt::Key_F4, Qt::Key_F4, Qt::Key_F5}));
    } else if (chance_.oneIn(3)) {
        input_.stroke(gblnFromSet ? Qt::Key_F7 : Qt::CTRL | Qt::Key_G);
    } else {
        dragOnBoard();
        input_.stroke(chance_.oneIn(2) ? Qt::Key_Backspace : Qt::CTRL | Qt::Key_C);
    }
    // The menu is opened right after the keys, before other input can undo the state they made.
    openMenu();
}

void Gestures::backToTitle() {
    // Alt and F open the file menu, and R is the access letter of its item.
    input_.stroke(Qt::ALT | Qt::Key_F);
    input_.stroke(Qt::Key_R);
}

void Gestures::openThumbnailMenu() {
    // Without a thumbnail on the screen nothing is planned.
    if (auto* thumbnail = static_cast<SkinnedWindow*>(shownWindow("Mini")))
        input_.click(*thumbnail, chance_.within(thumbnail->clientArea()), Qt::RightButton);
}

void Gestures::openSolvedMenu() {
    // The puzzle menu has a ranking to show now.
    chance_.oneIn(2) ? clickMiddle(board(), Qt::RightButton) : input_.stroke(Qt::ALT | Qt::Key_P);
}

void Gestures::clickTitleButton() {
    constexpr Point kPlay{70, 310};
    constexpr Point kMake{170, 310};
    input_.click(board(), chance_.oneIn(2) ? kPlay : kMake);
}

void Gestures::dropFile() {
    const std::u16string path = gblnPlayUp         ? files_.puzzleOrSet()
                                : chance_.oneIn(3) ? files_.picture()
                                                   : files_.drawing();
    input_.drop(board(), centreOf(board()), {path});
    // One time in four the next input arrives without waiting for the drop to be handled.
    if (!chance_.oneIn(4)) input_.wait(kUntilDropIsTaken);
}

// The clicks miss where the board has scrolled.
void Gestures::solvePuzzle() {
    // A puzzle that is too large is replaced by dropping another file, which may bring a smaller
    // one.
    if (glngPuzzleWidth * glngPuzzleHeight > kMostCellsToSolve) return dropFile();
    for (int row = 0; row < glngPuzzleHeight; ++row) {
        for (int col = 0; col < glngPuzzleWidth; ++col) {
            const bool black = game().AnswerPicture.at(col, row) != kWhiteIndex;
            // Cells that already agree are skipped, because another click could change them back.
            if (black == (game().puzzle().BoardGrid.at(col, row) == Cell::Black)) continue;
            // The clue slots lie before the first cell. With 5 slots, column 2 and cells of 16
            // pixels the middle is at (5 + 2) * 16 + 8 = 120.
            const Point middle{(glngRowClueSlots + col) * glngCellSize + glngCellSize / 2,
                               (glngColClueSlots + row) * glngCellSize + glngCellSize / 2};
            input_.click(board(), middle, black ? Qt::LeftButton : Qt::RightButton);
        }
    }
    if (!chance_.oneIn(4)) input_.wait(kUntilClockTicks);
}

void Gestures::startLongWork() {
    input_.drop(board(), centreOf(board()), {gblnPlayUp ? files_.hardPuzzle() : files_.hardDrawing()});
    // The second wait follows the question whether to save, if there is one.
    input_.wait(kUntilDropIsTaken);
    // Answers the question that the drop may have raised, so that the key for the long work
    // reaches the board.
    input_.stroke(gblnPlayUp ? Qt::Key_N : Qt::Key_Return);
    input_.wait(kUntilDropIsTaken);
    input_.stroke(gblnPlayUp ? kSecretChord | Qt::Key_G : Qt::CTRL | Qt::Key_T);
    // Half the time a menu is opened while the work is running.
    if (chance_.oneIn(2)) input_.stroke(Qt::ALT | Qt::Key_P);
}

void Gestures::stopLongWork() {
    // Verifying ends with a key, analysing with a request to close. planAny plans this only while
    // one of the two is going on.
    glngVerifying ? input_.stroke(Qt::CTRL | Qt::Key_Q) : input_.requestClose(mainWindow());
}

void Gestures::chooseTool() {
    auto* tools =
        static_cast<SkinnedWindow*>(shownWindow(gblnColorMode && chance_.oneIn(2) ? "pal" : "fTool"));
    if (!tools) return;
    // The selection, second in the toolbox, has a menu of its own.
    const Point selection = tools->clientArea().topLeft() + Point{37, 12};
    input_.click(*tools, chance_.oneIn(3) ? selection : chance_.within(tools->clientArea()));
    // The drag puts the chosen tool to use at once.
    dragOnBoard();
}

void Gestures::dragOnBoard() {
    const Qt::MouseButton button = anyButton();
    // The drawing board is the whole window, so the part above the board's origin is left out.
    const int top = gblnPlayUp ? 0 : kBoardOrigin.y;
    const platform::Rect area{0, top, board().width(), board().height() - top};
    Point at = chance_.within(area);
    input_.move(board(), at);
    input_.press(board(), at, button);
    for (int moves = chance_.below(10); moves > 0; --moves) {
        // The steps run from -40 to 40 in both directions, as 81 values start at -40. They are not
        // held inside the area, so a drag may leave the board.
        at = at + chance_.within({-40, -40, 81, 81});
        input_.move(board(), at);
    }
    input_.release(board(), at, button);
}

void Gestures::rollUpOrDown() {
    // The second click follows quickly enough to make the pair a double click, which is what rolls
    // the window.
    for (const bool quickly : {false, true})
        input_.click(control(mainWindow(), "picTop"), {5, 5}, Qt::LeftButton, quickly);
}

void Gestures::clickMiddle(QWidget& widget, Qt::MouseButton button) {
    input_.click(widget, centreOf(widget), button);
}

}  // namespace tessa::test
