/*
 * Runs the window in which puzzles are played and moves it between the title screen and a puzzle
 * in hand. Menu items, shortcuts and board signals are passed on to the parts that do the work;
 * the loader calls back into StartPuzzle or ReturnToTitle, and both begin by putting the old
 * puzzle away. Closing goes through Form_QueryUnload, which weighs gblnQuitOnClose and
 * glngAppState and may turn the close into a return to the title. Form_Unload then gives back the
 * state shared with other windows.
 */
#include "play/play_screen.h"

#include <algorithm>
#include <utility>

#include "core/app_state.h"
#include "core/dialog_data.h"
#include "core/messages.h"
#include "core/music.h"
#include "core/puzzle_data.h"
#include "core/questions.h"
#include "engine/tessa32.h"
#include "kit/menus/popup_menu.h"
#include "kit/skin/theme.h"
#include "kit/windows/window_helpers.h"
#include "platform/desktop.h"
#include "platform/qt_bridge.h"
#include "play/rules/hint_command.h"
#include "play/rules/item_states.h"
#include "play/rules/puzzle_texts.h"
#include "play/rules/window_layout.h"
#include "play/screen/drawing_export.h"
#include "play/screen/edit_commands.h"
#include "play/screen/help_commands.h"
#include "play/screen/preferences_command.h"

namespace tessa {
namespace {

constexpr Shortcut kShortcuts[] = {
    {Chord::Ctrl, Qt::Key_A, Item::Hint},
    {Chord::Ctrl, Qt::Key_B, Item::BiggerCells},
    {Chord::Ctrl, Qt::Key_C, Item::TemporarySave},
    {Chord::Ctrl, Qt::Key_G, Item::QuickStart},
    {Chord::Ctrl, Qt::Key_L, Item::SmallerCells},
    {Chord::Ctrl, Qt::Key_M, Item::ChoosePuzzle},
    {Chord::Ctrl, Qt::Key_N, Item::Open},
    {Chord::Ctrl, Qt::Key_S, Item::Save},
    {Chord::Ctrl, Qt::Key_V, Item::TemporaryRestore},
    {Chord::Ctrl, Qt::Key_W, Item::Redo},
    {Chord::Plain, Qt::Key_Backspace, Item::Undo},
    {Chord::Plain, Qt::Key_Home, Item::StartOver},
    {Chord::Plain, Qt::Key_F6, Item::PreviousPuzzle},
    {Chord::Plain, Qt::Key_F7, Item::NextPuzzle},
};

// All three modifiers must be down together; Form_KeyDown then looks for W or G.
constexpr Qt::KeyboardModifiers kSecretChord = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;

// How long a title button shows its pressed look before it acts.
constexpr platform::Ticks kTitleButtonPause = 1000;

platform::Size titleWindowSize() {
    return {kTitlePictureSize.width + 2 * kFrameEdge,
            kBoardOrigin.y + kTitlePictureSize.height + StatusBar::barHeight() + kFrameEdge};
}

// True once mnuMouse_Click has picked the drawing editor, or when the state names the clue editor.
// The window then closes without questions, and Form_Unload sets the drawing offset for the
// editor.
bool editorIsNext() {
    return glngAppState == AppState::ClueEditor || glngAppState == AppState::DrawingEditor;
}

// Silent while Shift is held, and when the first rank still has the empty name.
void announceBestTime() {
    const RankEntry best = rankingInHand().front();
    if (!platform::shiftDown() && best.name != kEmptyRankName) ShowInfoBox(bestTimeText(best));
}

}  // namespace

Hand::Hand(Shell& shell)
    : MainWindow(shell, {Menu::PlayFile, 4},
                 {.secondButton = SecondButton::Minimise, .buttonTooltips = true}),
      stage_(*this, *this),
      title_(stage_),
      input_(stage_),
      completion_(stage_,
                  [this] {
                      ReturnToTitle();
                      title_.Timer3_Timer();
                  }),
      analysis_(stage_, completion_),
      loader_(stage_, {.StartPuzzle = [this](const PuzzleFile& file) { StartPuzzle(file); },
                       .ReturnToTitle = [this] { ReturnToTitle(); }}),
      help_(*this) {
    setObjectName("Hand");
    gstrPrizeWord.clear();
    gdatPrizeDate = 0;
    glngLevel = 0;
    gblnSwapButtons = platform::buttonsSwapped();
    gblnPlayUp = true;
    SetOffset(0, 0);

    addCommands();
    setShortcuts(kShortcuts);
    connectBoard();
    ApplySkin(*this);
    // Comes last, since it sets the menu states and lays out and paints the window, for which the
    // commands, the board and the skin should be ready.
    ReturnToTitle();
}

Hand::~Hand() {
    // Only a window that is destroyed without having closed has anything left to take back.
    if (MainWindow::current() == this) Hand::Form_Unload();
}

void Hand::loadStartFile() {
    // The path is emptied as it is taken, so a second call does not load the same file again.
    if (!gstrStartFile.empty()) loader_.loadSoon(std::exchange(gstrStartFile, {}));
}

void Hand::addCommands() {
    const std::pair<Item, std::function<void()>> table[] = {
        {Item::QuickStart, [this] { loader_.mnuEasyOpen(); }},
        {Item::Open, [this] { loader_.mnuNewLoad_Click(); }},
        {Item::Save, [this] { stage_.game.mnuSave_Click(); }},
        {Item::BackToTitle, [this] { closeGame(); }},
        {Item::Exit, [this] { exitProgram(); }},

        {Item::TemporarySave, [this] { mnuStore_Click(stage_); }},
        {Item::TemporaryRestore, [this] { mnuRestore_Click(stage_); }},
        {Item::BiggerCells, [this] { mnuSizeBig_Click(stage_); }},
        {Item::SmallerCells, [this] { mnuSizeSmall_Click(stage_); }},
        {Item::Redo, [this] { mnuNext_Click(stage_); }},
        {Item::Undo, [this] { mnuBack_Click(stage_); }},
        {Item::Preferences, [this] { mnuOption_Click(); }},

        {Item::StartOver, [this] { mnuClear_Click(stage_); }},
        {Item::Hint, [this] { mnuHint_Click(stage_.game); }},
        {Item::AuthorComment, [this] { mnuCom_Click(stage_.game.mintAuthorKind); }},
        {Item::Ranking, [this] { completion_.mnuStar_Click(); }},
        {Item::ShowThumbnail, [this] { stage_.tools.ShowMini(!gblnMiniOpen); }},
        {Item::ShowToolbar, [this] { stage_.tools.ShowTool(!gblnPlayToolbarOpen); }},
        {Item::NextPuzzle, [this] { loader_.mnuMondai_Click(1); }},
        {Item::PreviousPuzzle, [this] { loader_.mnuMondai_Click(-1); }},
        {Item::ChoosePuzzle, [this] { loader_.mnuView_Click(); }},

        {Item::HelpContents, [this] { help_.mnuCaption_Click(); }},
        {Item::ProductPage, [this] { help_.mnuWeb_Click(); }},
        {Item::SupportMail, mnuMail_Click},
        {Item::About, mnuAbout_Click},

        {Item::ExportDrawing, [this] { mnuMOU_Click(stage_); }},
    };
    // The commands capture this window, and those for the thumbnail and the toolbar read their
    // flag when they run, so each call asks for the opposite of what is then open.
    for (const auto& [item, command] : table) commands().add(item, command);
}

void Hand::SetMenuEnabled() {
    setPlayItemStates(stage_.game, rolledUp());
    stage_.tools.updateToolbarIcons();
}

// The title screen and the board input each ignore the pointer while it is the other's turn.
void Hand::connectBoard() {
    BoardView* board = &stage_.board;
    connect(board, &BoardView::pressed, this, [this](const PointerEvent& press) {
        title_.pointerPressed(press);
        input_.picMain_MouseDown(press);
    });
    connect(board, &BoardView::doubleClicked, this, [this](const PointerEvent& press) {
        title_.pointerPressed(press);
        input_.picMain_DblClick(press);
    });
    connect(board, &BoardView::moved, this, [this](const PointerEvent& move) {
        ClearMenuOn();
        title_.pointerMoved(move.at);
        input_.picMain_MouseMove(move);
    });
    connect(board, &BoardView::released, this, &Hand::picMain_MouseUp);

    // Queued, or the program that the file was dragged from would wait for the answer to the save question.
    connect(
        board, &BoardView::fileDropped, this,
        [this](const QString& path) { loader_.fileDropped(platform::fromQt(path)); }, Qt::QueuedConnection);

    connect(&board->scroller(), &clsScroller::zoomIn, this, [this] { runCommand(Item::BiggerCells); });
    connect(&board->scroller(), &clsScroller::zoomOut, this, [this] { runCommand(Item::SmallerCells); });
}

// The input sees the release first, so that a stroke is finished before a menu opens. The title
// button comes last, because its click may start a puzzle or close the window.
void Hand::picMain_MouseUp(const PointerEvent& release) {
    input_.picMain_MouseUp(release);
    if (release.button == Qt::RightButton && stage_.board.rect().contains(platform::toQt(release.at)))
        OpenSolvedMenu();
    if (const std::optional<TitleButton> button = title_.pointerReleased(release))
        titleButtonClicked(*button);
}

void Hand::titleButtonClicked(TitleButton button) {
    // While a load is pending, Make and Bye do nothing and Play still acts. The press is dropped
    // in either case, or the button would go on looking pressed. Bye skips the pause, since
    // confirmExit shows it pressed during the question.
    const bool acts = button == TitleButton::Play || !loader_.pending();
    if (acts && button != TitleButton::Bye) platform::sleep(kTitleButtonPause);
    title_.dropPress();
    if (!acts) return;

    switch (button) {
        case TitleButton::Play: loader_.mnuEasyOpen(); break;
        case TitleButton::Make: mnuMouse_Click(); break;
        case TitleButton::Bye: exitProgram(); break;
    }
}

bool Hand::Form_KeyDown(const QKeyEvent& key) {
    // W goes on to the ordinary handling below, while G is always taken here, even when there is
    // neither a puzzle to analyse nor a solved one to celebrate.
    if (key.modifiers().testFlags(kSecretChord)) {
        if (key.key() == Qt::Key_W) title_.Timer3_Timer();
        if (key.key() == Qt::Key_G) {
            if (stage_.game.takesMoves()) {
                StartAutoAnalysis();
            } else if (gblnSolved) {
                completion_.PlayCompletionEffect();
            }
            return true;
        }
    }
    // The window's own keys go first. The board input gets what they leave, and then just keys
    // without a modifier chord, so an unused Ctrl combination does not act on the board.
    return MainWindow::Form_KeyDown(key) || (chordOf(key) == Chord::Plain && input_.keyDown(key));
}

bool Hand::Form_KeyUp(const QKeyEvent& key) {
    input_.keyUp(key);
    if (key.key() == Qt::Key_Menu) OpenSolvedMenu();
    return MainWindow::Form_KeyUp(key);
}

bool Hand::event(QEvent* event) {
    // Once another window is active or a modal one blocks this, the release of a held key or
    // button may never arrive here. Letting go now keeps a stroke from going on by itself.
    if (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::WindowBlocked) input_.letGo();
    return MainWindow::event(event);
}

void Hand::titleBarDoubleClicked(Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        setRolledUp(!rolledUp());
    } else if (!rolledUp()) {
        stage_.tools.resetPlaces();
    }
}

void Hand::pointerOverFrame(FramePart part) {
    // The close box is left out because closeBoxLookChanged lights the Bye button for it, and
    // clearing the hover here would undo that.
    if (part != FramePart::CloseBox) title_.ClearTitleHover();
}

// Ties the frame's close box to the title screen's Bye button: any look but the normal one lights
// the button, and the pressed look also presses it.
void Hand::closeBoxLookChanged(ButtonLook look) {
    title_.hover(look == ButtonLook::Normal ? std::nullopt : std::optional(TitleButton::Bye));
    if (look == ButtonLook::Pressed) {
        title_.press(TitleButton::Bye);
    } else {
        title_.dropPress();
    }
}

void Hand::Form_Paint() {
    stage_.fillWindow();
    title_.DrawTitleScreen();
}

void Hand::Form_Resize() {
    // A minimised or rolled-up window falls silent, and the music of the scene starts again when
    // it is opened up.
    if (isMinimized() || rolledUp()) {
        if (gblnSound) StopMusic();
    } else {
        PlaySceneMusic();
    }
    Form_Paint();
    stage_.tools.arrange();
}

void Hand::StartPuzzle(const PuzzleFile& file) {
    // One puzzle can follow another without the title between them, so the old one is cleared away
    // before anything of the new one is set up.
    putPuzzleAway();
    title_.hide();
    StopMusic();
    glngMusicRequest = Scene::None;  // nothing is to play before the start sound
    setRolledUp(false);
    setTitle(unsolvedTitle());

    stage_.game.begin(file);
    // Hands the board's drawing surface to the engine. Form_Unload takes it back with a null one,
    // so the two belong together.
    Set_hDC(&stage_.board.dc());
    show();  // the command line's puzzle can start before the window is up, and its tool windows need it
    stage_.LayoutWindow(kDefaultCellSize);
    stage_.status.ShowClock(0);

    announceBestTime();
    FocusFormIfReady(*this);
    Stage::finishRedrawing();
    playGameStart();
    // Sets the start of the clock back by the time already played: at tick 100000 with a play time
    // of 30000 the base is 70000, and counting goes on from 30000. A negative play time counts as
    // 0. It is set after the best-time box and the start sound, so that waiting there costs the
    // player nothing.
    stage_.game.mlngClockBase = platform::ticks() - std::max(file.playTime, 0);
    completion_.startClock();
}

// Also runs from the constructor and after an agreed close, so it must work with or without a
// puzzle in hand. It cancels a pending load and forgets the puzzle's path, author and set before
// the title is shown, and updates the menu states last, when they can reflect all of this.
void Hand::ReturnToTitle() {
    putPuzzleAway();
    stage_.tools.closeAll();
    loader_.cancel();
    glngAppState = AppState::Normal;
    gblnFromSet = false;
    gstrPuzzlePath.clear();
    gstrAuthor.clear();
    SelObj(platform::kBlack, platform::kBlack, glngCellSize);

    title_.show();
    setRolledUp(false);
    setTitle(kAppTitle);
    PlaceInWorkArea(*this, centreOfWorkArea(titleWindowSize()), titleWindowSize());
    Form_Paint();
    SetMenuEnabled();
}

// Leaves nothing that belongs to the puzzle on the board, if there is one.
void Hand::putPuzzleAway() {
    closeOpenMenu();
    // The timers stop before the game ends, so that none of them fires for a puzzle that is gone.
    completion_.stopTimers();
    stage_.tools.closeForPuzzle();
    stage_.game.end();
    input_.letGo();

    glngCellSize = kDefaultCellSize;
    stage_.board.setScrollRanges({});
    stage_.board.highlights().forget();
    stage_.status.clearClock();
    stage_.status.setMessage({});
}

void Hand::StartAutoAnalysis() {
    // A close during the analysis is refused by Form_QueryUnload, which just asks it to stop. The
    // window is unloaded here, after AutoAnalyze has returned and no longer uses it.
    analysis_.AutoAnalyze();
    if (analysis_.stopRequested()) Unload();  // the close that had to wait for it
}

void Hand::OpenSolvedMenu() {
    if (!canExportDrawing(stage_.game)) return;
    // Refreshed right before opening, so that the menu shows the items as they stand now.
    SetMenuEnabled();
    openPopupMenu(Menu::SolvedPopup, *this, commands());
}

void Hand::mnuOption_Click() {
    // The clock rests while the preferences are open. It is started again only if it was running,
    // or the clock of a solved puzzle would begin to count.
    const bool clockWasRunning = completion_.clockRunning();
    completion_.stopClock();
    showPreferences(stage_);
    if (clockWasRunning) completion_.startClock();
}

void Hand::mnuMouse_Click() {
    if (!stage_.game.SaveChangesPrompt()) return;

    gblnSizeSlots = false;
    shell().askPuzzleSize();
    if (!gblnSizeOK) return;

    // The work area is read afresh, as it may have changed since the last reading. The new size is
    // copied into the puzzle's globals after it has passed the check, so a refusal leaves the
    // puzzle in hand with its own size.
    ReadWorkArea();
    if (!drawingFits({glngNewWidth, glngNewHeight}, {glngWorkWidth, glngWorkHeight})) {
        ShowWarningBox(kScreenTooSmallWarning);
        return;
    }
    glngPuzzleWidth = glngNewWidth;
    glngPuzzleHeight = glngNewHeight;
    // Must be set before Unload: Form_QueryUnload then lets the window close at once, without
    // asking a second time about the changes settled above.
    glngAppState = AppState::DrawingEditor;
    Unload();
}

void Hand::closeGame() {
    gblnQuitOnClose = false;
    Unload();
}

void Hand::exitProgram() {
    gblnQuitOnClose = true;
    Unload();
}

// Returns true when the window may close. With a puzzle in play and gblnQuitOnClose unset, it asks
// about going back to the title and, if the player agrees, does so and still returns false, as the
// window stays. On the title screen, or when quitting, it asks whether to exit. Backing out of the
// save question ends both ways.
bool Hand::Form_QueryUnload() {
    if (gblnAnalysing) {
        analysis_.requestStop();
        return false;
    }
    if (editorIsNext()) return true;

    const bool mayLeave = stage_.game.SaveChangesPrompt();
    const bool toTitle = stage_.game.mblnPlaying() && !gblnQuitOnClose;
    if (mayLeave && !toTitle && confirmExit()) return true;

    glngAppState = AppState::BackToTitle;
    if (mayLeave && toTitle && userAgrees(kBackToTitleQuestion)) ReturnToTitle();
    return false;
}

bool Hand::confirmExit() {
    // Shows the Bye button pressed while the question is open, whichever way the exit was asked
    // for.
    title_.press(TitleButton::Bye);
    const bool confirmed = shell().confirmExit(*this);
    title_.dropPress();
    return confirmed;
}

// Stops what could still call into the window, such as timers, a pending load and music, before
// the engine loses the board's surface. Clearing gblnPlayUp tells the About box that there is no
// play window whose menu it should reset.
void Hand::Form_Unload() {
    putPuzzleAway();
    stage_.tools.closeAll();
    loader_.cancel();
    help_.cancel();
    title_.hide();
    StopMusic();
    Set_hDC(nullptr);
    gblnPlayUp = false;
    if (editorIsNext()) SetOffset(kBoardOrigin.x, kBoardOrigin.y);
}

}  // namespace tessa
