/*
 * Decides one cell by assuming a value and letting the line techniques run on it.
 * ContradictionSearch goes through four phases, from the outermost blank cells to those behind
 * them, and each phase hands its cells to refute. That runs ProbeCell, undoes the probe, and then
 * either draws the opposite value or marks the cell in ProbeState as tried. The marks outlast the
 * call, so a later search does not repeat those probes until a fruitless round after a decision
 * clears them.
 */
#include "solver/search.h"

#include <array>
#include <bitset>

#include "solver/technique_cycle.h"

namespace tessa {

enum class From { Start, End };  // the top or the left, the bottom or the right

struct Scan {
    LineKind kind;
    From lines;
    From cells;
};

namespace {

using enum LineKind;

// When one order of a group finds nothing to probe, the whole group is passed over.
constexpr int kGroupCount = 4;

struct BlackOrder {
    Scan scan;
    int group;
};

// By ScanOrder, which counts from 1.
constexpr std::array<BlackOrder, 7> kBlackOrders{{
    {{Row, From::Start, From::Start}, 0},
    {{Row, From::End, From::End}, 3},
    {{Column, From::Start, From::End}, 2},
    {{Row, From::Start, From::End}, 0},
    {{Row, From::End, From::Start}, 3},
    {{Column, From::Start, From::Start}, 2},
    {{Column, From::End, From::End}, 1},
}};

// By WhiteScanMode, which counts from 1.
constexpr std::array<Scan, 4> kWhiteModes{{
    {Row, From::Start, From::Start},
    {Column, From::Start, From::End},
    {Row, From::Start, From::End},
    {Column, From::Start, From::Start},
}};

constexpr std::array<Scan, 4> kSweeps{{
    {Row, From::Start, From::Start},
    {Row, From::Start, From::End},
    {Column, From::Start, From::Start},
    {Column, From::Start, From::End},
}};

int counted(From from, int step, int count) {
    return from == From::Start ? step : count - 1 - step;
}

}  // namespace

Search::Search(PuzzleArrays& puzzle, SearchMemory& memory, SolverObserver& observer)
    : puzzle_(puzzle), memory_(memory), observer_(observer) {}

// Most puzzles are solved by the techniques alone, so the room for the probes is made at the first search.
void Search::makeRoom() {
    if (hasRoom_) return;
    hasRoom_ = true;
    RowDoneSaved = Grid<DoneFlag>(puzzle_.height(), 1);
    ColDoneSaved = Grid<DoneFlag>(puzzle_.width(), 1);
    ProbeState = Grid<Cell>(puzzle_.width(), puzzle_.height());
    ProbeBlackMask = Grid<std::int16_t>(puzzle_.width(), puzzle_.height());
}

Search::Result Search::ContradictionSearch() {
    makeRoom();
    UseEdgeFill = true;
    puzzle_.SilentFlag = kSet;
    // Taken once for the call, as every probe is undone back to this state and the call ends with
    // the first decision.
    StokStok(puzzle_.RowDone.data(), RowDoneSaved.data(), puzzle_.ColDone.data(), ColDoneSaved.data());

    while (true) {
        Result result = probeEdgesBlack();
        // The edge fill is for the first black edge phase of a call. It is off in the other phases
        // and in a second round.
        UseEdgeFill = false;
        if (result == Result::Exhausted) result = probeEdgesWhite();
        if (result == Result::Exhausted) result = sweep(Cell::Blank, Cell::Black);
        if (result == Result::Exhausted) result = sweep(Cell::Black, Cell::White);
        // DecisionMade was set by refute, perhaps in an earlier call. It is cleared before the
        // second round, so a second round without a decision ends the search instead of starting a
        // third.
        if (result != Result::Exhausted || !memory_.DecisionMade) return result;

        // A probe that led nowhere before the latest decisions may lead somewhere now.
        ProbeState.fill(Cell::Blank);
        ProbeBlackMask.fill(0);
        memory_.DecisionMade = false;
    }
}

// One probe for each order in turn, so that the search works inwards from all sides.
Search::Result Search::probeEdgesBlack() {
    std::bitset<kGroupCount> ScanExhausted;
    while (!ScanExhausted.all()) {
        if (observer_.stopRequested()) return Result::Stopped;
        // ScanOrder is kept in memory_, so the next call goes on with the order after this one.
        // After 7 comes 7 % 7 + 1 = 1.
        memory_.ScanOrder = memory_.ScanOrder % std::ssize(kBlackOrders) + 1;
        const auto& [scan, group] = kBlackOrders[memory_.ScanOrder - 1];
        if (ScanExhausted[group]) continue;

        const std::optional<Place> place = untriedEdgeCell(scan);
        if (!place) ScanExhausted.set(group);
        // A probe that refutes nothing marks its cell, which untriedEdgeCell then passes over, so
        // the loop comes to an end.
        if (place && refute(*place, Cell::Black)) return Result::Decided;
    }
    return Result::Exhausted;
}

Search::Result Search::probeEdgesWhite() {
    for (std::size_t scans = 0; scans < kWhiteModes.size(); ++scans) {
        if (observer_.stopRequested()) return Result::Stopped;
        const Scan& scan = kWhiteModes[WhiteScanMode - 1];
        WhiteScanMode = WhiteScanMode % std::ssize(kWhiteModes) + 1;

        for (int step = 0; step < lineCount(scan); ++step) {
            const std::optional<Place> place = firstBlank(scan, step);
            if (!place || ProbeState.at(place->col, place->row) == Cell::White) continue;
            if (refute(*place, Cell::White)) return Result::Decided;
        }
    }
    return Result::Exhausted;
}

// Probes every blank cell whose last assumption was `triedBefore`, one for each line and sweep.
Search::Result Search::sweep(Cell triedBefore, Cell assumption) {
    // The first sweep takes cells without a mark, also those that ProbeBlackMask kept out of the
    // black edge phase. The second takes cells that survived black and tries them as white.
    const auto isDue = [&](Place place) { return ProbeState.at(place.col, place.row) == triedBefore; };
    // A probe that refutes nothing moves the mark away from triedBefore, so the passes end once no
    // line has a cell that is due.
    for (bool probed = true; probed;) {
        if (observer_.stopRequested()) return Result::Stopped;
        probed = false;
        for (const Scan& scan : kSweeps) {
            for (int step = 0; step < lineCount(scan); ++step) {
                const std::optional<Place> place = firstBlank(scan, step, isDue);
                if (!place) continue;
                probed = true;
                if (refute(*place, assumption)) return Result::Decided;
            }
        }
    }
    return Result::Exhausted;
}

template <typename Wanted>
std::optional<Search::Place> Search::firstBlank(const Scan& scan, int step, Wanted wanted) const {
    const bool isRow = scan.kind == Row;
    const int line = counted(scan.lines, step, lineCount(scan));
    if ((isRow ? puzzle_.RowDone : puzzle_.ColDone).at(line, 0) != 0) return std::nullopt;

    // The cells are walked by their address, since most of them are decided and passed over.
    const int length = isRow ? puzzle_.width() : puzzle_.height();
    // Without this, a scan from the end would start at index -1.
    if (length == 0) return std::nullopt;
    const int first = counted(scan.cells, 0, length);
    const int direction = scan.cells == From::Start ? 1 : -1;
    // Neighbours in a column lie one board width apart. On a board 10 wide, a row read from the
    // right starts at column 9 with step -1, and a column read from the bottom steps by -10.
    const std::ptrdiff_t cellStep = direction * (isRow ? 1 : puzzle_.width());
    const Cell* const cells = &puzzle_.BoardGrid.at(isRow ? first : line, isRow ? line : first);
    for (int i = 0; i < length; ++i) {
        if (cells[i * cellStep] != Cell::Blank) continue;
        const int along = first + i * direction;
        const Place place = isRow ? Place{along, line} : Place{line, along};
        if (wanted(place)) return place;
    }
    return std::nullopt;
}

std::optional<Search::Place> Search::firstBlank(const Scan& scan, int step) const {
    return firstBlank(scan, step, [](Place) { return true; });
}

// Looks at one cell of each line, the first blank one. If that was tried already, the next line
// follows, not the next cell.
std::optional<Search::Place> Search::untriedEdgeCell(const Scan& scan) const {
    for (int step = 0; step < lineCount(scan); ++step) {
        const std::optional<Place> place = firstBlank(scan, step);
        if (!place) continue;
        const auto [col, row] = *place;
        if (ProbeBlackMask.at(col, row) == 0 && ProbeState.at(col, row) == Cell::Blank) return place;
    }
    return std::nullopt;
}

int Search::lineCount(const Scan& scan) const {
    return puzzle_.clues.of(scan.kind).lineCount();
}

bool Search::refute(Place place, Cell assumption) {
    ++probes_;
    ProbeCell(place.col, place.row, assumption);
    // The probe is undone whatever it showed, so a decision is drawn on the board as it was before
    // the assumption.
    MotoMoto(ProbeBlackMask.data(), puzzle_.RowDone.data(), RowDoneSaved.data(), puzzle_.ColDone.data(),
             ColDoneSaved.data());
    if (puzzle_.ContradictionFlag == 0) {
        ProbeState.at(place.col, place.row) = assumption;
        return false;
    }

    memory_.DecisionMade = true;
    ++ContradictionCount;
    puzzle_.SilentFlag = 0;
    puzzle_.ContradictionFlag = 0;
    PutBlock(place.col, place.row, code(assumption == Cell::Black ? Cell::White : Cell::Black));
    return true;
}

void Search::ProbeCell(int col, int row, Cell value) {
    const int clueAreaFactor = puzzle_.clueAreas == ClueAreas::Shown ? 1 : 0;
    const auto contradicted = [&] { return puzzle_.ContradictionFlag != 0; };

    PutBlock(col, row, code(value));
    cHairi(col, row, clueAreaFactor, flag(true));
    if (UseEdgeFill) S_Hashi(col, row);
    // Cleared after the assumption and the edge fill are placed, so that refute sees what the
    // cycles and the check after them report.
    puzzle_.ContradictionFlag = 0;
    observer_.probeStarted();

    // Cycles repeat while they change something. ChangedFlag is cleared before each, so a cycle
    // that decides nothing ends the loop.
    do {
        puzzle_.ChangedFlag = 0;
        observer_.letEventsRun();
        runCycleUntil(contradicted);
    } while (!contradicted() && !allLinesDone(puzzle_) && puzzle_.ChangedFlag != 0);
    if (!contradicted()) cShoukyoCheckReturn();

    // After a contradiction the mark stays, and the decision is drawn over it.
    if (!contradicted()) cHairi(col, row, clueAreaFactor, flag(false));
}

}  // namespace tessa
