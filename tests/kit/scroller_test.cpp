/*
 * Checks the scroll bars that clsScroller puts on a window, and the clsMessage hook that lets
 * listeners hear a window's messages before it does. Signals and calls are written as single
 * letters into a string, so one comparison checks both their number and their order. The two parts
 * meet where a scroller joins a window that is already hooked and counts as one more listener. A
 * last test packs signed words and bytes.
 */
#include "kit/controls/scroller.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QImage>

namespace tessa {
namespace {

using testing::ElementsAre;

class Scroller : public testing::Test {
protected:
    Scroller() {
        window.resize(300, 200);
        scroller.Create(window);
        for (const Bar bar : {Bar::Horizontal, Bar::Vertical}) {
            scroller.setMax(bar, 50);
            scroller.setSmallChange(bar, 20);
        }
        // The signals are connected after the set-up, so the changes made above leave no letters
        // in events.
        window.show();
        QObject::connect(&scroller, &clsScroller::Scroll, [this] { events += 's'; });
        QObject::connect(&scroller, &clsScroller::Change, [this] { events += 'c'; });
        QObject::connect(&scroller, &clsScroller::zoomIn, [this] { events += '+'; });
        QObject::connect(&scroller, &clsScroller::zoomOut, [this] { events += '-'; });
    }

    void turnWheel(int delta, Qt::KeyboardModifiers keys = {}) { turnWheelOver(window, delta, keys); }
    static void turnWheelOver(QWidget& widget, int delta, Qt::KeyboardModifiers keys) {
        // The delta is in Qt's eighths of a degree, where 120 is one notch. The event is sent
        // directly, so its effect is there when the call returns.
        QWheelEvent wheel({}, {}, {}, {0, delta}, Qt::NoButton, keys, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&widget, &wheel);
    }
    QScrollBar& verticalBar() { return *window.findChild<QScrollBar*>("verticalBar"); }

    QWidget window;
    clsScroller scroller;
    std::string events;
};

TEST_F(Scroller, TheWheelScrollsByWholeNotchesAndZoomsWithCtrl) {
    scroller.setSmallChange(Bar::Vertical, 1);
    turnWheel(-120);
    // A third of a notch moves nothing, so the value stays at the 20 of the first turn. That notch
    // moves 20 although the small change is 1.
    turnWheel(-40);
    EXPECT_EQ(scroller.Value(Bar::Vertical), 20);
    EXPECT_EQ(verticalBar().value(), 20);

    // Shift turns the wheel to the horizontal bar, where three notches stop at the maximum of 50.
    for (int notch = 0; notch < 3; ++notch) turnWheel(-120, Qt::ShiftModifier);
    EXPECT_EQ(scroller.Value(Bar::Horizontal), 50);

    events.clear();
    // Turning down with Ctrl zooms in and turning up zooms out, also when the pointer is over a
    // bar.
    turnWheel(-120, Qt::ControlModifier);
    turnWheelOver(verticalBar(), 120, Qt::ControlModifier);
    EXPECT_EQ(events, "+-");
}

TEST_F(Scroller, EveryActionRaisesScrollButOnlyAMoveRaisesChange) {
    scroller.setLargeChange(Bar::Vertical, 45);
    verticalBar().triggerAction(QScrollBar::SliderPageStepAdd);
    EXPECT_EQ(scroller.Value(Bar::Vertical), 45);
    // From 45 a step of 20 would reach 65, but the value stops at 50.
    verticalBar().triggerAction(QScrollBar::SliderSingleStepAdd);
    EXPECT_EQ(scroller.Value(Bar::Vertical), 50);
    // Each of the two moves raises Scroll, Change and Scroll again.
    EXPECT_EQ(std::exchange(events, ""), "scsscs");

    // At the maximum an action still raises Scroll, while setting the value it already has raises
    // nothing.
    verticalBar().triggerAction(QScrollBar::SliderSingleStepAdd);
    scroller.setValue(Bar::Vertical, 50);
    EXPECT_EQ(events, "s");
}

TEST_F(Scroller, ABarShowsOnlyWithARangeAndLiesAtTheEdge) {
    QCoreApplication::processEvents();
    // The bar is 16 pixels wide, so it starts at 300 - 16 = 284. It ends 16 pixels above the
    // bottom, where the horizontal bar lies.
    EXPECT_EQ(verticalBar().geometry(), QRect(284, 0, 16, 184));

    scroller.setOrientation(BarsShown::HorizontalOnly);
    EXPECT_FALSE(verticalBar().isVisible());

    scroller.setOrientation(BarsShown::Both);
    scroller.setValue(Bar::Vertical, 30);
    // Taking the range away pulls the value from 30 to 0 and hides the bar, even though both bars
    // are allowed.
    scroller.setMax(Bar::Vertical, 0);
    EXPECT_FALSE(verticalBar().isVisible());
    EXPECT_EQ(scroller.Value(Bar::Vertical), 0);
}

// They say they are opaque, so nothing of the window beneath them is painted, and they must be.
TEST_F(Scroller, EachStyleOfBarPaintsEveryPixelOfIt) {
    for (const BarStyle style : {BarStyle::Regular, BarStyle::Encarta, BarStyle::Flat}) {
        SCOPED_TRACE(static_cast<int>(style));
        scroller.setStyle(style);
        for (const char* name : {"horizontalBar", "verticalBar"}) {
            SCOPED_TRACE(name);
            auto& bar = *window.findChild<QScrollBar*>(name);
            EXPECT_TRUE(bar.testAttribute(Qt::WA_OpaquePaintEvent));
            QImage painted(bar.size(), QImage::Format_RGB32);
            painted.fill(Qt::magenta);
            // Empty render flags keep Qt from filling in the background, so a pixel the bar leaves
            // out stays magenta.
            bar.render(&painted, {}, {}, QWidget::RenderFlags());
            for (int y = 0; y < painted.height(); ++y) {
                for (int x = 0; x < painted.width(); ++x)
                    ASSERT_NE(painted.pixel(x, y), QColor(Qt::magenta).rgb()) << x << ", " << y;
            }
        }
    }
}

// Writes its name into a log for each test message.
struct Listener : MessageListener {
    Listener(char letter, std::string& sharedLog) : name(letter), log(sharedLog) {}

    void CallBackWindow(QWidget& /*window*/, QEvent& message, bool& handled) override {
        // Qt's own events have types below User and are passed over, so showing or moving a widget
        // adds nothing to the log.
        if (message.type() < QEvent::User) return;
        // The name is logged before the action runs, so an action that sends a message finds it
        // already there.
        log += name;
        if (action) action(handled);
    }

    char name;
    std::string& log;
    std::function<void(bool&)> action;
};

// The fixture is itself the hooked window, and its W in the log marks a message that got through
// the listeners.
class MessageHook : public testing::Test, protected QWidget {
protected:
    void customEvent(QEvent* /*event*/) override { log += 'W'; }

    std::string send(QEvent&& message = QEvent(QEvent::User)) {
        QCoreApplication::sendEvent(this, &message);
        // The log is emptied as it is returned, so each send starts afresh.
        return std::exchange(log, "");
    }

    // The log is declared before the listeners, which keep a reference to it.
    std::string log;
    Listener a{'a', log};
    Listener b{'b', log};
    Listener c{'c', log};
    clsMessage hook;
};

TEST_F(MessageHook, ActiveListenersRunInOrderBeforeTheWindowUnlessOneHandlesIt) {
    hook.AddMessage(b, *this, true);
    // The last argument says whether the listener is active, so c stays silent. The others run in
    // the order they were added, b before a.
    hook.AddMessage(c, *this, false);
    hook.AddMessage(a, *this, true);
    EXPECT_EQ(send(), "baW");

    b.action = [](bool& handled) { handled = true; };
    // Handling a message keeps it from the window, but a still hears it after b.
    EXPECT_EQ(send(), "ba");
}

TEST_F(MessageHook, AMessageSentByAListenerBypassesTheListeners) {
    hook.AddMessage(a, *this, true);
    hook.AddMessage(b, *this, true);
    // The log holds "a" when the inner send starts. That message goes straight to the window, so
    // send returns "aW" and empties the log, and the assignment puts it back. Then b and the
    // window hear the outer message.
    a.action = [this](bool&) { log = send(); };
    EXPECT_EQ(send(), "aWbW");
}

TEST_F(MessageHook, AControlsListenerHearsOnlyThatControl) {
    QWidget control;
    QWidget other;
    hook.AddMessage(a, *this, true);
    EXPECT_TRUE(hook.AddChildMessage(c, control, true));
    // A control takes one listener, so the second is refused.
    EXPECT_FALSE(hook.AddChildMessage(b, control, true));

    // The message goes to the window but names the control, whose listener runs before the
    // window's own.
    EXPECT_EQ(send(ControlMessage(control)), "caW");
    EXPECT_EQ(send(ControlMessage(other)), "aW");
    EXPECT_TRUE(hook.DeleteChildMessage(control));
    EXPECT_EQ(hook.ChildMessageCount(), 0);
}

TEST_F(MessageHook, ItServesOneWindowAndUnhooksWithTheLastListener) {
    QWidget second;
    hook.AddMessage(a, *this, true);
    // The hook is already tied to the first window, so it refuses another.
    EXPECT_FALSE(hook.AddMessage(b, second, true));
    {
        clsScroller scroller;
        scroller.Create(*this);
        // Creating a scroller on the hooked window adds its listener to this hook. The end of the
        // block takes it off again, otherwise a would not be the last one below.
        EXPECT_EQ(hook.MessageCount(), 2);
    }
    // b was refused above, so there is nothing to remove and the hook stays in place.
    EXPECT_FALSE(hook.DeleteMessage(b));
    EXPECT_EQ(clsMessage::MessageClass(*this), &hook);

    EXPECT_TRUE(hook.DeleteMessage(a));
    EXPECT_EQ(clsMessage::MessageClass(*this), nullptr);
    EXPECT_EQ(send(), "W");
}

TEST(MessageWords, KeepTheirSignsThroughPacking) {
    // The low part comes first: 0x34 and 0x92 make the word 0x9234, which reads as 0x9234 -
    // 0x10000 = -0x6DCC when signed. The bytes come back unsigned, so 0x92 stays positive.
    const std::int32_t packed = MAKELONG(MAKEWORD(0x34, 0x92), -120);
    EXPECT_THAT(
        (std::array<int, 4>{HIWORD(packed), LOWORD(packed), LOBYTE(LOWORD(packed)), HIBYTE(LOWORD(packed))}),
        ElementsAre(-120, -0x6DCC, 0x34, 0x92));
}

}  // namespace
}  // namespace tessa
