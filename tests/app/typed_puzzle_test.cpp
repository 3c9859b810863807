/*
 * Follows one puzzle from typed clues to a solved board. The clue editor gets the clues with two
 * mistakes, which are mended before saving, and the play screen opens that file and is clicked
 * through from the same picture. The program object has to live throughout, since it deletes the
 * main windows that have closed.
 */
#include "app/program.h"
#include "core/puzzle_data.h"
#include "editors/clue_editor.h"
#include "editors/dialogs/size_dialog.h"
#include "kit/dialogs/name_entry_box.h"
#include "platform/steering.h"
#include "play/dialogs/ranking_list.h"
#include "play/play_screen.h"
#include "tests/support/modal.h"
#include "tests/support/windows.h"

namespace tessa::test {
namespace {

using TypedPuzzle = WindowTest;

void typeLines(PreNum& editor, std::initializer_list<std::u16string_view> lines) {
    for (const std::u16string_view line : lines) {
        typeText(editor, line);
        pressKey(editor, Qt::Key_Return);
    }
}

// With cells of 20, cell 3 has its middle at 3 * 20 + 10 = 70.
platform::Point middleOfCell(int x, int y) {
    return {x * glngCellSize + glngCellSize / 2, y * glngCellSize + glngCellSize / 2};
}

template <typename Window>
Window& shownWindow() {
    // Lets the change of main window finish first. A window of another class makes the cast throw.
    settle();
    return dynamic_cast<Window&>(*MainWindow::current());
}

TEST_F(TypedPuzzle, IsSavedInTheClueEditorAndSolvedOnThePlayScreen) {
    const TextPicture picture{"##########", "#.#", "###"};
    Program program([] { ADD_FAILURE() << "The program has ended."; });
    // The program deletes a main window when it has closed.
    auto* const firstScreen = new Hand(program);
    showWindow(*firstScreen);
    glngAppState = AppState::ClueEditor;
    firstScreen->Unload();

    // The second row is forgotten, and the first column is one too many.
    auto& editor = shownWindow<PreNum>();
    // The space closes a clue of two digits: "10 " is one clue of 10, while "11" further down is
    // two clues of 1.
    typeLines(editor, {u"10 ", u"3"});
    typeText(editor, u"-");
    chooseItem(editor, Item::ClueInsertLine);
    typeLines(editor, {u"11"});
    click(editor, kBoardOrigin + middleOfCell(glngRowClueSlots, 0));
    // The 9 is the extra column. The rest are the picture's columns: 3, then 1 and 1, then 3, and
    // seven times 1.
    typeLines(editor, {u"9", u"3", u"11", u"3", u"1", u"1", u"1", u"1", u"1", u"1", u"1"});
    click(editor, kBoardOrigin + middleOfCell(glngRowClueSlots, 0), Qt::RightButton);
    chooseItem(Item::CluePopupDeleteLine);

    whenModal<InputSize>([](InputSize& dialog) {
        for (const char* box : {"txtX", "txtY"}) typeText(control(dialog, box), u"10");
        click(dialog, "cmdOk");
    });
    chooseItem(editor, Item::ClueResize);

    const std::u16string path = appFolder.path(u"Typed.tq4");
    answerFileDialog(path);
    chooseItem(editor, Item::ClueSave);
    chooseItem(editor, Item::ClueBackToTitle);
    EXPECT_THAT(takeMessages(), testing::ElementsAre(u"横2番目に挿入します。", u"縦1番目を削除します。",
                                                     u"メインメニューへ戻ります。"));

    auto& hand = shownWindow<Hand>();
    answerFileDialog(path);
    chooseItem(hand, Item::Open);
    platform::steering::advance(1000);
    ASSERT_TRUE(hand.game().mblnPlaying());
    EXPECT_EQ(glngPuzzleWidth, 10);

    for (int row = 0; row < std::ssize(picture); ++row) {
        for (int col = 0; col < std::ssize(picture[row]); ++col) {
            if (picture[row][col] != '#') continue;
            click(control(hand, "picMain"), middleOfCell(glngRowClueSlots + col, glngColClueSlots + row));
        }
    }
    // Both boxes open while the clock is moved on, so they are dealt with in advance.
    whenModal<fInputBox>(&fInputBox::Unload);
    whenModal<Rekidai>(&Rekidai::Unload);
    platform::steering::advance(1000);
    EXPECT_TRUE(gblnSolved);
}

}  // namespace
}  // namespace tessa::test
