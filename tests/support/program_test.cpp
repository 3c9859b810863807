/*
 * Sets up and takes down the program state that a ProgramTest runs in, and makes the puzzles and
 * files it reads. The constructor resets the steering, restores the shared variables from copies
 * taken at start-up, points the program at a scratch folder, and then makes the program's own
 * start-up calls. From there on a message goes to presentMessage, which records it and answers it
 * through gudtMsgBox. puzzleOf builds puzzles from text, and writePuzzle and writeSet encode them
 * into the scratch folder.
 */
#include "tests/support/program_test.h"

#include <tuple>
#include <utility>

#include <QFile>
#include <QStandardPaths>

#include "core/app_state.h"
#include "core/dialog_data.h"
#include "core/editor_data.h"
#include "core/menu_table.h"
#include "core/messages.h"
#include "core/music.h"
#include "core/puzzle_data.h"
#include "core/set_format.h"
#include "core/settings.h"
#include "core/theme_data.h"
#include "engine/tessa32.h"
#include "platform/qt_bridge.h"
#include "platform/steering.h"
#include "solver/clue_builder.h"

namespace tessa::test {
namespace {

// Gives a function that puts the variables back as they are now.
template <typename... Variables>
std::function<void()> remember(Variables&... variables) {
    // Holds references to the variables but copies of their values. Calling it assigns the copies
    // and leaves them unchanged, so it can be called before one test after another.
    return [&variables..., values = std::tuple(variables...)] { std::tie(variables...) = values; };
}

// All shared data as it is before the first test, header by header.
const std::vector<std::function<void()>> kStartUpValues{
    remember(glngAppState, gblnQuitOnClose, gblnExiting, gblnSplash, gstrStartFile, gstrAppFolder, gblnPlayUp,
             gblnDrawUp, gblnClueEdUp, gblnClueWinsOpen, gblnMiniOpen, gblnDrawToolsOpen, gblnPlayToolbarOpen,
             glngOpenDialogs, gudtWorkArea, glngWorkWidth, glngWorkHeight, glngCellSize, glngMiniCell,
             gintCursorCol, gintCursorRow, gblnSwapButtons, gintToolIconOff),
    remember(gblnViewSets, gblnViewChosen, gblnRankChanged, gstrEntryName, gstrEntryComment, gblnSizeSlots,
             gblnSizeKeepInfo, gblnSizeOK, glngNewWidth, glngNewHeight, glngNewRowSlots, glngNewColSlots,
             gblnOptionsOk, glngIconChoice, gstrIconPlayer, gstrImportTitle, glngImportOK),
    remember(glngDrawTool, gstrDrawTitle, glngVerifying, gintButtonColor, gblnColorUsable),
    remember(gudtMenu, glngMenuOpen, gblnMenuOpen, gblnMenuByKey, gblnAltInMenu),
    remember(gudtMsgBox),
    remember(glngMusicScene, glngMusicRequest, glngLastMusicPick, gbytEffectWave),
    remember(glngPuzzleWidth, glngPuzzleHeight, glngRowClueSlots, glngColClueSlots, gintRowClues,
             gintColClues, gstrHint, gstrAnswer, gstrAuthor, gstrPrizeWord, glngLevel, gdatPrizeDate,
             gstrRankName, glngRankTime, gstrRankComment, gintSolvedBy, gblnHintUsed, gblnSolved,
             gblnColorMode, gblnAnalysing, gstrPuzzlePath, gblnFromSet, gstrSetPath, gstrSetHeader,
             gstrSetStem, gstrSetPrefix, glngSetCurrent, glngSetCount),
    remember(gblnMini, gblnAutoCheck, gblnMoveGuide, gblnDrawTools, gblnPlayToolbar, gblnWallPaper, gblnSound,
             gstrUserSound, gudtPlayers),
    remember(glngTheme, glngThemeBack, glngThemeColor1, glngThemeColor2, gstrThemeFile, gsngTitleFontSize),
};

Answer firstButtonOf(Ask style) {
    if (style == Ask::HintBox) return Answer::NextHint;
    return style == Ask::YesNo || style == Ask::YesNoCancel ? Answer::Yes : Answer::Ok;
}

// Digits are read in base 16, so 'c' gives 12. A letter that is no hexadecimal digit makes
// std::stoi throw std::invalid_argument.
ColourIndex colourOf(char letter) {
    if (letter == '.') return kWhiteIndex;
    if (letter == '#') return kBlackIndex;
    return static_cast<ColourIndex>(std::stoi(std::string(1, letter), nullptr, 16));
}

}  // namespace

// Needs at least one row. The first row sets the width: a shorter row after it makes at() throw,
// and the surplus of a longer one is ignored.
PuzzleFile puzzleOf(const TextPicture& picture, const PuzzleInfo& info) {
    const int width = static_cast<int>(picture.front().size());
    const int height = static_cast<int>(picture.size());
    Grid<ColourIndex> colours(width, height);
    Grid<Cell> drawing(width, height);
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            colours.at(col, row) = colourOf(picture[row].at(col));
            // For the clues a cell is either black or not, so every colour but white counts as
            // black: "2c.#" marks columns 0, 1 and 3.
            if (colours.at(col, row) != kWhiteIndex) drawing.at(col, row) = Cell::Black;
        }
    }
    PuzzleFile puzzle = PuzzleFile::unplayed(BuildCluesFromDrawing(drawing, width, height));
    puzzle.picture = colours;
    puzzle.info = info;
    return puzzle;
}

void forgetSharedData() {
    for (const auto& restore : kStartUpValues) restore();
}

ProgramTest::ProgramTest() {
    platform::steering::reset();
    platform::steering::useTestClock();
    platform::steering::recordOutput();
    platform::steering::setWorkArea(kWorkArea);
    // Has to be gone before LoadSettings below, or the test would start with settings that an
    // earlier one saved.
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                  "/ZVN_Tessarandine.conf");
    forgetSharedData();

    // Comes after forgetSharedData, which puts gstrAppFolder back too and would undo this. The
    // path ends in "/", so names can be appended to it directly.
    gstrAppFolder = appFolder.path();
    for (const QString name : {"resource", "sound"}) {
        // Symbolic links, not copies: a test that writes below resource/ or sound/ changes the
        // real files.
        QFile::link(TESSA_PROGRAM_DIR "/" + name, platform::toQt(gstrAppFolder) + name);
    }

    DllInit();
    ReadWorkArea();
    LoadSettings();
    BuildMenuTable();
    // The presenter captures this fixture, which is why the destructor takes it away again.
    setMessagePresenter([this] { presentMessage(); });
}

// The members outlive this body, so the scratch folder is still there while DllRelease runs.
ProgramTest::~ProgramTest() {
    setMessagePresenter({});
    DllRelease();
    platform::steering::reset();
}

void ProgramTest::presentMessage() {
    const OpenDialogGuard open;
    // Read before the callback below, which may change gudtMsgBox by raising a message of its own.
    const Ask style = gudtMsgBox.Style;
    messages.push_back({gudtMsgBox.Message, gudtMsgBox.Title, style});
    // Through a copy, so that it may replace itself.
    if (const auto meanwhile = whileMessageIsUp) meanwhile();

    // Chosen after the callback, so that one can still queue the answer. A message raised inside
    // the callback is answered first and takes the front of the queue.
    gudtMsgBox.Result = answers.empty() ? firstButtonOf(style) : answers.front();
    if (!answers.empty()) answers.pop_front();
}

std::vector<std::u16string> ProgramTest::takeMessages() {
    std::vector<std::u16string> texts;
    // Moves the whole list out, which leaves `messages` empty for the next call; titles and styles
    // are dropped.
    for (const ShownMessage& message : std::exchange(messages, {})) texts.push_back(message.text);
    return texts;
}

std::u16string ProgramTest::writeFile(const std::u16string& name, const platform::Bytes& content) const {
    return appFolder.write(name, content);
}

std::u16string ProgramTest::writePuzzle(const std::u16string& name, const PuzzleFile& puzzle) const {
    return writeFile(name, encodePuzzle(puzzle));
}

std::u16string ProgramTest::writeSet(const std::u16string& stem, const std::u16string& name,
                                     const std::vector<PuzzleFile>& puzzles, int current) const {
    const std::u16string prefix = u"パズル/" + stem + u"/" + stem;
    int count = 0;
    // Numbers start at 1 because the count goes up before its use. Three puzzles become 1, 2 and
    // 3, and the count left over, 3, goes into the set file.
    for (const PuzzleFile& puzzle : puzzles) writePuzzle(setPuzzlePath(prefix, ++count), puzzle);
    return writeFile(setFilePath(prefix), encodeSet({kSetSignature + name, stem, current, count}));
}

}  // namespace tessa::test
