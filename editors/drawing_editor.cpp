/*
 * Runs the drawing editor's window: it prepares the engine and the shared state on loading, passes
 * input on to its helpers, and puts the shared state back on unloading. Commands go through the
 * table that addCommands fills, while mouse events become cells for tools_. A marked range comes
 * back from there as a popup menu, and its closing ends the marking. From the first press until
 * then the selection counts as dragging, which blocks closing by closeRequested and holds back new
 * key presses.
 */
#include "editors/drawing_editor.h"

#include <array>

#include "core/app_state.h"
#include "core/music.h"
#include "core/puzzle_data.h"
#include "core/questions.h"
#include "editors/board_grid.h"
#include "editors/drawing/layout.h"
#include "editors/drawing/menu_states.h"
#include "editors/drawing/tool_table.h"
#include "engine/tessa32.h"
#include "kit/menus/popup_menu.h"
#include "kit/windows/file_drop.h"
#include "kit/windows/window_helpers.h"
#include "platform/qt_bridge.h"

namespace tessa {
namespace {

// The rows name menu items and not functions, so a key runs whatever addCommands has registered
// for its item.
constexpr auto kShortcuts = std::to_array<Shortcut>({
    {Chord::Plain, Qt::Key_Home, Item::DrawNew},
    {Chord::Ctrl, Qt::Key_O, Item::DrawOpen},
    {Chord::Ctrl, Qt::Key_S, Item::DrawSave},
    {Chord::Ctrl, Qt::Key_V, Item::DrawPastePicture},
    {Chord::Plain, Qt::Key_F4, Item::DrawNormalMode},
    {Chord::Plain, Qt::Key_F5, Item::DrawColourMode},
    {Chord::Plain, Qt::Key_F6, Item::DrawOverlay},
    {Chord::Ctrl, Qt::Key_W, Item::DrawInvert},
    {Chord::Ctrl, Qt::Key_B, Item::DrawBiggerCells},
    {Chord::Ctrl, Qt::Key_L, Item::DrawSmallerCells},
    {Chord::Plain, Qt::Key_F3, Item::DrawComments},
    {Chord::Plain, Qt::Key_F12, Item::DrawInformation},
    {Chord::Ctrl, Qt::Key_T, Item::DrawVerify},
    {Chord::Ctrl, Qt::Key_Q, Item::DrawStopVerifying},
    {Chord::Ctrl, Qt::Key_Z, Item::DrawUndo},
});

platform::Point cellOf(const QMouseEvent& event) {
    return cellUnder(platform::fromQt(event.pos()));
}

}  // namespace

Mouse::Mouse(Shell& shell)
    : MainWindow(shell, {.firstMenu = Menu::DrawFile, .titleCount = 3},
                 {.secondButton = SecondButton::Minimise, .buttonTop = 5}) {
    addCommands();
    setShortcuts(kShortcuts);
    // Qt sends no drag or drop events to a widget that has not asked for them.
    setAcceptDrops(true);
    Form_Load();
}

Mouse::~Mouse() {
    // If another window is current by now, the flags and the engine's device context are no longer
    // this one's to reset.
    if (current() != this) return;
    // The class is named because virtual calls made in a destructor do not reach a derived class
    // anyway.
    Mouse::closeToolWindows();
    Mouse::Form_Unload();
}

void Mouse::Form_Load() {
    gblnDrawUp = true;
    gblnPlayUp = false;
    gblnColorMode = false;
    gstrPuzzlePath.clear();
    // Only the hint and the answer are carried over, and the fields not named here take their
    // defaults.
    setInfoInHand({.hint = gstrHint, .answer = gstrAnswer});
    glngMusicRequest = Scene::Play;
    view_.showTitle(kDrawingEditorTitle);

    glngCellSize = kDefaultCellSize;
    SetOffset(kBoardOrigin.x, kBoardOrigin.y);
    // The engine paints into this window from here on, until Form_Unload takes the context away
    // again.
    Set_hDC(&dc());
    SelObj(platform::kBlack, platform::kBlack, glngCellSize);
    drawing_.lendToEngine();

    if (view_.FitDrawingWindow(pictureArea().size(), kDefaultCellSize)) return;
    // An empty window, whose menus lead to a smaller size or another file.
    const platform::Size size = drawingWindowSize({kShortestSide, kShortestSide}, kDefaultCellSize);
    PlaceInWorkArea(*this, centreOfWorkArea(size), size);
}

void Mouse::addCommands() {
    CommandTable& table = commands();
    table.add(Item::DrawNew, [this] { edits_.mnuNew_Click(); });
    table.add(Item::DrawOpen, [this] { files_.mnuLoad_Click(); });
    table.add(Item::DrawSaveAs, [this] { files_.mnuSave_Click(); });
    table.add(Item::DrawImportPicture, [this] { files_.mnuOpenBMP_Click(); });
    table.add(Item::DrawPastePicture, [this] { files_.mnuBMP_Click(); });
    table.add(Item::DrawBackToTitle, [this] { mnuGame_Click(); });
    table.add(Item::DrawExit, [this] { Unload(); });

    // Its shortcut also saves an unmodified drawing, which makes the puzzle file anew.
    const auto save = [this] {
        // The gate lets this command through at all times, so the check for a running verification
        // has to stand here.
        if (!glngVerifying) files_.mnuUpsave_Click();
    };
    table.add(Item::DrawSave, save, Gate::Always);

    table.add(Item::DrawResize, [this] { edits_.mnuResize_Click(); });
    table.add(Item::DrawNormalMode, [this] { edits_.mnuPMode_Click(false); });
    table.add(Item::DrawColourMode, [this] { edits_.mnuPMode_Click(true); });
    table.add(Item::DrawOverlay, [this] { edits_.mnuSync_Click(); });
    table.add(Item::DrawInvert, [this] { edits_.mnuRev_Click(); });
    table.add(Item::DrawBiggerCells, [this] { edits_.mnuBig_Click(); });
    table.add(Item::DrawSmallerCells, [this] { edits_.mnuLittle_Click(); });

    table.add(Item::DrawComments, [this] { edits_.mnuCom_Click(); });
    table.add(Item::DrawInformation, [this] { edits_.mnuInf_Click(); });
    table.add(Item::DrawVerify, [this] { verification_.mnuTest_Click(); });
    table.add(Item::DrawStopVerifying, [this] { verification_.mnuTestStop_Click(); });
    table.add(Item::DrawUseSearch, Verification::mnuHairi_Click);
    table.add(Item::DrawShowThumbnail, [this] { view_.toolWindows().toggleThumbnail(); });
    table.add(Item::DrawShowToolbox, [this] { view_.toolWindows().toggleToolbox(); });
    table.add(Item::DrawUndo, [this] { edits_.mnuToolUndo(); });

    // These four work on the range marked last, whose corners are kept even after ResetTool has
    // ended the marking.
    table.add(Item::SelectionCut, [this] { edits_.PopCut(); });
    table.add(Item::SelectionCopy, [this] { edits_.PopCopy(); });
    table.add(Item::SelectionPaste, [this] { edits_.PopPaste(); });
    table.add(Item::SelectionMergePaste, [this] { edits_.PopPasteAdd(); });
}

void Mouse::SetMenuEnabled() {
    setDrawingMenuStates(
        glngMenuOpen, drawing_,
        {.idle = selection_.mlngEditMode == EditMode::Idle, .fits = view_.fits(), .pblnMacMode = rolledUp()});
}

void Mouse::PutMiniPaint(Mini& thumbnail) {
    thumbnail.paintColours(drawing_.colours());
}

void Mouse::menuClosed(Menu menu) {
    // A key that was released while the menu held the keyboard was not seen.
    keyboard_.lift();
    // This happens whether an entry was chosen or the menu was merely dismissed, and the repaint
    // removes the band.
    if (menu == Menu::SelectionPopup) tools_.ResetTool();
}

// The tool windows come after their owner, so that the desktop keeps them above it.
void Mouse::setVisible(bool visible) {
    MainWindow::setVisible(visible);
    if (visible && view_.fits()) view_.toolWindows().arrange();
}

void Mouse::Form_Resize() {
    // The engine and the music are shared, so a window that is not current must leave both alone.
    if (current() != this) return;
    Form_Paint();
    // No test for a minimised or rolled-up window is needed, since arrange hides the tool windows
    // in those cases.
    if (view_.fits()) view_.toolWindows().arrange();

    if (isMinimized() || rolledUp()) {
        StopMusic();
    } else {
        PlaySceneMusic();
    }
}

void Mouse::mnuGame_Click() {
    if (!files_.ConfirmCloseDrawing()) return;
    if (!userAgrees(kBackToTitleQuestion)) return;
    // Set before Unload, because Form_QueryUnload sees it and lets the window go without asking a
    // second time. Refusing either question above leaves the state as it was.
    glngAppState = AppState::BackToTitle;
    Unload();
}

void Mouse::closeRequested() {
    // While a range is being marked or its menu is open, the request is dropped.
    if (selection_.dragging()) return;
    glngAppState = AppState::Normal;
    Unload();
}

bool Mouse::Form_QueryUnload() {
    if (glngAppState == AppState::BackToTitle) return true;
    // The question about leaving comes only after the one about the drawing has been agreed to.
    if (files_.ConfirmCloseDrawing() && shell().confirmExit(*this)) return true;
    // closeRequested has already changed the state, so a refusal must put it back.
    glngAppState = AppState::DrawingEditor;
    return false;
}

void Mouse::Form_Unload() {
    files_.forgetDrop();
    // The drawing is taken back first, and then the engine loses its device context, which belongs
    // to this window.
    Drawing::takeBackFromEngine();
    Set_hDC(nullptr);

    gblnDrawUp = false;
    gblnColorMode = false;
    glngCellSize = kDefaultCellSize;
    StopMusic();
    // Leaving the program asks for no new music.
    if (glngAppState == AppState::BackToTitle) glngMusicRequest = Scene::Title;
}

void Mouse::titleBarReleased() {
    writePlace(setting::kMousePlace, platform::fromQt(pos()));
    FocusFormIfReady(*this);
}

void Mouse::titleBarDoubleClicked(Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        setRolledUp(!rolledUp());
    } else if (!rolledUp()) {
        // While rolled up, the tool windows are hidden, so a double click with another button does
        // nothing then.
        view_.toolWindows().resetPlaces();
    }
}

bool Mouse::Form_KeyDown(const QKeyEvent& key) {
    // Keys pressed during a drag are reported as handled and go no further, so no shortcut can
    // change the drawing under the band.
    if (selection_.dragging() || MainWindow::Form_KeyDown(key)) return true;
    const bool drawingInSight = view_.fits() && !rolledUp() && !glngVerifying;
    // Keys held with a modifier never reach the keyboard drawing.
    return drawingInSight && chordOf(key) == Chord::Plain && keyboard_.keyDown(key.key());
}

bool Mouse::Form_KeyUp(const QKeyEvent& key) {
    // Unlike a press, a release is offered to keyboard_ first, even during a drag, or a key that
    // was down before would seem held for ever.
    return keyboard_.keyUp(key.key()) || selection_.dragging() || MainWindow::Form_KeyUp(key);
}

void Mouse::changeEvent(QEvent* event) {
    // Once another window is active, the release of a held key goes there, so all keys are lifted
    // now.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) keyboard_.lift();
    MainWindow::changeEvent(event);
}

void Mouse::mousePressEvent(QMouseEvent* event) {
    tools_.Form_MouseDown(cellOf(*event), event->button());
}

void Mouse::mouseDoubleClickEvent(QMouseEvent* event) {
    tools_.Form_DblClick(cellOf(*event), event->button());
}

void Mouse::mouseMoveEvent(QMouseEvent* event) {
    keyboard_.pointerMoved(cellOf(*event));
    tools_.Form_MouseMove(cellOf(*event), event->buttons());
}

void Mouse::mouseReleaseEvent(QMouseEvent* event) {
    // True means a range was selected. Its band stays visible under the popup, because only
    // menuClosed resets the tool.
    if (!tools_.Form_MouseUp(cellOf(*event), event->button())) return;
    refreshMenu(Menu::SelectionPopup);
    openPopupMenu(Menu::SelectionPopup, *this, commands());
}

void Mouse::dragEnterEvent(QDragEnterEvent* event) {
    // The path is of no use yet. The call is made for its effect on the event, which tells the
    // desktop whether a drop is welcome.
    Form_OLEDragOver(*event);
}

void Mouse::dropEvent(QDropEvent* event) {
    // The file is checked anew on the drop, and a refused one yields no path, so nothing is
    // opened.
    if (const auto path = Form_OLEDragOver(*event)) files_.Form_OLEDragDrop(*path);
}

std::optional<std::u16string> Mouse::Form_OLEDragOver(QDropEvent& drop) const {
    return acceptDroppedFile(drop, [this](const std::u16string& path) { return files_.acceptsDropOf(path); });
}

}  // namespace tessa
