// The running clock, which notices that the puzzle is solved, and all that follows from there.
#pragma once

#include <functional>

#include "play/screen/stage.h"

namespace tessa {

class Completion {
public:
    // `leftStanding` is called when a solved puzzle has been on show long enough.
    Completion(Stage& stage, std::function<void()> leftStanding);

    // The clock's ticks. The play time goes on without them.
    void startClock();
    void stopClock() { Timer1.stop(); }
    bool clockRunning() const { return Timer1.running(); }

    void startReturnTimer() { tmrKansei.start(); }
    void stopTimers();

    void PlayCompletionEffect();
    // Shows the ranking, and saves the puzzle when that was cleared.
    void mnuStar_Click();

private:
    void Timer1_Timer();
    void tmrKansei_Timer();
    void complete(platform::Ticks time);
    void revealPicture();

    Stage& stage_;
    std::function<void()> leftStanding_;
    platform::Timer Timer1;
    platform::Timer tmrKansei;
    int minutesStanding_ = 0;
};

}  // namespace tessa
