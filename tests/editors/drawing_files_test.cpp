/*
 * Drives the drawing editor through menus, shortcuts, the mouse and file drops, then checks what
 * reached the disk and what became of the current drawing. A test queues its replies to the coming
 * dialogs, issues a command, and looks at the shown cells, the collected messages and
 * gstrPuzzlePath. Replies have to be queued before the command, because its dialogs run before it
 * returns. Saving writes a pair of files with one base name, the .mo4 drawing and the .tq4 puzzle,
 * and several tests turn on that pair.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "core/puzzle_file.h"
#include "editors/dialogs/import_preview.h"
#include "platform/qt_bridge.h"
#include "platform/steering.h"
#include "tests/editors/drawing_editor_fixture.h"
#include "tests/support/picture_text.h"

namespace tessa::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EditorFiles : public DrawingEditorTest {
protected:
    EditorFiles() { start(); }

    // Its left fifth is black.
    static QImage picture() { return platform::toQt(pictureFromText({"##........"})); }

    // The bytes are BMP whatever the name ends in; the drop test writes photo.JPEG this way and
    // still gets it opened.
    std::u16string writePicture(const std::u16string& name) const {
        picture().save(platform::toQt(appFolder.path(name)), "BMP");
        return appFolder.path(name);
    }

    // The handler runs after this helper has returned, so it holds copies. The button name is
    // copied as a pointer, which suits the string literals passed here.
    static void answerPreview(const std::u16string& title, const char* button) {
        whenModal<Preview>([=](Preview& dialog) {
            EXPECT_EQ(dialog.title(), title);
            click(dialog, button);
        });
    }

    // Asks the File menu instead of the model: Save is enabled while there are changes to save.
    // The menu has to be refreshed first, or the item would still show an earlier state.
    bool modified() {
        editor->refreshMenu(Menu::DrawFile);
        return isEnabled(Item::DrawSave);
    }
};

TEST_F(EditorFiles, ADrawingIsSavedWithItsPuzzleAndKeepsAllThatItWasOpenedWith) {
    // The cross is shown as an empty cell and splits the run in the saved clues, so row 0 gives 2
    // and 1, not 4.
    DrawingFile file = drawingOf({"##x#"}, {15, 10});
    file.colours.at(0, 0) = 5;
    file.info = {u"ヒント", u"答え", u"作者", u"合言葉", 3, 40000};
    file.authorKind = AuthorKind::Typist;
    open(writeDrawing(u"Old.MO4", file));
    EXPECT_EQ(editor->title(), u"ヒント");
    EXPECT_EQ(shown(4, 1), BoardText{"##.#"});
    EXPECT_FALSE(modified());

    clickCell({14, 9});
    saveAs(appFolder.path(u"新しい絵"));
    EXPECT_FALSE(modified());

    const PuzzleFile puzzle = loadPuzzleFile(appFolder.path(u"新しい絵.tq4"));
    EXPECT_THAT(puzzle.clues.rows.cluesOf(0), ElementsAre(2, 1));
    EXPECT_THAT(puzzle.clues.columns.cluesOf(14), ElementsAre(1));
    EXPECT_EQ(puzzle.info, file.info);
    EXPECT_EQ(puzzle.picture.at(0, 0), 5);
    EXPECT_EQ(puzzle.authorKind, AuthorKind::Typist);

    file.drawing.at(14, 9) = Cell::Black;
    // The two saved files differ here: the puzzle keeps the Typist it was opened with, while the
    // drawing is written with Creator.
    file.authorKind = AuthorKind::Creator;
    EXPECT_TRUE(loadDrawingFile(appFolder.path(u"新しい絵.mo4")) == file);

    // Clearing the first cell shortens the run of two, so 2, 1 becomes 1, 1. That the puzzle
    // changes shows that Ctrl+S writes both files again under the chosen name.
    clickCell({0, 0}, Qt::RightButton);
    pressCtrl(Qt::Key_S);
    EXPECT_THAT(loadPuzzleFile(appFolder.path(u"新しい絵.tq4")).clues.rows.cluesOf(0), ElementsAre(1, 1));
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(EditorFiles, ARefusedFileChangesNothingAndIsNeverSavedOver) {
    platform::steering::setWorkArea({0, 0, 800, 600});
    platform::Bytes cutShort = encodeDrawing(drawingOf({"####"}));
    cutShort.pop_back();
    // Leaves a modified drawing whose pattern differs from the "####" in the refused files, so a
    // partly loaded file would show up below.
    clickCell({1, 0});

    for (const auto& [path, complaint] : std::vector<std::pair<std::u16string, std::u16string>>{
             {writeFile(u"short.mo4", cutShort), u"エラー"},
             {writeDrawing(u"narrow.mo4", drawingOf({"####"}, {9, 10})), u"不正なファイルです。"},
             {writeDrawing(u"huge.mo4", drawingOf({"####"}, {100, 100})), u"画面サイズが狭いため"},
             {writeFile(u"broken.bmp", {1, 2, 3}), u"エラー"},
             {writeFile(u"notes.txt", {1, 2, 3}), u"読み込み可能なフォーマットでありません。"},
         }) {
        SCOPED_TRACE(platform::toQt(path).toStdString());
        const platform::Bytes before = platform::readFile(path);
        open(path);
        // The first message is the question about losing the changes, the second the complaint.
        // The drawing stays modified through every round, so the count holds for each path.
        ASSERT_EQ(messages.size(), 2U);
        EXPECT_NE(takeMessages().back().find(complaint), std::u16string::npos);
        EXPECT_EQ(shown(10, 1), BoardText{".#........"});

        // If the refused path had been taken over, Ctrl+S would write there without a dialog and
        // change the bytes compared next.
        cancelFileDialog();
        pressCtrl(Qt::Key_S);
        EXPECT_EQ(platform::readFile(path), before);
    }
}

TEST_F(EditorFiles, EveryCommandThatWouldLoseTheDrawingAsksFirstAndCancelKeepsIt) {
    const std::u16string path = writeDrawing(u"cat.mo4", drawingOf({"...#"}));
    open(path);
    clickCell({0, 0});
    // Pasting needs a picture on the clipboard to get as far as its question.
    QGuiApplication::clipboard()->setImage(picture());

    for (const auto& [item, question] : std::vector<std::pair<Item, std::u16string>>{
             {Item::DrawNew, u"新しいパズルを作成します。"},
             {Item::DrawOpen, u"新しいパズルを開くと"},
             {Item::DrawImportPicture, u"画像を読み込むと"},
             {Item::DrawPastePicture, u"画像を貼り付けると"},
             {Item::DrawBackToTitle, u"パズルは変更されています。"},
             {Item::DrawExit, u"パズルは変更されています。"},
         }) {
        SCOPED_TRACE(static_cast<int>(item));
        // Queued anew for each command, since one Cancel answers one question.
        answers = {Answer::Cancel};
        chooseItem(*editor, item);
        ASSERT_EQ(messages.size(), 1U);
        EXPECT_TRUE(takeMessages().front().starts_with(question));
        EXPECT_EQ(shown(4, 1), BoardText{"#..#"});
        EXPECT_EQ(gstrPuzzlePath, path);
        EXPECT_TRUE(modified());
    }
    QGuiApplication::clipboard()->clear();
    EXPECT_THAT(shell.closed, IsEmpty());
}

TEST_F(EditorFiles, AfterARefusedNameTheOverwriteSaveAsksForAnother) {
    clickCell({0, 0});
    saveAs(appFolder.path(u"picture.txt"));
    EXPECT_THAT(takeMessages(), ElementsAre(u"不正なファイルです。"));
    EXPECT_FALSE(platform::isFile(appFolder.path(u"picture.txt")));

    // The refused name was not kept as the drawing's path, so Ctrl+S has to open the file dialog,
    // which takes this answer.
    answerFileDialog(appFolder.path(u"picture.mo4"));
    pressCtrl(Qt::Key_S);
    EXPECT_FALSE(modified());
}

TEST_F(EditorFiles, AnUnrelatedPuzzleIsNotReplacedUnasked) {
    appFolder.write(u"cat.tq4", "precious");
    clickCell({0, 0});
    answers = {Answer::Cancel};
    saveAs(appFolder.path(u"cat.mo4"));
    EXPECT_THAT(takeMessages(), ElementsAre(u"cat.tq4 は既に存在します。上書きしますか？"));
    // After the Cancel the drawing still has no path, so Ctrl+S asks for a name again; cancelling
    // that too must leave both files of the pair alone.
    cancelFileDialog();
    pressCtrl(Qt::Key_S);
    EXPECT_EQ(appFolder.read(u"cat.tq4"), "precious");
    EXPECT_FALSE(platform::isFile(appFolder.path(u"cat.mo4")));

    // With no Cancel queued the overwrite goes ahead. The old text could not load as a puzzle, so
    // a width of 10 proves it was replaced.
    saveAs(appFolder.path(u"cat.mo4"));
    EXPECT_EQ(loadPuzzleFile(appFolder.path(u"cat.tq4")).width(), 10);
}

TEST_F(EditorFiles, TheDrawingStaysModifiedWhenItsPuzzleCannotBeWritten) {
    open(writeDrawing(u"cat.mo4", drawingOf({"#"})));
    // A folder of the puzzle's name makes that half of the save fail. It is created after opening,
    // just before the save that runs into it.
    appFolder.makeFolder(u"cat.tq4");
    clickCell({1, 0});
    pressCtrl(Qt::Key_S);
    EXPECT_EQ(messages.size(), 1U);
    EXPECT_TRUE(modified());
}

TEST_F(EditorFiles, ADrawingOpenedInColourModeIsSeeded) {
    pressKey(*editor, Qt::Key_F5);
    open(writeDrawing(u"cat.mo4", drawingOf({".#"})));
    EXPECT_EQ(editor->title(), u"マウスによる作成（カラーモード）");
    EXPECT_EQ(shown(3, 1), BoardText{".#."});
}

TEST_F(EditorFiles, OnlyThePictureCommandsKeepTheDrawingsPath) {
    const std::u16string path = writeDrawing(u"cat.mo4", drawingOf({"...#"}));
    open(path);

    answerFileDialog(path);
    chooseItem(*editor, Item::DrawImportPicture);
    EXPECT_THAT(takeMessages(), ElementsAre(u"読み込み可能画像ファイルではありません。"));

    answerFileDialog(writePicture(u"photo.bmp"));
    answerPreview(u"画像の読み込み", "cmdCancel");
    chooseItem(*editor, Item::DrawImportPicture);
    EXPECT_EQ(shown(4, 1), BoardText{"...#"});
    EXPECT_FALSE(modified());

    QGuiApplication::clipboard()->setImage(picture());
    // The picture is one pixel high but is stretched over the drawing: its black fifth becomes two
    // cells in both rows shown.
    answerPreview(u"画像の貼り付け", "cmdOk");
    pressCtrl(Qt::Key_V);
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(shown(4, 2), (BoardText{"##..", "##.."}));
    EXPECT_TRUE(modified());
    EXPECT_EQ(gstrPuzzlePath, path);

    // The same picture through Open instead of Import replaces the drawing as a whole, so the path
    // is emptied and a later save cannot land on cat.mo4.
    answerFileDialog(appFolder.path(u"photo.bmp"));
    answerPreview(u"画像の読み込み", "cmdOk");
    pressCtrl(Qt::Key_O);
    EXPECT_EQ(gstrPuzzlePath, u"");
}

TEST_F(EditorFiles, OneSuitableFileCanBeDroppedAndIsOpenedAMomentLater) {
    const std::u16string drawing = writeDrawing(u"cat.mo4", drawingOf({"...#"}));
    const std::u16string photo = writePicture(u"photo.JPEG");
    EXPECT_FALSE(drop({drawing, photo}));
    EXPECT_FALSE(drop({appFolder.write(u"notes.txt")}));
    EXPECT_FALSE(drop({appFolder.path(u"missing.mo4")}));
    // In colour mode a picture is refused even on its own; after F4 the same file is accepted.
    pressKey(*editor, Qt::Key_F5);
    EXPECT_FALSE(drop({photo}));
    pressKey(*editor, Qt::Key_F4);

    EXPECT_TRUE(drop({drawing}));
    // The first drop is still waiting to be opened, and until then a further one is turned away.
    EXPECT_FALSE(drop({photo}));
    platform::steering::advance(200);
    EXPECT_EQ(shown(4, 1), BoardText{"...#"});

    clickCell({2, 0});
    answers = {Answer::Cancel};
    // The drop is accepted before the question is asked, so it returns true although the answer
    // will be Cancel.
    EXPECT_TRUE(drop({photo}));
    platform::steering::advance(200);
    EXPECT_THAT(
        takeMessages(),
        ElementsAre(u"画像を読み込むと、現在編集中のパズルは失われます。\r\n（コメントなどは失われません）"));
    EXPECT_EQ(gstrPuzzlePath, drawing);

    answerPreview(u"画像の読み込み", "cmdOk");
    EXPECT_TRUE(drop({photo}));
    platform::steering::advance(200);
    EXPECT_EQ(shown(4, 1), BoardText{"##.."});
    EXPECT_EQ(gstrPuzzlePath, u"");
}

}  // namespace
}  // namespace tessa::test
