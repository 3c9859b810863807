/*
 * Builds the play screen and feeds it pointer, keys, files and passing time, then reads back its
 * board, marks and menus. Tests name grid cells; these become display cells by adding the clue
 * slots, and then pixels by the current cell size, so a puzzle must be open before a cell is
 * clicked.
 */
#include "tests/play/play_screen_fixture.h"

#include <QApplication>

#include "core/app_state.h"
#include "core/puzzle_data.h"
#include "engine/tessa32.h"
#include "kit/skin/image_holder.h"
#include "platform/qt_bridge.h"
#include "platform/steering.h"

namespace tessa::test {

TextPicture stripes(int width, int height) {
    TextPicture picture;
    // Row 0 is black, so a height of 5 gives three black rows and each column the clue 1 1 1.
    for (int row = 0; row < height; ++row) picture.emplace_back(width, row % 2 == 0 ? '#' : '.');
    return picture;
}

PlayScreenTest::PlayScreenTest() {
    // The pointer starts outside the board, so no button is hovered, and shift is released in case
    // an earlier test left it held.
    platform::steering::setPointerPosition({-1, -1});
    platform::steering::setShiftDown(false);
    Set_hDC190(&imageHolder().Picture);
    hand = std::make_unique<Hand>(shell);
    showWindow(*hand);
}

void PlayScreenTest::open(const std::u16string& path) {
    gstrStartFile = path;
    hand->loadStartFile();
    wait(200);
}

std::u16string PlayScreenTest::play(const PuzzleFile& puzzle) {
    // The name is fixed, so a second call in the same test writes and opens the same path again.
    const std::u16string path = writePuzzle(u"Puzzle.tq4", puzzle);
    open(path);
    return path;
}

void PlayScreenTest::wait(platform::Ticks duration) {
    // Pending events run first, so that what they start counts from now; the second call handles
    // what fell due meanwhile.
    settle();
    platform::steering::advance(duration);
    settle();
}

platform::Point PlayScreenTest::atDisplayCell(int x, int y) {
    return {x * glngCellSize + glngCellSize / 2, y * glngCellSize + glngCellSize / 2};
}

platform::Point PlayScreenTest::at(int col, int row) {
    return atDisplayCell(glngRowClueSlots + col, glngColClueSlots + row);
}

void PlayScreenTest::typeAtOnce(Qt::Key key, Qt::KeyboardModifiers held) {
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    QKeyEvent press(QEvent::KeyPress, key, held);
    QApplication::sendEvent(hand.get(), &press);
}

void PlayScreenTest::paint(const TextPicture& picture) {
    for (int row = 0; row < std::ssize(picture); ++row) {
        for (int col = 0; col < std::ssize(picture[row]); ++col) {
            // Anything but a dot is clicked. The picture may be smaller than the board: a single #
            // touches only the top left cell.
            if (picture[row][col] != '.') clickAt(at(col, row));
        }
    }
}

std::string PlayScreenTest::rowMarks(int row) const {
    const Grid<Mark>& marks = hand->game().puzzle().RowClueMarks;
    std::string text;
    // The codes run from -1 for crossed out to 1 for matched; adding 1 turns them into an index
    // into the three characters.
    for (int slot = 0; slot < marks.width(); ++slot) text += "/.v"[code(marks.at(slot, row)) + 1];
    return text;
}

bool PlayScreenTest::enabled(Item item) {
    // The state of an item is worked out when its menu is refreshed; without this the answer could
    // be out of date.
    hand->refreshMenu(menuOf(item));
    return isEnabled(item);
}

}  // namespace tessa::test
