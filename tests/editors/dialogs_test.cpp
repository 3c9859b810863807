/*
 * Runs the size, comment, prize and import dialogs modally and operates them from inside. inDialog
 * queues an action, shows the dialog, and the action works its controls by name. What a dialog did
 * is then read from the globals, the stored settings or the drawing. The prize dialog is reached
 * only through the comment dialog, so its helper nests one modal action in another.
 */
#include "core/dialog_data.h"
#include "core/puzzle_data.h"
#include "core/settings.h"
#include "editors/dialogs/comment_dialog.h"
#include "editors/dialogs/import_preview.h"
#include "editors/dialogs/prize_dialog.h"
#include "editors/dialogs/size_dialog.h"
#include "engine/tessa32.h"
#include "platform/qt_bridge.h"
#include "platform/steering.h"
#include "tests/support/modal.h"
#include "tests/support/picture_text.h"
#include "tests/support/windows.h"

namespace tessa::test {
namespace {

using testing::ElementsAre;

std::u16string textIn(const QWidget& dialog, const char* box) {
    return platform::fromQt(control<QLineEdit>(dialog, box).text());
}

// Empties the box before typing, so an empty text leaves it empty. The focus is set first because
// the size dialog corrects a number when its box is left.
void typeOver(QWidget& dialog, const char* name, std::u16string_view text) {
    auto& box = control<QLineEdit>(dialog, name);
    box.setFocus();
    box.selectAll();
    pressKey(box, Qt::Key_Backspace);
    typeText(box, text);
}

bool okEnabled(const QWidget& dialog) {
    return control(dialog, "cmdOk").isEnabled();
}

// showModal returns once the dialog is closed, so every action has to end by closing it.
template <typename T>
void inDialog(std::function<void(T&)> action) {
    whenModal<T>(std::move(action));
    T().showModal();
}

using SizeDialog = WindowTest;

TEST_F(SizeDialog, ATypedNumberIsBroughtIntoRangeWhenItsBoxIsLeft) {
    struct Case {
        const char* box;
        std::u16string typed;
        bool okMeanwhile;
        std::u16string shown;
    };
    // Widths and heights run from 10 to 100 and go up to the next multiple of 5, so 23 becomes 25.
    // Slots run from 1 to 30 in single steps. OK is off while the typed number is out of range,
    // but 23 leaves it on although it still gets rounded.
    const Case cases[] = {{"txtX", u"23", true, u"25"},    {"txtX", u"7", false, u"10"},
                          {"txtY", u"101", false, u"100"}, {"txtY", u"", false, u"10"},
                          {"txtH", u"4", true, u"4"},      {"txtH", u"45", false, u"30"},
                          {"txtV", u"0", false, u"1"}};
    // Without this flag the two slot boxes are hidden.
    gblnSizeSlots = true;
    inDialog<InputSize>([&](InputSize& dialog) {
        for (const Case& each : cases) {
            SCOPED_TRACE(platform::toQt(each.typed).toStdString());
            typeOver(dialog, each.box, each.typed);
            EXPECT_EQ(okEnabled(dialog), each.okMeanwhile);
            pressKey(dialog, Qt::Key_Tab);
            EXPECT_EQ(textIn(dialog, each.box), each.shown);
            EXPECT_TRUE(okEnabled(dialog));
        }
        // OK is clicked without leaving the box first, and 31 must still arrive as 35. The other
        // three numbers are what the cases above left behind.
        typeOver(dialog, "txtX", u"31");
        click(dialog, "cmdOk");
    });
    EXPECT_TRUE(gblnSizeOK);
    EXPECT_THAT((std::array{glngNewWidth, glngNewHeight, glngNewRowSlots, glngNewColSlots}),
                ElementsAre(35, 10, 30, 1));
}

TEST_F(SizeDialog, LettersAndSurplusDigitsBeepAndAreNotTaken) {
    inDialog<InputSize>([](InputSize& dialog) {
        // The letter and the 5 after "100" are refused, one beep each. The box holds three digits.
        typeOver(dialog, "txtX", u"1a005");
        EXPECT_EQ(textIn(dialog, "txtX"), u"100");
        EXPECT_EQ(platform::steering::playedSystemSounds().size(), 2u);

        // The box is full, but the selected "10" makes room for the 4.
        control<QLineEdit>(dialog, "txtX").setSelection(0, 2);
        typeText(dialog, u"4");
        EXPECT_EQ(textIn(dialog, "txtX"), u"40");
        dialog.Unload();
    });
}

TEST_F(SizeDialog, TheBarsStartAtThePuzzleInHandAndRoundDown) {
    // Unlike a typed number, the size in hand is rounded down: 23 becomes 20, and 120 is cut to
    // the maximum of 100.
    glngPuzzleWidth = 23;
    glngPuzzleHeight = 120;
    inDialog<InputSize>([](InputSize& dialog) {
        EXPECT_EQ(textIn(dialog, "txtX"), u"20");
        EXPECT_EQ(textIn(dialog, "txtY"), u"100");
        EXPECT_FALSE(control(dialog, "txtH").isVisible());

        // Moving a bar writes the rounded number into its box, then focuses and selects it, so
        // typing can replace it at once.
        control<QScrollBar>(dialog, "vscY").setValue(13);
        EXPECT_EQ(control<QLineEdit>(dialog, "txtY").selectedText(), "10");
        EXPECT_EQ(dialog.focusWidget(), &control(dialog, "txtY"));
        dialog.Unload();
    });
}

TEST_F(SizeDialog, OnlyOkForANewPuzzleForgetsItsPathAndTexts) {
    const PuzzleInfo info{u"hint", u"answer", u"author", u"word", 3, 45000};
    setInfoInHand(info);
    gstrPuzzlePath = u"/a.tq4";
    // Both flags start out true, so the checks show that Esc clears gblnSizeOK and leaves
    // gblnHintUsed alone.
    gblnHintUsed = gblnSizeOK = true;

    inDialog<InputSize>([](InputSize& dialog) { pressKey(dialog, Qt::Key_Escape); });
    EXPECT_FALSE(gblnSizeOK);
    EXPECT_TRUE(gblnHintUsed);

    gblnSizeKeepInfo = true;
    inDialog<InputSize>([](InputSize& dialog) { click(dialog, "cmdOk"); });
    EXPECT_EQ(infoInHand(), info);
    EXPECT_EQ(gstrPuzzlePath, u"/a.tq4");
    // A confirmed size resets this even when the texts and the path are kept.
    EXPECT_FALSE(gblnHintUsed);

    gblnSizeKeepInfo = false;
    inDialog<InputSize>([](InputSize& dialog) { click(dialog, "cmdOk"); });
    // The prize word and its date outlive the new puzzle. Everything else returns to its default.
    EXPECT_EQ(infoInHand(), (PuzzleInfo{.prizeWord = u"word", .prizeDate = 45000}));
    EXPECT_EQ(gstrPuzzlePath, u"");
}

using CommentDialog = WindowTest;

TEST_F(CommentDialog, EnterWalksTheFieldsAndStoresOnceBothCommentsAreGiven) {
    inDialog<Com>([](Com& dialog) {
        const auto enter = [&](std::u16string_view text) {
            typeText(dialog, text);
            pressKey(dialog, Qt::Key_Return);
        };
        // One round through hint, answer, author and level. Enter on the level returns to the
        // hint, because the answer is empty and OK is disabled.
        for (const auto* text : {u"first", u"", u"someone", u""}) enter(text);
        EXPECT_FALSE(okEnabled(dialog));

        // The second round replaces the texts of the first. The answer is cut to 30 characters and
        // the author to 16.
        for (const auto* text : {u"a hint", u"123456789012345678901234567890X", u"abcdefghijklmnopqrst"})
            enter(text);
        // Moves the level from 0 to 1. The Enter after it stores and closes the dialog.
        pressKey(dialog, Qt::Key_Down);
        enter(u"");
    });
    EXPECT_EQ(infoInHand(),
              (PuzzleInfo{u"a hint", u"123456789012345678901234567890", u"abcdefghijklmnop", u"", 1}));
    EXPECT_EQ(readSetting(setting::kStarMaker), u"abcdefghijklmnop");
}

TEST_F(CommentDialog, AStoredHintMayBeEmptiedAndAnUnknownLevelSelectsNone) {
    // Level 7 matches no entry, and the empty selection is stored as -1. The player "A" is offered
    // as an author but not entered for a puzzle without one.
    setInfoInHand({.hint = u"hint", .level = 7});
    gudtPlayers.Name[0] = u"A";
    inDialog<Com>([](Com& dialog) {
        typeOver(dialog, "txtCom1", u"");
        click(dialog, "cmdOk");
    });
    EXPECT_EQ(infoInHand(), PuzzleInfo{.level = -1});
}

TEST_F(CommentDialog, TheLastAuthorHeadsThePlayersAndF3AndEscStoreNothing) {
    writeSetting(setting::kStarMaker, u"B");
    // B is listed once, at the head, and the empty name is left out: "B;A;C;".
    gudtPlayers.Name = {u"A", u"B", u"", u"C"};
    inDialog<Com>([](Com& dialog) {
        const auto& authors = control<QComboBox>(dialog, "cmbUser");
        QString listed;
        for (int i = 0; i < authors.count(); ++i) listed += authors.itemText(i) + ';';
        EXPECT_EQ(listed, "B;A;C;");
        EXPECT_EQ(authors.currentText(), "B");

        typeText(dialog, u"hint");
        pressKey(dialog, Qt::Key_F3);
    });
    inDialog<Com>([](Com& dialog) { pressKey(control(dialog, "cmbLevel"), Qt::Key_Escape); });
    EXPECT_EQ(infoInHand(), PuzzleInfo{});
}

// The comment dialog below it is cancelled afterwards.
void inPrizeDialog(std::function<void(fKensho&)> action) {
    // The key combination opens the prize dialog on top and comes back when that one is closed.
    // Only then is the comment dialog unloaded.
    inDialog<Com>([&](Com& dialog) {
        whenModal<fKensho>(action);
        pressKey(dialog, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        dialog.Unload();
    });
}

using PrizeDialog = WindowTest;

TEST_F(PrizeDialog, ADateIsStoredAsItsDayAndAnythingElseAsNone) {
    // 45325 is the day number of 3 February 2024, counted from 30 December 1899. Good and bad
    // dates alternate, so each bad one has to wipe out a stored date. 30 February does not exist
    // and counts as none, while a two-digit year and full-width digits are understood.
    const std::pair<std::u16string, double> cases[] = {{u"2024/2/3", 45325},         {u"2024/02/30", 0},
                                                       {u"24-2-3", 45325},           {u"soon", 0},
                                                       {u"２０２４年2月3日", 45325}, {u"", 0}};
    for (const auto& each : cases) {
        inPrizeDialog([&](fKensho& dialog) {
            EXPECT_EQ(textIn(dialog, "txtDate"), gdatPrizeDate == 0 ? u"" : u"2024/02/03");
            typeOver(dialog, "txtPass", u"secret");
            pressKey(dialog, Qt::Key_Return);
            // The date box shows the date of the previous case, selected. Without this key the
            // empty case would leave it standing.
            pressKey(dialog, Qt::Key_Backspace);
            typeText(dialog, each.first);
            pressKey(dialog, Qt::Key_Return);
        });
        EXPECT_EQ(gdatPrizeDate, each.second) << platform::toQt(each.first).toStdString();
    }

    inPrizeDialog([](fKensho& dialog) {
        typeText(dialog, u"other");
        pressKey(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(gstrPrizeWord, u"secret");
}

class ImportPreview : public WindowTest {
protected:
    ImportPreview() {
        glngPuzzleWidth = 4;
        glngPuzzleHeight = 1;
        // The engine keeps a pointer to this drawing and writes into it.
        InitTable(4, 1, 1, 1, kDefaultCellSize, drawing.data(), kSet, nullptr);
    }
    // Takes the pointer away from the engine before the drawing is destroyed.
    ~ImportPreview() override { InitTable(0, 0, 0, 0, 0, nullptr, 0, nullptr); }

    void preview(std::function<void(Preview&)> action) {
        whenModal<Preview>(std::move(action));
        // Two picture columns fall on each of the four puzzle columns: red, green, blue and white.
        Preview(pictureFromText({"rrggbb..", "rrggbb..", "rrggbb.."})).showModal();
    }

    static std::string fourSamplesOf(const Preview& dialog, const char* box) {
        // One sample from each quarter of the bottom row, so the string names the four puzzle
        // columns in order.
        const std::string row = pictureText(pictureOf(dialog, box)).back();
        return {row[0], row[30], row[60], row[95]};
    }

    std::vector<Cell> drawnCells() const { return {drawing.begin(), drawing.begin() + 4}; }

    Grid<Cell> drawing{kDrawingSide, kDrawingSide};
};

TEST_F(ImportPreview, OkDrawsWhatTheChosenChannelAndThresholdShow) {
    preview([](Preview& dialog) {
        EXPECT_EQ(fourSamplesOf(dialog, "picOrg"), "rgb.");
        EXPECT_EQ(fourSamplesOf(dialog, "picPre"), "###.");
        // The lower threshold leaves no colour dark enough in the first mode.
        control<QScrollBar>(dialog, "hscValue").setValue(80);
        EXPECT_EQ(control<QLabel>(dialog, "lblVal").text(), " 80");
        EXPECT_EQ(fourSamplesOf(dialog, "picPre"), "....");

        // With a single channel chosen, a colour is light where it has that channel. optColor1
        // leaves red and white light, which gives ".##.", and since it is clicked last, OK draws
        // just that.
        for (const auto& [option, shown] :
             {std::pair{"optColor3", "##.."}, {"optColor2", "#.#."}, {"optColor1", ".##."}}) {
            click(dialog, option);
            EXPECT_EQ(fourSamplesOf(dialog, "picPre"), shown);
        }
        click(dialog, "cmdOk");
    });
    EXPECT_TRUE(glngImportOK);
    EXPECT_THAT(drawnCells(), ElementsAre(Cell::Blank, Cell::Black, Cell::Black, Cell::Blank));
}

TEST_F(ImportPreview, EscLeavesTheDrawingAlone) {
    // Set beforehand, so that the check proves Esc clears it.
    glngImportOK = true;
    preview([](Preview& dialog) { pressKey(dialog, Qt::Key_Escape); });
    EXPECT_FALSE(glngImportOK);
    EXPECT_THAT(drawnCells(), testing::Each(Cell::Blank));
}

}  // namespace
}  // namespace tessa::test
