/*
 * Lets the user choose a puzzle in one window that may show two lists in turn: first the puzzle
 * sets, then the puzzles of the set that was opened. gblnViewSets tells which list is shown, and
 * nearly every method branches on it. Keys, buttons and mouse move cursor_, and showSelection()
 * then brings focus, buttons and picture into line with it. Set rows are read all at once, puzzle
 * rows when first needed. A completed choice leaves its number in glngSetCurrent and sets
 * gblnViewChosen before the window closes.
 */
#include "play/dialogs/chooser.h"

#include "core/dialog_data.h"
#include "core/paths.h"
#include "core/puzzle_data.h"
#include "core/puzzle_file.h"
#include "core/set_file.h"
#include "core/settings.h"
#include "core/text.h"
#include "core/theme_data.h"
#include "kit/skin/painting.h"
#include "kit/windows/key_preview.h"
#include "kit/windows/window_helpers.h"
#include "platform/desktop.h"
#include "platform/qt_bridge.h"
#include "play/rules/puzzle_limits.h"

namespace tessa {
namespace {

constexpr platform::Size kWindowSize{458, 262};
constexpr platform::Point kListPlace{16, 54};
constexpr int kListWidth = 330;
constexpr int kListBorder = 2;
constexpr int kSolvedMarksWidth = kPlayerCount * kSmallIconSide;

constexpr platform::Ticks kAutoScrollInterval = 150;
constexpr platform::Ticks kPauseAfterChoice = 250;

const std::u16string kPuzzleListTitle = u"パズルの選択";

constexpr platform::Rect listPlace(int rowHeight) {
    return {kListPlace.x, kListPlace.y, kListWidth, ListCursor::kRowsInView * rowHeight + 2 * kListBorder};
}

constexpr platform::Rect buttonPlace(int top) {
    return {356, top, 86, 25};
}

}  // namespace

// The place of picView is worked out from rowHeight_, so rowHeight_ has to be declared ahead of
// it.
fView::fView()
    : Dialog(u"パズル一覧表示", kWindowSize),
      rowHeight_(platform::textHeight() + 6),
      lbl(addLabel(this, "lbl", {kListPlace.x, 32, kWindowSize.width - 2 * kListPlace.x, 16})),
      picView(addControl<platform::Canvas>(this, "picView", listPlace(rowHeight_))),
      cmdBack(addButton(this, "cmdBack", buttonPlace(54), u"▲ 上へ(&U)",
                        [this] { selectRow(cursor_.selected() - 1); })),
      cmdNext(addButton(this, "cmdNext", buttonPlace(85), u"下へ(&D) ▼",
                        [this] { selectRow(cursor_.selected() + 1); })),
      cmdOk(addButton(this, "cmdOk", buttonPlace(182), u"選択(&S)", [this] { cmdOk_Click(); })),
      tmrAutoScroll(kAutoScrollInterval, [this] { tmrAutoScroll_Timer(); }) {
    addButton(this, "cmdCancel", buttonPlace(213), u"キャンセル", [this] { Unload(); });

    picView->setFocusPolicy(Qt::StrongFocus);

    // Cleared at the start, so that closing the window in whatever way short of a choice counts as
    // none.
    gblnViewChosen = false;
    if (gblnViewSets) {
        ListPuzzleSets();
    } else {
        ListSetPuzzles();
    }
}

std::u16string fView::textOfRow(int row) {
    return gblnViewSets ? sets_[row].name : puzzleRow(row).hint;
}

void fView::Form_Activate() {
    picView->setFocus();
}

bool fView::Form_KeyDown(const QKeyEvent& key) {
    if (isEnter(key) && focusWidget() == picView) {
        // A held Enter is swallowed. Otherwise its repeats would open a set and go straight on to
        // choose a puzzle in it.
        if (!key.isAutoRepeat()) cmdOk->press();
        return true;
    }

    switch (key.key()) {
        case Qt::Key_Left:
        case Qt::Key_Up: cmdBack->press(); return true;
        case Qt::Key_Right:
        case Qt::Key_Down: cmdNext->press(); return true;
        // The page keys have no button to do the work, so they move the cursor here and share the
        // showSelection() call below.
        case Qt::Key_PageUp: cursor_.pageUp(); break;
        case Qt::Key_PageDown: cursor_.pageDown(); break;
        default: return false;
    }
    showSelection();
    return true;
}

void fView::mousePressEvent(QMouseEvent* event) {
    const bool onList = event->button() == Qt::LeftButton && picView->geometry().contains(event->pos());
    const auto row = onList ? rowAt(event->pos()) : std::nullopt;
    // Noted for presses elsewhere too, so that a double click counts only if the press before it
    // hit a row.
    pressedOnRow_ = row.has_value();
    if (!row) return;
    selectRow(*row);
    // The timer runs for as long as the drag lasts, and mouseMoveEvent() takes it as the sign of
    // one.
    tmrAutoScroll.start();
}

void fView::mouseMoveEvent(QMouseEvent* event) {
    const auto row = rowAt(event->pos());
    // Moves within the selected row are passed over, which spares a repaint. Above or below the
    // list there is no row, and the timer does the scrolling.
    if (tmrAutoScroll.running() && row && row != cursor_.selected()) selectRow(*row);
}

void fView::mouseReleaseEvent(QMouseEvent* /*event*/) {
    tmrAutoScroll.stop();
}

// A button that its first click has disabled passes the second one on to the window.
void fView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (pressedOnRow_ && picView->geometry().contains(event->pos())) cmdOk->press();
}

// The folder must end with a slash, as the file name is simply appended. A folder without a set
// file, with an unreadable one or with a nameless set still gets a row, but one without `set`,
// which keeps the choose button disabled.
fView::SetRow fView::readSetRow(const std::u16string& folder) {
    const SetRow invalid{.name = u"無効なパズルセット（選択できません）"};

    const auto files = platform::listFiles(folder);
    const auto file =
        std::ranges::find_if(files, [](const auto& name) { return hasExtension(name, u".tg4"); });
    if (file == files.end()) return invalid;

    try {
        const std::u16string path = folder + *file;
        const SetRow row{loadSetName(path), path, loadSetFile(path)};
        return row.name.empty() ? invalid : row;
    } catch (const platform::FileError&) {
        return invalid;
    }
}

const fView::PuzzleRow& fView::puzzleRow(int row) {
    // An entry is made before the file is read, so a puzzle that cannot be loaded stays as an
    // empty row and is not tried again at each repaint. The key is the row alone, so the entries
    // hold for one set only.
    const auto [entry, isNew] = puzzles_.try_emplace(row);
    if (!isNew) return entry->second;

    if (const auto puzzle = loadPuzzleSummary(setPuzzlePath(gstrSetPrefix, row + 1))) {
        // Level 0 means that none is shown: 10 by 15 at level 3 reads "10 x 15 Lv. 3", at level 0
        // just "10 x 15".
        const std::u16string level = puzzle->level != 0 ? u" Lv. " + decimal(puzzle->level) : u"";
        entry->second = {puzzle->hint, decimal(puzzle->width) + u" x " + decimal(puzzle->height) + level,
                         puzzle->solvedBy};
    }
    return entry->second;
}

void fView::ListPuzzleSets() {
    const platform::Hourglass hourglass;
    const std::u16string lastChosen = readSetting(setting::kPuzzleSetName);
    int preselected = 0;
    for (const std::u16string& folder : platform::listFolders(puzzleSetsFolder())) {
        sets_.push_back(readSetRow(puzzleSetsFolder() + folder + u"/"));
        // If several sets bear the remembered name, the last one is preselected; if none does, the
        // first row is.
        if (sets_.back().name == lastChosen) preselected = static_cast<int>(sets_.size()) - 1;
    }
    cursor_ = ListCursor(static_cast<int>(sets_.size()), preselected);

    setTitle(u"パズルセットの選択");
    lbl->setText(platform::toQt(u"パズルセットを選択して [選択] ボタンをクリックしてください。"));
    showSelection();
}

void fView::OpenSetInChooser(const SetRow& row) {
    writeSetting(setting::kPuzzleSetName, row.name);
    // Dereferences `set`, so the row must be a valid one; UpdateChooserButtons() enables the
    // button for no other. This comes before ListSetPuzzles(), which builds its list from the set
    // in hand.
    takeIntoHand(*row.set, row.path);
    ListSetPuzzles();
}

void fView::ListSetPuzzles() {
    // Set before anything is shown, because the buttons and the painting below depend on it.
    gblnViewSets = false;
    // Puzzles count from 1 and rows from 0: puzzle 5 is row 4.
    cursor_ = ListCursor(glngSetCount, glngSetCurrent - 1);

    setTitle(kPuzzleListTitle);
    lbl->setText(platform::toQt(u"パズルを選択して [選択] ボタンをクリックしてください。"));
    showSelection();
}

void fView::UpdateChooserButtons() {
    const bool hasRows = cursor_.count() > 0;
    cmdBack->setEnabled(cursor_.canGoUp());
    cmdNext->setEnabled(cursor_.canGoDown());
    // hasRows is tested first, so an empty list is not indexed.
    cmdOk->setEnabled(hasRows && (!gblnViewSets || sets_[cursor_.selected()].set));
    if (hasRows && !gblnViewSets)
        setTitle(kPuzzleListTitle + u" - " + puzzleRow(cursor_.selected()).sizeText);
}

void fView::selectRow(int row) {
    cursor_.select(row);
    showSelection();
}

// By the height of a point of the window alone, so that a drag may stray to the side.
std::optional<int> fView::rowAt(QPoint point) const {
    const int y = point.y() - picView->y() - kListBorder;
    // The negative case needs its own test, since integer division rounds towards zero and would
    // turn -5 into row 0. With rows 18 high, y = 40 is position 2, which is row 7 when the top row
    // is 5.
    if (y < 0 || y / rowHeight_ >= cursor_.rowsInView()) return std::nullopt;
    return cursor_.top() + y / rowHeight_;
}

void fView::showSelection() {
    // A click on a button takes the focus away, and Enter chooses a row only while the list has
    // it.
    picView->setFocus();
    UpdateChooserButtons();
    picView_Paint();
}

void fView::cmdOk_Click() {
    if (gblnViewSets) {
        // Choosing a set does not close the window; it fills the list with that set's puzzles.
        OpenSetInChooser(sets_[cursor_.selected()]);
        return;
    }
    // Keeps a drag that is still going on from moving the selection while the choice is carried
    // out.
    tmrAutoScroll.stop();
    // The choice is written into the set file, which must not name a puzzle that will not be played.
    if (refusedAsTooLarge(setPuzzlePath(gstrSetPrefix, cursor_.selected() + 1))) return;
    // Reached only when the puzzle was not refused; after a refusal the window stays open with
    // nothing changed.
    glngSetCurrent = cursor_.selected() + 1;
    WritePuzzleSetFile(gstrSetPath, glngSetCurrent);
    gblnViewChosen = true;
    platform::sleep(kPauseAfterChoice);
    Unload();
}

void fView::tmrAutoScroll_Timer() {
    // The release is lost when a message box opens during the drag.
    if (!MouseButtonDown(Qt::LeftButton)) {
        tmrAutoScroll.stop();
        return;
    }

    // The pointer is asked for its place at each tick, because one held still outside the list
    // sends no move events. Each tick moves the selection by one row.
    const int y = picView->mapFromGlobal(platform::toQt(platform::pointerPosition())).y();
    if (y < 0) cmdBack->press();
    if (y > picView->height()) cmdNext->press();
}

void fView::picView_Paint() {
    platform::DeviceContext& list = picView->dc();
    list.clear(glngThemeBack);
    if (cursor_.count() > 0) {
        const int marksWidth = gblnViewSets ? 0 : kSolvedMarksWidth + 1;
        // Filled before the rows are drawn, as it would cover their text. In the puzzle list it
        // stops short of the column of solved marks.
        list.fill({kListBorder, cursor_.position() * rowHeight_ + 1, kListWidth - 5 - marksWidth, rowHeight_},
                  glngThemeColor1);
    }
    drawRaisedBorder(list);
    for (int position = 0; position < cursor_.rowsInView(); ++position) paintRow(position);
}

void fView::paintRow(int position) {
    const int row = cursor_.top() + position;
    const int y = position * rowHeight_ + 4;
    // Puzzle rows begin with their number, for which a width of three characters is set aside; set
    // rows have none.
    const int left = gblnViewSets ? 6 : 3 * platform::textWidth(u"#") + 7;
    const int right = kListWidth - 4 - (gblnViewSets ? 0 : kSolvedMarksWidth);

    const auto paintTexts = [&](int shift, platform::Colour colour) {
        if (!gblnViewSets) {
            picView->dc().text(platform::Point{kListBorder + shift, y + shift}, withLeadingBlank(row + 1),
                               {colour});
        }
        picView->dc().text({left + shift, y + shift, right - left, rowHeight_}, textOfRow(row),
                           {.colour = colour, .overflow = platform::Overflow::EndEllipsis});
    };
    // The selected row gets a shadow: its text is drawn one pixel right and down in the background
    // colour, then in black on top. The other order would let the shadow cover the text.
    if (position == cursor_.position()) paintTexts(1, glngThemeBack);
    paintTexts(0, platform::kBlack);

    if (!gblnViewSets) paintSolvedMarks(puzzleRow(row).solvedBy, y - 1);
}

void fView::paintSolvedMarks(SolvedMask solvedBy, int y) {
    const int left = kListWidth - 3 - kSolvedMarksWidth;
    for (int index = 0; index < kPlayerCount; ++index) {
        // Each player keeps a fixed column, so a puzzle solved by the first and third players
        // shows a gap between their icons. Bits are asked for by player number from 1, icons by
        // index from 0.
        if ((solvedBy & solvedBit(index + 1)) == 0) continue;
        drawPlayerIcon(picView->dc(), {left + index * kSmallIconSide, y}, gudtPlayers.Icon[index]);
    }
}

}  // namespace tessa
