/*
 * Carries out the commands that change the whole board or its cell size. Undo and redo share
 * stepThroughLog, which takes the engine call, the two flags and the message from a LogDirection.
 * The others change the game first and then have the stage show the result.
 */
#include "play/screen/edit_commands.h"

#include "core/app_state.h"
#include "core/messages.h"
#include "core/music.h"
#include "core/questions.h"
#include "engine/tessa32.h"
#include "play/rules/clue_marks.h"
#include "play/rules/display_cells.h"
#include "play/rules/window_layout.h"

namespace tessa {

using platform::Point;

namespace {

constexpr int kTitleFlashes = 6;
constexpr platform::Ticks kTitleFlashTime = 100;

// One of the two ways through the move log.
struct LogDirection {
    decltype(&HandUnDo) step;
    bool Game::*canGoOn;
    bool Game::*canTurnBack;
    std::u16string_view atTheEnd;
};

constexpr LogDirection kBackwards{HandUnDo, &Game::canUndo, &Game::canRedo, u"これ以上戻れません。"};
constexpr LogDirection kForwards{HandToTo, &Game::canRedo, &Game::canUndo, u"これ以上進めません。"};

void stepThroughLog(Stage& stage, const LogDirection& direction) {
    Game& game = stage.game;
    // Null while the thumbnail is closed; the engine is then given no context to draw it in.
    Mini* thumbnail = stage.tools.thumbnail();
    const Point cursor = stage.board.highlights().stepCell();

    Point changed = cursor;
    const int result =
        direction.step(thumbnail ? &thumbnail->dc() : nullptr, glngMiniCell, &changed.x, &changed.y);
    game.mblnModified = true;
    // Any result but kMoreSteps bars a further step this way. With kNoStep the function ends
    // before canTurnBack is touched, so a step that was not made does not open the way back.
    game.*direction.canGoOn = result == kMoreSteps;
    if (result == kNoStep) {
        ShowWarningBox(direction.atTheEnd);
        return;
    }
    game.*direction.canTurnBack = true;

    if (gblnMoveGuide && CheckClueMarks(game.puzzle(), changed.x, changed.y))
        mmPut2(changed.x, changed.y, cursor.x, cursor.y);
}

void flashTitle(SkinnedWindow& window) {
    const std::u16string title = window.title();
    // Steps 0, 2 and 4 blank the title and 1, 3 and 5 put it back, and the call blocks through all
    // six waits. The last line leaves the title standing even if the count becomes odd.
    for (int flash = 0; flash < kTitleFlashes; ++flash) {
        window.setTitle(flash % 2 == 0 ? u"" : title);
        platform::sleep(kTitleFlashTime);
    }
    window.setTitle(title);
}

// No size, or a minimized window, leaves the layout as it is.
void changeCellSize(Stage& stage, std::optional<int> cellSize) {
    if (cellSize && !stage.window.isMinimized()) stage.LayoutWindow(*cellSize);
}

}  // namespace

void mnuBack_Click(Stage& stage) {
    stepThroughLog(stage, kBackwards);
}

void mnuNext_Click(Stage& stage) {
    stepThroughLog(stage, kForwards);
}

void mnuStore_Click(Stage& stage) {
    Stage::finishRedrawing();
    flashTitle(stage.window);
    stage.game.store();
}

void mnuRestore_Click(Stage& stage) {
    stage.game.restore();
    stage.repaintPuzzle();
}

void mnuClear_Click(Stage& stage) {
    if (!userAgrees(u"パズルを最初からやり直します。")) return;

    // The game is reset before anything is drawn, since the repaint shows its state.
    stage.game.startOver();
    stage.board.highlights().forget();
    stage.tools.clueWindows().Cls();
    stage.repaintPuzzle();
    stage.status.ShowClock(0);
    Stage::finishRedrawing();
    playGameStart();
}

void mnuSizeBig_Click(Stage& stage) {
    changeCellSize(stage, biggerCellSize(glngCellSize));
}

void mnuSizeSmall_Click(Stage& stage) {
    changeCellSize(stage, smallerCellSize(glngCellSize, displaySize(stage.game.puzzle().clues).width));
}

}  // namespace tessa
