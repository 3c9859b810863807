// Tests whether the drawing's clues make a puzzle: the solver works on them in the editor's window.
#pragma once

#include "editors/drawing/drawing_view.h"
#include "platform/clock.h"
#include "solver/driver.h"

namespace tessa {

class Verification : private SolverObserver {
public:
    Verification(Drawing& drawing, DrawingView& view);

    // Returns when the run has ended. Events run meanwhile, and glngVerifying is set for all that time.
    void mnuTest_Click();
    void mnuTestStop_Click() { mblnStopTest = true; }
    static void mnuHairi_Click();

private:
    void letEventsRun() override { pacer_.runEventsIfDue(); }
    bool stopRequested() const override { return mblnStopTest; }

    void solveAndReport();
    void report(const SolveResult& result) const;

    Drawing& drawing_;
    DrawingView& view_;
    SearchMemory memory_;
    platform::EventPacer pacer_;
    bool mblnStopTest = false;
};

}  // namespace tessa
