/*
 * Drives timers, waits and the event pacer on a clock that moves only when a test advances it or
 * sleeps, so firings can be compared with exact moments. The fixture's timer writes the elapsed
 * ticks of a firing into a shared vector, which the tests read after advancing. Two further cases
 * run on the real clock, where they check order and counts instead of moments. The last case
 * covers random numbers, which can be seeded or queued in advance.
 */
#include "platform/clock.h"

#include <gmock/gmock.h>

#include <QDialog>
#include <QTest>

#include "platform/random.h"
#include "platform/steering.h"
#include "tests/support/modal.h"

namespace tessa::test {
namespace {

using namespace platform;
using testing::ElementsAre;

class TestClock : public testing::Test {
protected:
    // The members, the timer among them, are constructed before this body runs; SetUp then takes
    // its first reading from the test clock.
    TestClock() { steering::useTestClock(); }
    void SetUp() override { start = ticks(); }

    Ticks start = 0;
    std::vector<Ticks> rang;
    Timer timer{100, [this] { rang.push_back(ticks() - start); }};
};

TEST_F(TestClock, FiresEachTimerAtItsMoments) {
    // Logs negated ticks so that its entries can be told from those of the fixture's timer in the
    // same vector.
    Timer other(130, [&] { rang.push_back(start - ticks()); });
    timer.start();
    other.start();
    steering::advance(250);
    other.stop();
    // Starting a running timer begins its interval anew: the next firing moves from 300 to 350, so
    // the 99 ticks up to 349 add nothing.
    timer.start();
    steering::advance(99);
    EXPECT_THAT(rang, ElementsAre(100, -130, 200));

    // The clock ends at 300,349. Firings at 350, 450 and so on up to 300,250 are 3000, which with
    // the three before make 3003.
    steering::advance(5 * 60'000);
    EXPECT_EQ(rang.size(), 3003U);
    EXPECT_EQ(ticks() - start, 300'349);
}

TEST_F(TestClock, ATimerThatFellDueDuringAWaitFiresOnceAfterIt) {
    timer.start();
    // Passes the due moments 100 to 400 without running a handler. The next line waits for a
    // moment already past, which must neither move the clock nor run events. The missed firings
    // then merge into one at 450, and the interval counts on from there.
    platform::sleep(450);
    waitUntil(start);
    EXPECT_TRUE(rang.empty());
    runEvents();
    steering::advance(100);
    EXPECT_THAT(rang, ElementsAre(450, 550));
}

TEST_F(TestClock, GoesOnInsideADialogThatAHandlerOpened) {
    int opened = 0;
    Timer opener(50, [&] {
        ++opened;
        QDialog().exec();
    });
    // Registered before the dialog exists. The dialog opens at 50 and this handler advances to 250
    // inside it, past the end at 60 that the outer advance asked for, so the clock must stay at
    // 250. The opener does not fire again while its own handler is still open.
    whenModal<QDialog>([](QDialog& dialog) {
        steering::advance(200);
        dialog.accept();
    });
    timer.start();
    opener.start();
    steering::advance(60);
    EXPECT_EQ(opened, 1);
    EXPECT_THAT(rang, ElementsAre(100, 200));
    EXPECT_EQ(ticks() - start, 250);
}

TEST_F(TestClock, ThePacerRunsEventsOnceAFrame) {
    timer.setInterval(1);
    timer.start();
    EventPacer pacer;
    // Eight steps of 5 ticks make 40. The timer is due at each step, but events run only at 20 and
    // 40, once each.
    for (int step = 0; step < 8; ++step) {
        platform::sleep(5);
        pacer.runEventsIfDue();
    }
    EXPECT_THAT(rang, ElementsAre(20, 40));
}

TEST(RealClock, TimersRunInsideAModalLoopAndMayDestroyThemselves) {
    QDialog dialog;
    int opened = 0;
    std::unique_ptr<Timer> closer;
    closer = std::make_unique<Timer>(20, [&] {
        // Destroys the timer whose handler is running, and the handler still uses its capture
        // afterwards, so a running handler has to outlive its timer.
        closer.reset();
        dialog.accept();
    });
    Timer opener(1, [&] {
        ++opened;
        // Restarted with an interval of 1 while its handler stays inside the dialog's loop; the
        // count must still end at 1. Without the stop after the dialog the wait below would not
        // end.
        opener.start();
        closer->start();
        dialog.exec();
        opener.stop();
    });
    opener.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !opener.running(); }));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Puts "+" before the text of a press and "-" before that of a release, so one string shows both
// kind and order.
class KeyLog : public QWidget {
public:
    std::string keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys += "+" + event->text().toStdString(); }
    void keyReleaseEvent(QKeyEvent* event) override { keys += "-" + event->text().toStdString(); }
};

TEST(RealClock, AWaitDropsWaitingPressesButNotReleasesOrLaterPresses) {
    KeyLog window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto arrive = [&](const char* key) {
        // postEvent takes ownership of the events, which is why they are allocated here and not
        // deleted.
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease})
            qApp->postEvent(window.windowHandle(), new QKeyEvent(type, Qt::Key_A, Qt::NoModifier, key));
    };

    const Ticks before = ticks();
    platform::sleep(5);
    EXPECT_GE(ticks() - before, 5);
    // Queued after the sleep but before events run again, so this press counts as one that waited
    // and is dropped, while its release comes through. By the time "b" arrives the waiting input
    // has been dealt with, and both of its events are delivered.
    arrive("a");
    for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
    arrive("b");
    QCoreApplication::processEvents();
    EXPECT_EQ(window.keys, "-a+b-b");
}

TEST(Random, FollowsItsSeedAndTakesQueuedFractionsFirst) {
    const auto draw = [] {
        std::vector<int> counts(6);
        for (int i = 0; i < 6000; ++i) ++counts.at(static_cast<std::size_t>(randomBelow(6)));
        return counts;
    };
    seedRandom(7);
    const std::vector<int> first = draw();
    // 6000 draws over six values give about 1000 for each, and the seed fixes the exact counts.
    EXPECT_THAT(first, testing::Each(testing::AllOf(testing::Gt(850), testing::Lt(1150))));
    EXPECT_NE(draw(), first);

    seedRandom(7);
    steering::queueRandomFractions({0.0F, 0.7F, 0.99999994F});
    // 0.7F lies slightly below 0.7, so its product with ten reaches 7 when rounded to float but
    // would be cut to 6 in double. The last fraction is the largest float below one and must not
    // yield 10.
    for (const int expected : {0, 7, 9}) EXPECT_EQ(randomBelow(10), expected);
    // Queued fractions use up nothing of the seeded sequence, so it still starts at its beginning.
    EXPECT_EQ(draw(), first);
}

}  // namespace
}  // namespace tessa::test
