// The hidden command that lets the solver work the puzzle out on the board, and its report.
#pragma once

#include "play/screen/completion.h"
#include "play/screen/stage.h"
#include "solver/driver.h"

namespace tessa {

class AutoAnalysis : private SolverObserver {
public:
    AutoAnalysis(Stage& stage, Completion& completion) : stage_(stage), completion_(completion) {}

    // Lets events run until it ends.
    void AutoAnalyze();

    // From one of those events. The analysis ends as soon as the solver can stop.
    void requestStop() { stopRequested_ = true; }
    bool stopRequested() const override { return stopRequested_; }

private:
    void letEventsRun() override;

    void prepare();
    void reportSolved(const SolveResult& result, platform::Ticks time);
    void reportUndecided();
    void resumePlay();

    Stage& stage_;
    Completion& completion_;
    platform::EventPacer pacer_;
    bool stopRequested_ = false;
};

}  // namespace tessa
