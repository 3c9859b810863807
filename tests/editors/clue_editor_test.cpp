/*
 * Drives the clue editor's window with keys, clicks, menu items and file dialogs, and judges it by
 * the global clue tables, the pixels of its board, its messages and the files it writes. The
 * fixture puts an empty table in hand and opens the editor on it, with row 1 as the current line.
 * Answers to dialogs are queued before the key or click that opens them, because that call does
 * not come back until the dialog is done. Messages pile up until takeMessages fetches them, so the
 * tests also notice a message that should not have come.
 */
#include "editors/clue_editor.h"

#include "core/music.h"
#include "core/puzzle_data.h"
#include "core/puzzle_file.h"
#include "core/questions.h"
#include "core/settings.h"
#include "editors/dialogs/comment_dialog.h"
#include "editors/dialogs/size_dialog.h"
#include "kit/skin/image_holder.h"
#include "platform/qt_bridge.h"
#include "platform/steering.h"
#include "tests/support/full_disk.h"
#include "tests/support/modal.h"
#include "tests/support/picture_text.h"
#include "tests/support/windows.h"

namespace tessa::test {
namespace {

using platform::Point;
using testing::ElementsAre;
using testing::IsEmpty;
namespace steering = platform::steering;

// The rows read "2 1", "1" and "3": the cell of colour 3 counts as filled, like a '#'. The columns
// read "1 1", "3", "1" and "1".
const TextPicture kColourPicture{"##.3", ".#..", "###."};

// "3 1/2//" for a table whose last two lines are empty.
std::string textOf(const ClueTable& table) {
    QStringList lines;
    for (int line = 0; line < table.lineCount(); ++line) {
        QStringList clues;
        for (const Clue clue : table.cluesOf(line)) clues << QString::number(clue);
        lines << clues.join(' ');
    }
    // Slashes stand between lines, so five empty rows give four of them: "////".
    return lines.join('/').toStdString();
}

// Ten columns with two slots each, and five rows with three.
class ClueEditor : public WindowTest {
protected:
    // The table must be in hand before start(), as the editor takes its size from the globals.
    ClueEditor() {
        setCluesInHand({.rows = {5, 3}, .columns = {10, 2}});
        start();
    }

    void start() {
        // The old editor has to go first. Assigning over it would build the new one while the old
        // one still lives.
        editor.reset();
        glngAppState = AppState::ClueEditor;
        editor = std::make_unique<PreNum>(shell);
        showWindow(*editor);
    }

    // '\n' is Enter.
    void type(std::u16string_view keys) {
        for (const char16_t key : keys) {
            key == u'\n' ? pressKey(*editor, Qt::Key_Return) : typeText(*editor, std::u16string{key});
        }
    }

    void open(const std::u16string& path) {
        answerFileDialog(path);
        pressKey(*editor, Qt::Key_O, Qt::ControlModifier);
    }

    PuzzleFile saveAs(std::u16string_view name) {
        answerFileDialog(appFolder.path(name));
        pressKey(*editor, Qt::Key_S, Qt::ControlModifier);
        // Read back from the disk, so a test sees what was stored and not what the editor holds.
        return loadPuzzleFile(appFolder.path(name));
    }

    void resize(int width, int height, int rowSlots, int colSlots) {
        // The action runs while chooseItem below is still waiting for the dialog, and it holds its
        // numbers by copy.
        whenModal<InputSize>([=](InputSize& dialog) {
            for (const auto& [bar, value] :
                 {std::pair{"hscX", width}, {"vscY", height}, {"hscH", rowSlots}, {"vscV", colSlots}}) {
                control<QScrollBar>(dialog, bar).setValue(value);
            }
            click(dialog, "cmdOk");
        });
        chooseItem(*editor, Item::ClueResize);
    }

    // As a user finds out: a new puzzle asks first. An unmodified one is emptied by this.
    bool modified() {
        // Older messages are dropped, so that only a question raised by Home counts.
        takeMessages();
        answers = {Answer::Cancel};
        pressKey(*editor, Qt::Key_Home);
        // An unmodified puzzle asks nothing, and the unused Cancel would then answer some later
        // question.
        answers.clear();
        return !takeMessages().empty();
    }

    // Display cells count the clue slots too. With three row slots and two column slots, row 1
    // starts at (0, 2) and column 1 at (3, 0). The extra pixel steps inside the cell's corner.
    static Point inCell(int x, int y) {
        return kBoardOrigin + Point{x * glngCellSize + 1, y * glngCellSize + 1};
    }
    QLineEdit& box() const { return control<QLineEdit>(*editor, "Text1"); }
    // Cuts the title before 番, so "横1番目の…" gives "横1". A title without that character comes back
    // whole.
    std::u16string line() const { return editor->title().substr(0, editor->title().find(u'番')); }

    // The number that a display cell shows, with '*' when it is highlighted; "" is white and "*" green.
    std::string shownAt(int x, int y) const {
        // Takes the 19 by 19 pixels inside a cell of 20, so shownAt works at that cell size only.
        const auto inside = [](const platform::DeviceContext& picture, Point at) {
            platform::DeviceContext tile(19, 19);
            tile.copy({}, picture, {at.x, at.y, 19, 19});
            return std::vector(tile.pixels().begin(), tile.pixels().end());
        };
        const auto shown = inside(editor->dc(), inCell(x, y));
        // The sheet stacks twenty pictures 19 pixels apart, the plain digits 0 to 9 first and the
        // highlighted ones after them. A match at row 13 therefore reads "3*".
        for (int row = 0; row < 20; ++row) {
            if (shown == inside(imageHolder().numberSheet(20), {0, row * 19}))
                return std::to_string(row % 10) + (row < 10 ? "" : "*");
        }
        if (shown == inside(platform::DeviceContext(19, 19, platform::rgb(0, 255, 0)), {})) return "*";
        // A tile that matches nothing becomes "?", so a badly painted cell cannot pass for an
        // empty one.
        return shown == inside({}, {}) ? "" : "?";
    }

    std::unique_ptr<PreNum> editor;
};

TEST_F(ClueEditor, TypedCluesAreShownAgainstTheGridAndTheCurrentLineIsGreen) {
    // Ten columns and three slots make 13 cells of 20 pixels plus 15 for the frame, 275. Five rows
    // and two slots make 7 cells plus 54, 194.
    EXPECT_EQ(editor->size(), QSize(275, 194));
    EXPECT_EQ(editor->title(), u"横1番目の要素を入力して下さい。");

    // Clues are pushed against the grid, so the free slot is the leftmost. The empty row 2 is now
    // current and shows a highlighted 0 in its last slot.
    type(u"31\n");
    EXPECT_THAT((std::array{shownAt(0, 2), shownAt(1, 2), shownAt(2, 2)}), ElementsAre("", "3", "1"));
    EXPECT_THAT((std::array{shownAt(0, 3), shownAt(1, 3), shownAt(2, 3)}), ElementsAre("*", "*", "0*"));
    EXPECT_EQ(box().geometry(), QRect(72, 108, 190, 18));

    // Display column 12 is the tenth column, after the three row slots. Enter there wraps to row
    // 1, and the minus key returns to column 10 with its stored clue selected for overtyping.
    click(*editor, inCell(12, 0));
    type(u"4\n-");
    EXPECT_EQ(line(), u"縦10");
    EXPECT_THAT((std::array{shownAt(12, 0), shownAt(12, 1), shownAt(11, 1)}), ElementsAre("*", "4*", "0"));
    EXPECT_EQ(box().pos(), QPoint(72, 91));
    EXPECT_EQ(box().selectedText(), "4, ");
}

// The lines form one ring: rows 1 to 5, columns 1 to 10, then row 1 again. Crossing between rows
// and columns, or storing with the minus key, sounds STORE. Storing with Enter inside the rows
// sounds YOKO and inside the columns TATE. Leaving an empty line for its neighbour is silent, and
// a key that is no clue sounds KEIKOKU without moving.
TEST_F(ClueEditor, EnterAndMinusGoRoundAllLinesWithTheirSounds) {
    struct Step {
        std::u16string keys;
        std::u16string line;
        std::string sound;
    };
    const Step steps[] = {
        {u"\n", u"横2", ""},       {u"-", u"横1", ""},
        {u"-", u"縦10", "STORE"},  {u"1\n", u"横1", "STORE"},
        {u"1\n", u"横2", "YOKO"},  {u"2-", u"横1", "STORE"},
        {u"x", u"横1", "KEIKOKU"}, {u"\n\n\n\n\n", u"縦1", "STORE"},
        {u"5\n", u"縦2", "TATE"},  {u"-0-", u"横5", "STORE"},
    };
    gblnSound = true;
    for (const Step& step : steps) {
        SCOPED_TRACE(platform::toQt(step.keys).toStdString());
        // Cleared for each step, so that a silent step does not pass or fail on the wave of the
        // step before.
        gbytEffectWave.clear();
        type(step.keys);
        EXPECT_EQ(line(), step.line);
        EXPECT_TRUE(gbytEffectWave == platform::builtinData(step.sound + ".wav"));
    }
    EXPECT_EQ(textOf(gintRowClues), "1/2///");
    // Column 1 got a 5, but the last step went back and typed 0, which stores an empty line. Only
    // the 1 in column 10 is left.
    EXPECT_EQ(textOf(gintColClues), "/////////1");
}

TEST_F(ClueEditor, AWrongLineIsReportedAndEmptiedWhichCountsAsAChange) {
    open(writePuzzle(u"a.tq4", puzzleOf(kColourPicture)));
    // The space joins 1 and 2 to 12, which cannot fit into four columns. The stored "2 1" is lost,
    // while the box keeps the wrong text selected for correction.
    type(u"12 3\n");
    EXPECT_THAT(takeMessages(), ElementsAre(u"入力が間違っています。\rもう一度入力してください。"));
    EXPECT_EQ(box().selectedText(), "12,3,");
    EXPECT_EQ(textOf(gintRowClues), "/1/3");
    EXPECT_EQ(shownAt(1, 2), "0*");

    // A row has room for four cells here, a column for three.
    click(*editor, inCell(2, 0));
    type(u"4\n");
    EXPECT_EQ(takeMessages().size(), 1u);
    EXPECT_TRUE(modified());
}

TEST_F(ClueEditor, TakingALineOverUnchangedIsNoChange) {
    open(writePuzzle(u"a.tq4", puzzleOf(kColourPicture)));
    // The first Enter takes over the stored "2 1" of row 1, and the 1 typed next equals what row 2
    // already holds.
    type(u"\n1\n");
    // Checked before modified(), which empties the puzzle when there is no change.
    EXPECT_EQ(textOf(gintRowClues), "2 1/1/3");
    EXPECT_FALSE(modified());
}

TEST_F(ClueEditor, ADragSelectsLinesAndDropsWhatWasNotCommitted) {
    type(u"7");
    // None of these three clicks leaves the line: the first hits row 1 itself, the second the
    // corner between the two clue areas, the third the grid. The typed 7 therefore stays in the
    // box.
    click(*editor, inCell(0, 2));
    click(*editor, inCell(1, 1));
    click(*editor, inCell(8, 5), Qt::RightButton);
    EXPECT_EQ(shownMenu(), Menu::None);
    EXPECT_EQ(box().text(), "7,");

    // The path runs from row 2 to row 5 and on below the board, where row 5 stays selected. The 7
    // was never confirmed with Enter, so no row holds it.
    drag(*editor, {inCell(0, 3), inCell(0, 6), inCell(0, 9)});
    EXPECT_EQ(line(), u"横5");
    EXPECT_EQ(textOf(gintRowClues), "////");
}

TEST_F(ClueEditor, LinesAreInsertedAndDeletedAnywhereButAtTheEnd) {
    // Fills all five rows, which leaves column 1 as the current line. The right click then selects
    // row 2 before its menu acts.
    type(u"1\n2\n33\n4\n5\n");
    click(*editor, inCell(0, 3), Qt::RightButton);
    chooseItem(Item::CluePopupInsertLine);
    // The insertion pushes the rows down, and the 5 of the last row falls off the end.
    EXPECT_EQ(textOf(gintRowClues), "1//2/3 3/4");

    type(u"\n");
    chooseItem(*editor, Item::ClueDeleteLine);
    EXPECT_EQ(textOf(gintRowClues), "1//3 3/4/");
    // Row 3 is still current after the deletion, and the box shows the clues that moved up into
    // it.
    EXPECT_EQ(box().text(), "3, 3, ");
    EXPECT_THAT(takeMessages(), ElementsAre(u"横2番目に挿入します。", u"横3番目を削除します。"));

    answers = {Answer::Cancel};
    chooseItem(*editor, Item::ClueInsertLine);
    // Goes from row 3 to row 5. Deleting the last row is not even asked about, so the cancelled
    // insertion leaves the only message.
    type(u"\n\n");
    chooseItem(*editor, Item::ClueDeleteLine);
    EXPECT_THAT(takeMessages(), ElementsAre(u"横3番目に挿入します。"));
    EXPECT_EQ(textOf(gintRowClues), "1//3 3/4/");
}

TEST_F(ClueEditor, ANewSizeKeepsWhatStillHasAPlaceAndPadsThePictureWithWhite) {
    const PuzzleFile opened = puzzleOf(kColourPicture, {.hint = u"hint"});
    open(writePuzzle(u"a.tq4", opened));
    // With one slot per row, "2 1" keeps its first clue and loses the 1. The seven added rows are
    // empty.
    resize(15, 10, 1, 30);
    EXPECT_EQ(textOf(gintRowClues), "2/1/3///////");
    // 16 cells across give 16 * 20 + 15 = 335, and 40 down give 40 * 20 + 54 = 854.
    EXPECT_EQ(editor->size(), QSize(335, 854));
    EXPECT_TRUE(modified());

    const PuzzleFile saved = saveAs(u"b.tq4");
    // The lost clue leaves 6 cells in the rows against 7 in the columns. The question gets no
    // queued answer, and the default one goes on with the save.
    EXPECT_THAT(takeMessages(),
                ElementsAre(u"パズルに矛盾がありますが、書き込みを行いますか？\r\n（縦が 1ほど多いです）"));
    EXPECT_EQ(saved.clues, cluesInHand());
    // The picture comes from the opened file and is not rebuilt from the clues, so it still has
    // the cell that the rows no longer count.
    EXPECT_EQ(saved.picture, opened.picture.resized(15, 10));
    EXPECT_EQ(saved.info.hint, u"hint");
    EXPECT_EQ(saved.authorKind, AuthorKind::Typist);
    EXPECT_FALSE(modified());
}

// The two column slots add to the height. 57 cells of 20 pixels plus 54 need 1194 and still fit,
// while 72 cells of 16 would need 1206, so a height of 70 drops to 12.
TEST_F(ClueEditor, CellsShrinkToFitTheScreenAndASizeThatCannotIsRefused) {
    const std::pair<int, int> heightsAndCells[] = {{55, 20}, {60, 16}, {70, 12}, {100, 10}};
    for (const auto& [height, cellSize] : heightsAndCells) {
        resize(10, height, 3, 2);
        EXPECT_EQ(glngCellSize, cellSize) << height;
    }
    // 130 cells would take 1300 pixels even at size 10, so the resize is dropped as a whole and
    // the old slot count stays.
    resize(10, 100, 3, 30);
    EXPECT_THAT(takeMessages(), ElementsAre(kScreenTooSmallWarning));
    EXPECT_EQ(glngColClueSlots, 2);
}

TEST_F(ClueEditor, ANewPuzzleDoesNotInheritTheColourPictureOfTheLastFile) {
    open(writePuzzle(u"a.tq4", puzzleOf(kColourPicture, {.hint = u"hint"})));
    // Nothing was modified, so Home empties the puzzle without a question. The size and the hint
    // remain, but the picture must be blank.
    pressKey(*editor, Qt::Key_Home);
    const PuzzleFile saved = saveAs(u"b.tq4");
    EXPECT_EQ(textOf(saved.clues.rows), "//");
    EXPECT_EQ(saved.picture, Grid<ColourIndex>(4, 3));
    EXPECT_EQ(saved.info.hint, u"hint");
}

TEST_F(ClueEditor, AFileThatCannotBeEditedLeavesTheEditorAsItWas) {
    platform::Bytes cutShort = encodePuzzle(puzzleOf(kColourPicture, {.hint = u"hint"}));
    // One missing byte makes the file fail at its very end, after the hint and the clues could
    // already have been read.
    cutShort.pop_back();
    const auto sized = [](int width, int height, int colSlots) {
        return PuzzleFile::unplayed({.rows = {height, 1}, .columns = {width, colSlots}});
    };
    // Each file is refused at a different hurdle: the extension, a width over 100, more than 30
    // slots, a size within the limits but too tall for the screen, and a read that breaks off.
    const std::pair<std::u16string, std::u16string> cases[] = {
        {writeFile(u"a.mo4", cutShort), u"対応したパズルフォーマットではありません。"},
        {writePuzzle(u"wide.tq4", sized(101, 10, 1)), u"不正なファイルです。"},
        {writePuzzle(u"busy.tq4", sized(10, 10, 31)), u"不正なファイルです。"},
        {writePuzzle(u"tall.tq4", sized(10, 100, 30)), u"画面サイズが狭い"},
        {writeFile(u"short.tq4", cutShort), u"エラーが発生しました。"},
    };

    type(u"3\n");
    for (const auto& [path, complaint] : cases) {
        open(path);
        // Exactly two, because modified() at the end of each round takes all messages away. The
        // first question is answered by default, which lets the opening go on.
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[0].text, kOpenOverChangesQuestion);
        EXPECT_EQ(messages[1].text.substr(0, complaint.size()), complaint);
        EXPECT_EQ(textOf(gintRowClues), "3////");
        // Joined into one comparison: it holds only if the line is row 2 and both the hint and the
        // path are still empty.
        EXPECT_EQ(line() + gstrHint + gstrPuzzlePath, u"横2");
        EXPECT_TRUE(modified());
    }
}

TEST_F(ClueEditor, ADroppedPuzzleIsOpenedAfterTheOfferToSave) {
    const std::u16string path = writePuzzle(u"Big.TQ4", puzzleOf(kColourPicture));
    // Refused are two files at once, another extension and a file that does not exist. The
    // capitals in "Big.TQ4" do not matter.
    EXPECT_FALSE(dropFiles(*editor, {path, path}));
    EXPECT_FALSE(dropFiles(*editor, {writeFile(u"a.mo4", {})}));
    EXPECT_FALSE(dropFiles(*editor, {appFolder.path(u"gone.tq4")}));

    type(u"3\n");
    for (const auto& [answer, rows] : {std::pair{Answer::Cancel, "3////"}, {Answer::No, "2 1/1/3"}}) {
        answers = {answer};
        EXPECT_TRUE(dropFiles(*editor, {path}));
        // The window accepts the drop first and opens the file later, so the clock has to move
        // before the messages are read.
        steering::advance(200);
        EXPECT_THAT(takeMessages(), ElementsAre(kSaveChangesQuestion));
        EXPECT_EQ(textOf(gintRowClues), rows);
    }
    EXPECT_EQ(gstrPuzzlePath, path);
}

TEST_F(ClueEditor, ItStaysOpenUntilTheChangesAreSavedOrGivenUp) {
    // Answers the questions in the order they come and returns the last message. It needs at least
    // one, as back() on an empty list is undefined.
    const auto exitWith = [this](std::deque<Answer> given) {
        answers = std::move(given);
        chooseItem(*editor, Item::ClueExit);
        return takeMessages().back();
    };
    type(u"3\n");
    exitWith({Answer::Cancel});
    // Yes to saving, then No to writing a puzzle whose rows and columns disagree. That No also
    // keeps the editor open.
    EXPECT_TRUE(exitWith({Answer::Yes, Answer::No}).ends_with(u"（横が 3ほど多いです）"));

    answerFileDialog(appFolder.path(u"a.txt"));
    EXPECT_EQ(exitWith({Answer::Yes, Answer::Yes}), u"拡張子は [tq4]でないといけません。");

    answerFileDialog(appFolder.path(u"a.tq4"));
    {
        // Lives only inside these braces, so that the save further down finds room on the disk
        // again.
        const FullDisk disk;
        exitWith({Answer::Yes, Answer::Yes});
    }
    // The shell's own question about leaving comes only after the changes are settled, and so far
    // they never were.
    EXPECT_EQ(shell.exitQuestions, 0);

    shell.exitConfirmed = false;
    // The changes are given up here, but the shell declines to leave. They still count as changes,
    // and the next attempt asks about them again.
    exitWith({Answer::No});
    EXPECT_EQ(glngAppState, AppState::ClueEditor);
    EXPECT_THAT(shell.closed, IsEmpty());

    shell.exitConfirmed = true;
    answerFileDialog(appFolder.path(u"a.tq4"));
    exitWith({Answer::Yes, Answer::Yes});
    EXPECT_EQ(textOf(loadPuzzleFile(appFolder.path(u"a.tq4")).clues.rows), "3////");
    EXPECT_THAT(shell.closed, ElementsAre(editor.get()));
    EXPECT_FALSE(gblnClueEdUp);
}

TEST_F(ClueEditor, TheWayBackToTheTitleAsksUnlessShiftIsHeldAndKeepsThePlace) {
    editor->move(40, 60);
    answers = {Answer::Cancel};
    chooseItem(*editor, Item::ClueBackToTitle);
    EXPECT_THAT(shell.closed, IsEmpty());

    steering::setShiftDown(true);
    chooseItem(*editor, Item::ClueBackToTitle);
    // Only the first, cancelled attempt asked. The one with Shift held went through without a
    // question.
    EXPECT_THAT(takeMessages(), ElementsAre(kBackToTitleQuestion));
    EXPECT_EQ(shell.closed.size(), 1u);
    EXPECT_EQ(shell.exitQuestions, 0);
    EXPECT_EQ(glngAppState, AppState::BackToTitle);

    // A new editor takes up the place where the old one was closed.
    start();
    EXPECT_EQ(editor->pos(), QPoint(40, 60));
}

TEST_F(ClueEditor, NewCommentsAreAChangeAndNameTheTypist) {
    whenModal<Com>([](Com& dialog) {
        EXPECT_EQ(platform::fromQt(control<QLabel>(dialog, "lbl3").text()), u"入力者(&S)");
        typeText(control(dialog, "txtCom1"), u"hint");
        typeText(control(dialog, "txtCom2"), u"answer");
        click(dialog, "cmdOk");
    });
    pressKey(*editor, Qt::Key_F3);
    EXPECT_TRUE(modified());
}

TEST_F(ClueEditor, TheSwitchToTheDrawingEditorHandsOnTheChosenSize) {
    whenModal<InputSize>([](InputSize& dialog) {
        typeText(control(dialog, "txtY"), u"40");
        click(dialog, "cmdOk");
    });
    editor->mnuMouse_Click();
    EXPECT_EQ(glngPuzzleHeight, 40);
    EXPECT_EQ(glngAppState, AppState::DrawingEditor);
    EXPECT_EQ(shell.closed.size(), 1u);
}

TEST_F(ClueEditor, WithoutABoardItTakesNoCluesButCanOpenAFileThatFits) {
    // 200 rows fit at no cell size, so start() already brings the warning. Clues, the right click
    // and Ctrl+S then do nothing and add no message.
    setCluesInHand({.rows = {200, 3}, .columns = {10, 2}});
    start();
    type(u"3\n");
    click(*editor, inCell(0, 3), Qt::RightButton);
    pressKey(*editor, Qt::Key_S, Qt::ControlModifier);
    EXPECT_THAT(takeMessages(), ElementsAre(kScreenTooSmallWarning));
    EXPECT_FALSE(box().isVisible());

    open(writePuzzle(u"a.tq4", puzzleOf(kColourPicture)));
    // The opened file brings the board back, and a 4 fills its first row completely.
    type(u"4\n");
    EXPECT_EQ(textOf(gintRowClues), "4/1/3");
}

}  // namespace
}  // namespace tessa::test
