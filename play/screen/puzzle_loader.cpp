/*
 * Takes a puzzle from a file, a drop or a puzzle set, checks it and passes it on to be played. The
 * commands give the player the chance to save first, then load at once or, through loadSoon, from
 * Timer2. Both ways meet in load, where ReadPuzzleFile reports what is wrong or returns a puzzle
 * for StartPuzzle. The current set, its position and the paths are globals shared with the
 * chooser.
 */
#include "play/screen/puzzle_loader.h"

#include <utility>

#include "core/app_state.h"
#include "core/dialog_data.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/puzzle_data.h"
#include "core/set_file.h"
#include "kit/dialogs/file_dialogs.h"
#include "kit/windows/window_helpers.h"
#include "play/dialogs/chooser.h"
#include "play/rules/puzzle_limits.h"

namespace tessa {
namespace {

constexpr platform::Ticks kLoadDelay = 200;

// Tells the user when it is not.
bool isPlayableKind(std::u16string_view path) {
    if (hasExtension(path, kPuzzleExtension) || hasExtension(path, kSetExtension)) return true;
    ShowWarningBox(hasExtension(path, kDrawingExtension)
                       ? u"マウスでお絵描き入力によるファイルは起動時に選択できません。"
                       : u"利用可能なファイル形式ではありません。");
    return false;
}

enum class ChooserStart { Sets, Puzzles };

// The chooser answers through globals: gblnViewChosen tells whether a choice was made, and callers
// then read gstrSetPath and glngSetCurrent. The flag is false again on return, so an old answer
// cannot count twice.
bool chooseFromSet(ChooserStart start) {
    gblnViewSets = start == ChooserStart::Sets;
    gblnViewChosen = false;
    fView().showModal();
    return std::exchange(gblnViewChosen, false);
}

}  // namespace

PuzzleLoader::PuzzleLoader(Stage& stage, Endings endings)
    : stage_(stage), endings_(std::move(endings)), Timer2(kLoadDelay, [this] { Timer2_Timer(); }) {}

// The board takes no drops until cancel, which load also calls. A second call before then replaces
// the path, so only the later file is loaded.
void PuzzleLoader::loadSoon(std::u16string path) {
    pendingPath_ = std::move(path);
    stage_.board.setAcceptDrops(false);
    Timer2.start();
}

void PuzzleLoader::cancel() {
    Timer2.stop();
    stage_.board.setAcceptDrops(true);
}

void PuzzleLoader::mnuNewLoad_Click() {
    if (!stage_.game.SaveChangesPrompt()) return;

    FileDialogRequest request{.Filter = kAppTitle + u"(*.tq4; *.tg4)|*.tq4;*.tg4",
                              .FileName = gstrAppFolder + u"*.t?4",
                              .Flags = kOpenDialogFlags,
                              .DefaultExt = u"*.tg4"};
    // A puzzle too large to play leaves everything as it was, this setting too.
    if (!ShowOpenFileDialog(&stage_.window, request) || refusedAsTooLarge(request.FileName)) return;
    writeSetting(setting::kFileMain, request.FileName);
    load(request.FileName);
}

void PuzzleLoader::fileDropped(const std::u16string& path) {
    // The order matters: a drop while the game is in use is ignored without a question about
    // saving.
    if (!gameIsInUse() && stage_.game.SaveChangesPrompt()) loadSoon(path);
}

void PuzzleLoader::mnuMondai_Click(int step) {
    // The set file names the next puzzle before it is read, and must not name one that will not be played.
    if (refusedAsTooLarge(setPuzzlePath(gstrSetPrefix, glngSetCurrent + step)) || !mayLeaveForSet()) return;

    // The step goes through the set file: from position 4 with a step of -1, 3 is written, and
    // load then finds the puzzle by reading that file.
    glngSetCurrent += step;
    WritePuzzleSetFile(gstrSetPath, glngSetCurrent);
    load(std::u16string(gstrSetPath));  // a copy, since loading sets the original

    gblnFromSet = true;  // so that the player can step over a puzzle that could not be read
    stage_.window.SetMenuEnabled();
    FocusFormIfReady(stage_.window);
}

void PuzzleLoader::mnuView_Click() {
    if (!mayLeaveForSet()) return;

    // Kept because the chooser can change glngSetCurrent; choosing the same position again loads
    // nothing.
    const int current = glngSetCurrent;
    if (chooseFromSet(ChooserStart::Puzzles) && glngSetCurrent != current) loadSoon(gstrSetPath);
}

void PuzzleLoader::mnuEasyOpen() {
    if (!mayLeaveForSet()) return;
    if (!platform::isFolder(puzzleSetsFolder())) {
        ShowErrorBox(u"パズルフォルダが見つかりません。");
        return;
    }
    if (chooseFromSet(ChooserStart::Sets)) loadSoon(gstrSetPath);
    stage_.window.SetMenuEnabled();
}

// While the game is in use the timer is left running and the path kept, so the next tick tries
// again. Otherwise load stops the timer.
void PuzzleLoader::Timer2_Timer() {
    if (!gameIsInUse()) load(std::exchange(pendingPath_, {}));
}

void PuzzleLoader::load(const std::u16string& path) {
    // Comes first, so that a pending load is dropped and the board takes drops again even if this
    // file turns out to be bad.
    cancel();
    if (const std::optional<PuzzleFile> puzzle = ReadPuzzleFile(path)) endings_.StartPuzzle(*puzzle);
}

// The shared data, the path among it, changes only once all has been read and found good.
std::optional<PuzzleFile> PuzzleLoader::ReadPuzzleFile(const std::u16string& path) {
    if (!isPlayableKind(path)) return std::nullopt;
    try {
        // Stays empty for a plain puzzle file. For a set file it supplies the path of the puzzle
        // that is read below.
        std::optional<SetFile> set;
        if (hasExtension(path, kSetExtension)) set = loadSetFile(path);
        const std::u16string puzzlePath = set ? currentPuzzlePath(*set, path) : path;

        PuzzleFile puzzle = loadPuzzleFile(puzzlePath);
        // A puzzle that is too large leaves the screen as it is, while sums that disagree end at
        // the title.
        if (refusedAsTooLarge(puzzle.clues)) return std::nullopt;
        if (!puzzle.sumsAgree()) {
            endings_.ReturnToTitle();
            ShowErrorBox(u"縦と横の合計が違う不正なファイルです。");
            return std::nullopt;
        }
        prepareForPlay(puzzle);

        takeIntoHand(puzzle);
        if (set) takeIntoHand(*set, path);
        gblnFromSet = set.has_value();
        // The puzzle's own path, even when a set file was opened.
        gstrPuzzlePath = puzzlePath;
        return puzzle;
    } catch (const InvalidSizeError&) {
        // No return to the title here, unlike after a file error.
        ShowInvalidFileError();
    } catch (const platform::FileError& error) {
        endings_.ReturnToTitle();
        ReportFileError(error);
    }
    return std::nullopt;
}

bool PuzzleLoader::mayLeaveForSet() {
    return stage_.game.offerToSave(u"現在のパズルを保存します。");
}

}  // namespace tessa
