/*
 * Tells the time, waits, and runs timers on either of two clocks: the machine's steady clock, or a
 * test clock in `steered().now` that stands still until code moves it. Running timers are kept in
 * one shared list. On the real clock a QTimer rings each of them; on the test clock
 * ringTestAlarmsUntil() rings them in the order they fall due. Waits put the drawing on the screen
 * first and ring no timer.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QDate>
#include <QTimer>

#include "platform/canvas.h"
#include "platform/stale_input.h"
#include "platform/steered.h"

namespace platform {

namespace {

constexpr Ticks kFrame = 16;

// A timer as both clocks see it: the real one rings it through Qt, the test clock looks at `due`.
class Alarm : public std::enable_shared_from_this<Alarm> {
public:
    Alarm(Ticks interval, std::function<void()> handler) : interval_(interval), handler_(std::move(handler)) {
        real_.setTimerType(Qt::PreciseTimer);
        real_.callOnTimeout([this] { ring(); });
    }

    // Holds plain pointers, so an alarm must be stopped before it is destroyed.
    static std::vector<Alarm*>& allRunning() {
        // Never destroyed, because a timer may be a static too.
        static auto& alarms = *new std::vector<Alarm*>;
        return alarms;
    }

    // Of alarms due at the same moment, the one started first wins. One whose handler is still
    // running is passed over.
    static Alarm* firstDueBy(Ticks moment) {
        Alarm* first = nullptr;
        for (Alarm* alarm : allRunning()) {
            if (alarm->ringing_ || alarm->due_ > moment) continue;
            if (!first || alarm->due_ < first->due_) first = alarm;
        }
        return first;
    }

    bool running() const { return std::ranges::count(allRunning(), this) != 0; }
    Ticks due() const { return due_; }

    void start() {
        // Removes the alarm first, so that it is never listed twice.
        stop();
        allRunning().push_back(this);
        due_ = ticks() + period();
        if (!steered().now) real_.start(std::chrono::milliseconds(period()));
    }

    void stop() {
        std::erase(allRunning(), this);
        real_.stop();
    }

    void setInterval(Ticks interval) {
        interval_ = interval;
        if (running()) start();
    }

    void ring() {
        if (ringing_) return;
        // The handler may destroy the timer; this keeps the members alive until `ringing_` is
        // reset.
        const auto keptAlive = shared_from_this();
        // Set before the handler runs, so that a start() or setInterval() inside it has the last
        // word.
        due_ = ticks() + period();
        ringing_ = true;
        handler_();
        ringing_ = false;
    }

private:
    // With a period of 0 an alarm would be due again at once, and the loop on the test clock would
    // never end.
    Ticks period() const { return std::max<Ticks>(interval_, 1); }

    Ticks interval_;
    std::function<void()> handler_;
    QTimer real_;
    Ticks due_ = 0;
    bool ringing_ = false;
};

// A handler may wait or advance the clock itself, so the time can be past `moment` at any point.
void ringTestAlarmsUntil(Ticks moment) {
    std::optional<Ticks>& now = steered().now;
    while (now) {
        Alarm* alarm = Alarm::firstDueBy(moment);
        // Moves to the next due time but never back. With a period of 40 started at 0 and `moment`
        // 100, it rings at 40 and 80 and ends at 100.
        now = std::max(*now, alarm ? alarm->due() : moment);
        if (!alarm) return;
        alarm->ring();
    }
}

}  // namespace

Ticks ticks() {
    using namespace std::chrono;
    if (steered().now) return *steered().now;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int weekday() {
    // Qt counts Monday as 1 to Sunday as 7; the remainder turns 7 into 0.
    return steered().weekday.value_or(QDate::currentDate().dayOfWeek() % 7);
}

void sleep(Ticks duration) {
    waitUntil(ticks() + duration);
}

void waitUntil(Ticks moment) {
    present();
    if (moment <= ticks()) return;
    if (steered().now) {
        // Alarms that fall due in the jump wait for the next runEvents(), and each rings once,
        // however many periods were skipped.
        steered().now = moment;
        return;
    }
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(std::chrono::milliseconds(moment)));
    dropWaitingPresses();
}

void present() {
    if (QCoreApplication::instance()) Canvas::presentAll();
}

void letWindowsRedraw() {
    constexpr Ticks kMoment = 3 * kFrame;
    // The test clock would stand still in the loop below, which would then never end.
    if (steered().now) return;
    for (const Ticks end = ticks() + kMoment; ticks() < end;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
    }
    present();
}

void runEvents() {
    QCoreApplication::processEvents();
    acceptPressesAgain();
    ringTestAlarmsUntil(ticks());
    present();
}

bool EventPacer::due() const {
    // Asking costs time on the test clock, so work that keeps asking does reach the next frame.
    if (steered().now) *steered().now += steered().timeOfWork;
    return ticks() - lastRun_ >= kFrame;
}

void EventPacer::runEventsIfDue() {
    if (!due()) return;
    runEvents();
    // Read after the events, so the time they took does not count towards the next frame.
    lastRun_ = ticks();
}

struct Timer::State : Alarm {
    using Alarm::Alarm;
};

Timer::Timer(Ticks interval, std::function<void()> handler)
    : state_(std::make_shared<State>(interval, std::move(handler))) {}

Timer::~Timer() {
    stop();
}

void Timer::start() {
    state_->start();
}

void Timer::stop() {
    state_->stop();
}

bool Timer::running() const {
    return state_->running();
}

void Timer::setInterval(Ticks interval) {
    state_->setInterval(interval);
}

void restartTimers() {
    // Goes through a copy, because start() removes and re-adds entries of the list.
    for (Alarm* alarm : std::vector(Alarm::allRunning())) alarm->start();
}

void steering::advance(Ticks duration) {
    useTestClock();
    // Fixed before events run, so time that their handlers spend counts as part of `duration`.
    const Ticks end = ticks() + duration;
    runEvents();
    ringTestAlarmsUntil(end);
    QCoreApplication::processEvents();
    present();
}

}  // namespace platform
