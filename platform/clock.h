// Time: the tick count, blocking waits, timers, and letting events run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

// Milliseconds since some moment in the past. Never wraps.
using Ticks = std::int64_t;

Ticks ticks();

// 0 for Sunday to 6 for Saturday.
int weekday();

// Blocking waits. What was drawn is put on the screen first and no timer fires meanwhile. Presses of keys and
// buttons and turns of the wheel that arrive during the wait are dropped, so they cannot answer the next
// dialog.
void sleep(Ticks duration);
void waitUntil(Ticks moment);

// Puts what was drawn on the screen now, without running timers or input.
void present();

// Gives the desktop a moment to show, size and uncover windows, and paints them, so that a blocking wait can
// follow. Queued calls and drops run meanwhile; timers and input do not.
void letWindowsRedraw();

// Lets pending events run. Whatever calls this can be re-entered.
void runEvents();

// Lets long work share the thread with the windows at a cost it does not notice.
class EventPacer {
public:
    // Whether a frame's time, a sixtieth of a second, has passed since events last ran.
    bool due() const;
    void runEventsIfDue();

private:
    Ticks lastRun_ = ticks();
};

// Calls its handler every `interval` until it is stopped. It does not fire again while its handler runs, and
// the handler may destroy the timer.
class Timer {
public:
    Timer(Ticks interval, std::function<void()> handler);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start();  // a running timer begins its count anew
    void stop();
    bool running() const;
    void setInterval(Ticks interval);

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace platform
