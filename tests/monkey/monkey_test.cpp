// A monkey uses the whole program, on the test clock and in a scratch folder.
//
//   TESSA_MONKEY_SEED=7 TESSA_MONKEY_EVENTS=300000 build-sanitize/tests/monkey_tests
//
// With TESSA_MONKEY_TRACE set, every event is printed.

#include <iostream>

#include <QAbstractSlider>
#include <QApplication>
#include <QDir>
#include <QScopedValueRollback>
#include <QThread>

#include "app/program.h"
#include "core/app_state.h"
#include "core/editor_data.h"
#include "core/puzzle_data.h"
#include "engine/tessa32.h"
#include "platform/qt_bridge.h"
#include "platform/random.h"
#include "platform/steering.h"
#include "tests/monkey/gestures.h"
#include "tests/monkey/invariants.h"
#include "tests/monkey/trail.h"
#include "tests/support/modal.h"
#include "tests/support/windows.h"

namespace tessa::test {
namespace {

constexpr int kUsualSeed = 1;
// This is the least a run takes, as done() asks for more while coverage_ still misses something.
// With the defaults the monkey starts to leave somewhere between event 10,000 and event 200,000.
constexpr int kUsualEvents = 10'000;
// A run goes on until it has reached everything, so that no change to the program can spoil a lucky seed.
constexpr int kEventsToReachEverything = 200'000;
constexpr int kEventsToLeave = 1000;
constexpr int kEventsPerReport = 5000;

constexpr platform::Ticks kTimeOfWork = 8;
constexpr platform::Rect kWorkAreas[] = {
    kWorkArea, {0, 0, 1280, 720}, {0, 0, 1280, 720}, {60, 30, 800, 570}, {0, 0, 600, 400}};

// The fallback serves an unset variable only. One that is set but holds no number counts as 0,
// which is what qEnvironmentVariableIntValue answers then.
int numberInEnvironment(const char* name, int fallback) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

// It always has one event of its own posted, so that every event loop of the program gives it a turn.
class Monkey : public QObject {
public:
    Monkey(const TempFolder& folder, int seed, int events)
        : folder_(folder), leastEvents_(events), chance_(seed) {
        qApp->installEventFilter(this);
        postTurn();
    }

    void play() {
        while (!done()) runProgram();
    }

    int events() const { return events_; }
    const Coverage& coverage() const { return coverage_; }

protected:
    // The next turn is posted before anything else, because deliver() may open a dialog whose own
    // event loop runs before this call returns; without a turn waiting there, nobody would ever
    // close the dialog. An exception that leaves a handler meets noexcept, so it ends in
    // std::terminate and SIGABRT, which prints the trail.
    void customEvent(QEvent*) noexcept override {
        postTurn();
        if (ended_ || !frontWindow() || input_.waiting()) return;

        check();
        // The keys arrive with the next turn of the event loop, if at all.
        if (!std::exchange(handedKeysOver_, false) && activateFrontWindow()) {
            // This turn delivers nothing. The flag makes the next turn skip the activation and go
            // on to an event, so a window that never becomes active cannot stall the monkey.
            handedKeysOver_ = true;
            return;
        }
        while (input_.empty()) plan();
        deliver(input_.take());
    }

    // A held scroll bar repeats by the real clock, which no replay could follow.
    bool eventFilter(QObject* receiver, QEvent* event) override {
        return event->type() == QEvent::Timer && qobject_cast<QAbstractSlider*>(receiver);
    }

private:
    // With low priority, events that the program has posted at normal priority are handled before
    // the monkey's turn.
    void postTurn() { QApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority); }

    bool done() const {
        // Asked for 300,000 events, the run goes on to 300,000 whatever has been reached. Asked
        // for 10,000, it goes on past them while something is missing, up to 200,000.
        return events_ >= leastEvents_ &&
               (events_ >= kEventsToReachEverything || coverage_.missing().empty());
    }

    void runProgram() {
        addToTrail("start the program");
        forgetSharedData();
        files_.restock();
        steerDesktop();

        QEventLoop mainLoop;
        program_.emplace([&] {
            ended_ = true;
            mainLoop.quit();
        });
        ended_ = false;
        {
            // Main may open dialogs before mainLoop runs. A depth of 1 keeps check() from taking
            // their turns for idle ones.
            const QScopedValueRollback starting(depth_, 1);
            program_->Main(folder_.path(), chance_.oneIn(3) ? files_.anyFile() : u"");
        }
        mainLoop.exec();

        checkFiles();
        program_.reset();
        // Windows given to deleteLater are still there after the reset, so they have to go before
        // the count of windows below.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!shownWindows().empty() || glngOpenDialogs != 0) failWithTrail("a window outlives the program");
    }

    void steerDesktop() {
        platform::steering::reset();
        platform::steering::restartTestClock();
        platform::steering::setTimeOfWork(kTimeOfWork);
        platform::steering::recordOutput();
        platform::steering::setPointerPosition({});
        platform::steering::setShiftDown(false);
        platform::steering::setWorkArea(chance_.among(kWorkAreas));
        platform::steering::setWeekday(chance_.below(7));
        platform::steering::setButtonsSwapped(chance_.oneIn(5));
        platform::steering::setColourDepth(chance_.oneIn(10) ? 8 : 24);
        // The program's own random numbers hang on the monkey's seed too, so one seed replays
        // both. Adding or moving a draw from chance_ changes everything drawn after it.
        platform::seedRandom(chance_.below(1 << 30));
    }

    void check() {
        // Both halves are needed. A dialog opened inside Main can run at loop level 1 with a depth
        // of 1, and one opened by a timer has a depth of 0 but a loop level of 2.
        checkInvariants(depth_ == 0 && thread()->loopLevel() == 1);
        checkFiles();
    }

    void checkFiles() {
        // The files are judged by the state at the previous check, since they were written after
        // it. If one event saves a puzzle and closes the editor, gblnDrawUp is already false here,
        // but editorWasUp_ still says true.
        for (const std::string& kind : files_.checkWrittenFiles(editorWasUp_)) coverage_.count(kind);
        editorWasUp_ = gblnDrawUp;
    }

    void plan() {
        if (!leavingSince_ && done()) leavingSince_ = events_;
        if (!leavingSince_) return gestures_.planAny();

        // Leaving may take several gestures, as dialogs can be in the way. If it begins at event
        // 10,000, the first plan made after event 11,000 fails the run.
        if (events_ - *leavingSince_ > kEventsToLeave) failWithTrail("the program cannot be left");
        gestures_.planToLeave();
    }

    void deliver(const InputQueue::Event& event) {
        // The line is written before the event is delivered, so that an event that crashes or
        // hangs is the last on the trail. Events inside another handler are indented by two more
        // spaces per level.
        addToTrail(std::to_string(++events_) + std::string(2 * depth_ + 1, ' ') + "[" +
                   classNameOf(*frontWindow()) + "] " + event.description);
        if (events_ % kEventsPerReport == 0) reportProgress();
        countSituation();
        const QScopedValueRollback inHandler(depth_, depth_ + 1);
        event.deliver();
    }

    void reportProgress() const {
        std::cout << events_ << " events";
        for (const std::string& name : coverage_.missing()) std::cout << "; not yet " << name;
        std::cout << std::endl;
    }

    void countSituation() {
        const MainWindow* main = MainWindow::current();
        if (gblnAnalysing) coverage_.count("analysing");
        if (glngVerifying) coverage_.count("verifying");
        if (main && main->isMinimized()) coverage_.count("minimised");
        if (main && main->rolledUp()) coverage_.count("rolled up");
    }

    const TempFolder& folder_;
    const int leastEvents_;
    Chance chance_;
    // Members are initialised in the order of their declaration: files_ already draws from chance_
    // in its constructor, and gestures_ takes references to the members above it.
    Playground files_{folder_, chance_};
    Coverage coverage_;
    InputQueue input_;
    Gestures gestures_{input_, files_, coverage_, chance_, [this] { program_->comeToFront(); }};
    std::optional<Program> program_;

    int events_ = 0;
    int depth_ = 0;  // of the events whose handlers have not yet returned
    std::optional<int> leavingSince_;
    bool ended_ = true;
    bool editorWasUp_ = false;
    bool handedKeysOver_ = false;
};

using WholeProgram = ProgramTest;

TEST_F(WholeProgram, SurvivesAMonkeyThatReachesEveryWindowAndCommand) {
    const int seed = numberInEnvironment("TESSA_MONKEY_SEED", kUsualSeed);
    const int events = numberInEnvironment("TESSA_MONKEY_EVENTS", kUsualEvents);
    startTrail("TESSA_MONKEY_SEED=" + std::to_string(seed) + " TESSA_MONKEY_EVENTS=" +
               std::to_string(events) + " " + QApplication::applicationFilePath().toStdString());
    stopWatchingModals();
    DllRelease();
    // A file dialog that is given no folder starts here.
    QDir::setCurrent(platform::toQt(appFolder.path()));

    Monkey monkey(appFolder, seed, events);
    monkey.play();
    endTrail();

    std::cout << monkey.coverage().summary() << monkey.events() << " events from seed " << seed << '\n';
    // A run that stopped at its upper limit with something still unreached fails here.
    EXPECT_THAT(monkey.coverage().missing(), testing::IsEmpty());
}

}  // namespace
}  // namespace tessa::test
