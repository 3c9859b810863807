// The search by contradiction: assume a value for a blank cell and let the techniques run. If they meet a
// contradiction, the cell has the other value.
#pragma once

#include <cstdint>
#include <optional>

#include "solver/driver.h"

namespace tessa {

// Which lines are visited in which order, and from which end each is searched for a cell to probe.
struct Scan;

// Lives for one run of a driver, and remembers from call to call which probes have led nowhere.
class Search {
public:
    enum class Result { Decided, Exhausted, Stopped };

    Search(PuzzleArrays& puzzle, SearchMemory& memory, SolverObserver& observer);

    // Decides one cell of a board on which the techniques find nothing more.
    Result ContradictionSearch();

    int decisions() const { return ContradictionCount; }
    int probes() const { return probes_; }

private:
    struct Place {
        int col = 0;
        int row = 0;
    };

    // Each phase ends Exhausted when it has nothing left to probe.
    Result probeEdgesBlack();
    Result probeEdgesWhite();
    Result sweep(Cell triedBefore, Cell assumption);

    // The first blank cell of an unfinished line that `wanted` accepts.
    template <typename Wanted>
    std::optional<Place> firstBlank(const Scan& scan, int step, Wanted wanted) const;
    std::optional<Place> firstBlank(const Scan& scan, int step) const;
    std::optional<Place> untriedEdgeCell(const Scan& scan) const;
    int lineCount(const Scan& scan) const;

    void makeRoom();

    // Probes, undoes the probe, and returns whether the cell could be decided.
    bool refute(Place place, Cell assumption);
    void ProbeCell(int col, int row, Cell value);

    PuzzleArrays& puzzle_;
    SearchMemory& memory_;
    SolverObserver& observer_;
    int probes_ = 0;

    bool hasRoom_ = false;
    Grid<DoneFlag> RowDoneSaved;
    Grid<DoneFlag> ColDoneSaved;
    Grid<Cell> ProbeState;              // the last assumption that led to no contradiction
    Grid<std::int16_t> ProbeBlackMask;  // black after such a probe, so assuming black there is futile too
    int WhiteScanMode = 1;
    bool UseEdgeFill = false;
    int ContradictionCount = 0;
};

}  // namespace tessa
