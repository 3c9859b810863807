/*
 * Runs the window in which clues are typed line by line. Form_KeyDown turns a key into a
 * character, type() applies it to the entry text, and a character that ends the entry goes through
 * commit() to the sheet, after which the view loads the line the sheet has moved to. Menu commands
 * act on the sheet or go to the file collaborator. Closing depends on glngAppState: leaveFor sets
 * it before unloading, and Form_QueryUnload reads it to decide whether to ask about saving.
 */
#include "editors/clue_editor.h"

#include <array>

#include "core/dialog_data.h"
#include "core/messages.h"
#include "core/music.h"
#include "core/puzzle_data.h"
#include "core/questions.h"
#include "core/settings.h"
#include "editors/clues/clue_board.h"
#include "editors/dialogs/comment_dialog.h"
#include "editors/dialogs/size_dialog.h"
#include "engine/tessa32.h"
#include "kit/menus/popup_menu.h"
#include "kit/windows/file_drop.h"
#include "kit/windows/key_preview.h"
#include "kit/windows/window_helpers.h"
#include "platform/desktop.h"
#include "platform/qt_bridge.h"

namespace tessa {
namespace {

constexpr auto kShortcuts = std::to_array<Shortcut>({
    {Chord::Plain, Qt::Key_Home, Item::ClueNew},
    {Chord::Ctrl, Qt::Key_O, Item::ClueOpen},
    {Chord::Ctrl, Qt::Key_S, Item::ClueSave},
    {Chord::Plain, Qt::Key_F3, Item::ClueComments},
});

// Without a puzzle in hand, the editor starts with the size that the size dialog proposes.
Clues firstClues() {
    // Zero or less counts as not given, and each of the four numbers falls back by itself.
    const auto given = [](int number, int usual) { return number > 0 ? number : usual; };
    return emptyClues(given(glngPuzzleWidth, kUsualSide), given(glngPuzzleHeight, kUsualSide),
                      given(glngRowClueSlots, kUsualSlots), given(glngColClueSlots, kUsualSlots));
}

// Nothing for the keys that the entry box is left to handle.
std::optional<char16_t> characterOf(const QKeyEvent& key) {
    if (isEnter(key)) return u'\r';
    if (key.key() == Qt::Key_Backspace) return u'\b';
    // Delete is ruled out by its key code, since its text need not be empty. Arrow keys and the
    // like carry no text and end here too.
    if (key.key() == Qt::Key_Delete || key.text().isEmpty()) return std::nullopt;
    return key.text().front().unicode();
}

}  // namespace

PreNum::PreNum(Shell& shell)
    : MainWindow(shell, {.firstMenu = Menu::ClueFile, .titleCount = 3},
                 {.secondButton = SecondButton::Minimise}) {
    addCommands();
    setShortcuts(kShortcuts);
    setAcceptDrops(true);
    Form_Load();
}

// A window destroyed while it is still the current one gives back the engine's device context and
// the shared state here. The qualified name shows which version runs, as virtual calls in a
// destructor go no further down than this class.
PreNum::~PreNum() {
    if (current() == this) PreNum::Form_Unload();
}

void PreNum::Form_Load() {
    gblnClueEdUp = true;
    gblnColorMode = false;
    gstrAuthor.clear();
    setTitle(kAppTitle);
    setBackColour(platform::kWhite);
    SetOffset(kBoardOrigin.x, kBoardOrigin.y);
    Set_hDC(&dc());

    // The clues go into hand before the view is asked to fit them. If no cell size fits, they stay
    // in hand but the view never becomes ready, which keeps typing, line selection and the saving
    // commands off.
    sheet_.begin(firstClues());
    if (view_.SetUpClueBoard(cluesInHand())) return;
    // An empty window, whose menus lead to another file or back to the game.
    constexpr platform::Size kEmptySize{320, 240};
    PlaceInWorkArea(*this, centreOfWorkArea(kEmptySize), kEmptySize);
}

void PreNum::addCommands() {
    CommandTable& table = commands();
    table.add(Item::ClueNew, [this] { files_.mnuNew_Click(); });
    table.add(Item::ClueOpen, [this] { files_.mnuLoad_Click(); });
    table.add(Item::ClueSave, [this] { files_.mnuSave_Click(); });
    table.add(Item::ClueBackToTitle, [this] { mnuGame_Click(); });
    // Normal is not among the states that Form_QueryUnload lets through at once, so this way out
    // still leads to the questions about saving and leaving.
    table.add(Item::ClueExit, [this] { leaveFor(AppState::Normal); });
    table.add(Item::ClueResize, [this] { files_.mnuYouso_Click(); });
    table.add(Item::ClueComments, [this] { mnuComment_Click(); });
    for (const Item item : {Item::ClueInsertLine, Item::CluePopupInsertLine}) {
        table.add(item, [this] { mnuIns_Click(); });
    }
    for (const Item item : {Item::ClueDeleteLine, Item::CluePopupDeleteLine}) {
        table.add(item, [this] { mnuDel_Click(); });
    }
}

void PreNum::SetMenuEnabledPreNum() {
    tessa::setEnabled({Item::ClueSave, Item::ClueResize, Item::ClueComments}, view_.ready());
    // Inserting and deleting are off on the last row and the last column, where no line follows
    // that could move.
    tessa::setEnabled(
        {Item::ClueInsertLine, Item::ClueDeleteLine, Item::CluePopupInsertLine, Item::CluePopupDeleteLine},
        view_.ready() && !sheet_.onLastOfKind());
}

void PreNum::mnuIns_Click() {
    if (!userAgrees(sheet_.lineName() + u"に挿入します。")) return;
    sheet_.insertLine();
    view_.LoadCurrentLine();
}

void PreNum::mnuDel_Click() {
    if (!userAgrees(sheet_.lineName() + u"を削除します。")) return;
    // The sheet stays on the same index, which now holds the clues of the following line, so the
    // entry box has to be loaded again.
    sheet_.deleteLine();
    view_.LoadCurrentLine();
}

void PreNum::mnuComment_Click() {
    if (editComments()) sheet_.mblnModified = true;
}

void PreNum::mnuGame_Click() {
    // Saving is settled here because Form_QueryUnload does not ask again once the state is
    // BackToTitle. Holding Shift skips the second question but not this one.
    if (!files_.AskSaveClues()) return;
    if (platform::shiftDown() || userAgrees(kBackToTitleQuestion)) leaveFor(AppState::BackToTitle);
}

void PreNum::mnuMouse_Click() {
    if (!files_.AskSaveClues()) return;
    gblnSizeSlots = false;
    InputSize().showModal();
    if (!gblnSizeOK) return;

    // The size has to be in place before leaveFor changes the state and unloads the window.
    glngPuzzleWidth = glngNewWidth;
    glngPuzzleHeight = glngNewHeight;
    leaveFor(AppState::DrawingEditor);
}

void PreNum::leaveFor(AppState next) {
    glngAppState = next;
    Unload();
}

// The window's place is written even if the user then decides to stay. On a refusal the state goes
// back to ClueEditor, because leaveFor may already have changed it, and a stale value would steer
// the next attempt to close.
bool PreNum::Form_QueryUnload() {
    savePlace();
    if (glngAppState == AppState::BackToTitle || glngAppState == AppState::DrawingEditor) return true;
    if (files_.AskSaveClues() && shell().confirmExit(*this)) return true;
    glngAppState = AppState::ClueEditor;
    return false;
}

void PreNum::Form_Unload() {
    // The drop timer is stopped first, so that a file still waiting is not read into a window that
    // is closing. The engine then lets go of this window's device context, which must not be drawn
    // on afterwards.
    files_.forgetDrop();
    Set_hDC(nullptr);
    gblnClueEdUp = false;
    glngCellSize = kDefaultCellSize;
    if (glngAppState == AppState::BackToTitle) glngMusicRequest = Scene::Title;
}

void PreNum::titleBarReleased() {
    savePlace();
}

void PreNum::savePlace() {
    writePlace(setting::kPreNumPlace, platform::fromQt(pos()));
}

bool PreNum::Form_KeyDown(const QKeyEvent& key) {
    if (MainWindow::Form_KeyDown(key)) return true;
    const std::optional<char16_t> character = characterOf(key);
    // A character typed with Alt or before the board is ready is not entered, yet the function
    // still reports the key as handled.
    if (character && view_.ready() && chordOf(key) != Chord::Alt) type(*character);
    return character.has_value();
}

void PreNum::type(char16_t character) {
    // The entry is a copy, so the text box changes only when the result is Taken. The two commit
    // cases read the box itself, which still holds the whole text.
    EntryText entry = view_.entry();
    switch (typeCharacter(entry, character)) {
        case Typed::Taken: return view_.setEntry(entry);
        case Typed::Refused: return PlayEffectSound(Effect::KeyRefused);
        case Typed::Mistake: return reportMistake();
        case Typed::CommitAndGoOn: return commit(ClueSheet::Step::Forward);
        case Typed::CommitAndGoBack: return commit(ClueSheet::Step::Back);
    }
}

void PreNum::commit(ClueSheet::Step step) {
    if (!sheet_.commit(platform::fromQt(view_.entryBox().text()), step)) return reportMistake();
    view_.LoadCurrentLine();
}

void PreNum::reportMistake() {
    PlayEffectSound(Effect::InputError);
    ShowWarningBox(u"入力が間違っています。\rもう一度入力してください。");
    // The wrong text stays in the box, selected, so that the next character replaces it, while the
    // clues stored for the line are emptied. Painting is enough here: LoadCurrentLine would
    // overwrite the text with the empty line.
    SelectAllText(view_.entryBox());
    sheet_.emptyLine();
    Form_Paint();
}

void PreNum::mousePressEvent(QMouseEvent* event) {
    // Either button selects the line first. The popup menu is refreshed after that, because its
    // items depend on whether the new line is the last of its kind.
    if (!selectLineAt(event->pos()) || event->button() != Qt::RightButton) return;
    refreshMenu(Menu::CluePopup);
    openPopupMenu(Menu::CluePopup, *this, commands());
}

void PreNum::mouseMoveEvent(QMouseEvent* event) {
    // Dragging with a button held selects the lines it passes over.
    if (event->buttons()) selectLineAt(event->pos());
}

bool PreNum::selectLineAt(QPoint point) {
    if (gblnMenuOpen || !view_.ready()) return false;
    const std::optional<ClueLine> line = clueLineUnder(platform::fromQt(point));
    // Staying on the same line must not load it again, since loading replaces text that has not
    // been committed. The result is still true, so a right click on the current line opens the
    // menu.
    if (line && *line != sheet_.line()) {
        sheet_.select(*line);
        view_.LoadCurrentLine();
    }
    return line.has_value();
}

void PreNum::dragEnterEvent(QDragEnterEvent* event) {
    acceptDrop(*event);
}

// The program that the file comes from waits for this handler, so the question about saving is asked after
// it.
void PreNum::dropEvent(QDropEvent* event) {
    if (const auto path = acceptDrop(*event)) {
        // The queued call has this window as its context, so Qt drops it if the window is
        // destroyed first. The path is captured by value because the event does not outlive the
        // handler.
        QMetaObject::invokeMethod(
            this, [this, path] { files_.fileDropped(*path); }, Qt::QueuedConnection);
    }
}

std::optional<std::u16string> PreNum::acceptDrop(QDropEvent& drop) const {
    return acceptDroppedFile(drop, [this](const std::u16string& path) { return files_.acceptsDropOf(path); });
}

}  // namespace tessa
