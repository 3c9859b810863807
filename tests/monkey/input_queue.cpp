/*
 * Turns gestures into descriptions paired with closures, which later act on Qt when their turn
 * comes. Planning fixes the target window and the place on the screen; delivery then checks
 * whether that window still exists and can take the input. The held buttons, the modifiers, the
 * window that has the mouse and the event clock change only during delivery, so events must be
 * delivered in the order in which they were added. Most input is dropped silently when its window
 * cannot take it, but mouse releases and changes of the modifiers are still recorded.
 */
#include "tests/monkey/input_queue.h"

#include <QApplication>
#include <QFileDialog>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTest>
#include <QThread>
#include <QUrl>

#include "kit/windows/main_window.h"
#include "platform/qt_bridge.h"
#include "platform/steering.h"
#include "platform/unicode.h"
#include "tests/monkey/trail.h"

namespace tessa::test {

using platform::Point;
using platform::toQt;

namespace {

// Added to the event clock before an ordinary press, so that Qt never joins it with the click
// before. The clock is a counter of the queue's own, and no real time passes.
constexpr int kLongerThanADoubleClick = 5000;
// Qt measures the wheel in eighths of a degree, and a usual notch is 15 degrees: 15 * 8 = 120.
constexpr int kWheelNotch = 120;
// Beyond this, each timer fires only once, as after a suspend. The title screen would take all the time.
constexpr platform::Ticks kLongestTickingWait = 1500;

constexpr std::pair<Qt::KeyboardModifier, Qt::Key> kShiftKeys[] = {{Qt::ControlModifier, Qt::Key_Control},
                                                                   {Qt::ShiftModifier, Qt::Key_Shift},
                                                                   {Qt::AltModifier, Qt::Key_Alt}};

// Called while planning, because the widget may be gone by the time of delivery.
std::string placeText(const QWidget& widget, Point at) {
    return classNameOf(*widget.window()) + "." + widget.objectName().toStdString() + " " +
           std::to_string(at.x) + "," + std::to_string(at.y);
}

// Stray clicks and keys could lead a file dialog to any file of the machine, and rename or delete it.
bool takesInput(const QWindow* window) {
    // A null window is refused too: the target may have been destroyed since the planning, or no
    // window may have the focus.
    return window && window->isVisible() && window->windowState() != Qt::WindowMinimized &&
           !qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
}

QString textOf(QKeyCombination key) {
    // Up to the tilde, Qt's key codes are the ASCII codes, so Key_A, 0x41, gives "a". Arrows,
    // function keys and the like lie above and type nothing, nor does a key pressed with Ctrl.
    if (key.key() > Qt::Key_AsciiTilde || key.keyboardModifiers().testFlag(Qt::ControlModifier)) return {};
    return QChar(key.key()).toLower();
}

}  // namespace

QWidget* frontWindow() {
    // The popup comes first, since a list opened from a dialog lies above it while the dialog is
    // still the active modal widget.
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* dialog = QApplication::activeModalWidget()) return dialog;
    MainWindow* main = MainWindow::current();
    return main && main->isVisible() ? main : nullptr;
}

InputQueue::Event InputQueue::take() {
    // Must not be called on an empty queue. The event leaves the queue before it runs, so that a
    // dialog it opens can take the next one from its own event loop.
    Event event = std::move(events_.front());
    events_.pop_front();
    return event;
}

void InputQueue::add(std::string description, std::function<void()> deliver) {
    events_.push_back({std::move(description), std::move(deliver)});
}

void InputQueue::move(QWidget& widget, Point at) {
    addPointerEvent("move", QEvent::MouseMove, widget, at, Qt::NoButton, 1);
}

void InputQueue::press(QWidget& widget, Point at, Qt::MouseButton button, bool quickly) {
    addPointerEvent("press", QEvent::MouseButtonPress, widget, at, button,
                    quickly ? 1 : kLongerThanADoubleClick);
}

void InputQueue::release(QWidget& widget, Point at, Qt::MouseButton button) {
    addPointerEvent("release", QEvent::MouseButtonRelease, widget, at, button, 1);
}

void InputQueue::click(QWidget& widget, Point at, Qt::MouseButton button, bool quickly) {
    if (!quickly) move(widget, at);
    press(widget, at, button, quickly);
    release(widget, at, button);
}

void InputQueue::addPointerEvent(const char* verb, QEvent::Type type, QWidget& widget, Point at,
                                 Qt::MouseButton button, int delay) {
    // Becomes null if the window is destroyed before the event's turn.
    const QPointer<QWindow> aimedAt = widget.window()->windowHandle();
    // Fixed now: if the window moves before delivery, the event still comes at the old place on
    // the screen.
    const QPoint onScreen = widget.mapToGlobal(toQt(at));
    add(verb + (" " + std::to_string(button) + " ") + placeText(widget, at), [=, this] {
        // While a button is down, the window of the first press gets the whole mouse input. With
        // left pressed in one window and right in another, the first window gets both presses and
        // both releases.
        QWindow* window = buttons_ ? grabber_ : aimedAt;
        if (!window || !window->isVisible()) window = frontWindow()->windowHandle();
        // Has to come before buttons_ changes. Otherwise the first press would already count as
        // held and keep the window of the previous drag.
        if (!buttons_) grabber_ = window;
        // A move passes NoButton, whose value is 0, and so changes nothing here.
        buttons_.setFlag(button, type == QEvent::MouseButtonPress);
        // Qt has to hear of every release, or it believes that the button is still down.
        if (type != QEvent::MouseButtonRelease && !takesInput(window)) return;

        platform::steering::setPointerPosition(platform::fromQt(onScreen));
        // The local position comes from where the window lies now: a point at 300,200 on the
        // screen is 50,20 in a window that has moved to 250,180.
        qt_handleMouseEvent(window, onScreen - window->position(), onScreen, buttons_, button, type,
                            modifiers_, timestamp_ += delay);
    });
}

void InputQueue::turnWheel(QWidget& widget, Point at, int notches, Qt::KeyboardModifiers held) {
    const QPointer<QWindow> window = widget.window()->windowHandle();
    const QPoint onScreen = widget.mapToGlobal(toQt(at));
    add("wheel " + placeText(widget, at), [=, this] {
        if (!takesInput(window)) return;
        // The modifiers travel in this event alone and leave modifiers_ as it is. A count of -5
        // notches becomes an angle of -600.
        QWheelEvent turn(onScreen - window->position(), onScreen, {}, {0, notches * kWheelNotch}, buttons_,
                         held, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window, &turn);
    });
}

void InputQueue::drop(QWidget& widget, Point at, const std::vector<std::u16string>& paths) {
    const QPointer<QWindow> window = widget.window()->windowHandle();
    // The event is sent to the window, so the place is converted from the widget's coordinates to
    // the window's.
    const QPoint place = widget.mapTo(widget.window(), toQt(at));
    add("drop " + platform::toUtf8(paths.front()) + " on " + placeText(widget, at), [=] {
        if (!window || !window->isVisible()) return;
        QList<QUrl> urls;
        for (const std::u16string& path : paths) urls << platform::urlOfFile(path);
        // The drag events only point to this object, so it has to live until both have been
        // handled.
        QMimeData files;
        files.setUrls(urls);

        QDragEnterEvent enter(place, Qt::CopyAction, &files, Qt::LeftButton, {});
        QDropEvent dropped(place, Qt::CopyAction, &files, Qt::NoButton, {});
        QDragLeaveEvent leave;
        QApplication::sendEvent(window, &enter);
        // As in a real drag, the drop follows only if the window accepted the enter event.
        // Otherwise a leave event ends the drag.
        QApplication::sendEvent(window, enter.isAccepted() ? static_cast<QEvent*>(&dropped) : &leave);
    });
}

void InputQueue::keyDown(QKeyCombination key, bool repeat) {
    addKeyEvent(QEvent::KeyPress, key, textOf(key), repeat);
}

void InputQueue::keyUp(QKeyCombination key, bool repeat) {
    addKeyEvent(QEvent::KeyRelease, key, textOf(key), repeat);
}

void InputQueue::stroke(QKeyCombination key) {
    Qt::KeyboardModifiers held;
    // Ctrl+Shift+A becomes Ctrl down, Shift down, A down, A up, Ctrl up, Shift up. Each modifier's
    // own press already carries that modifier.
    for (const auto& [modifier, shiftKey] : kShiftKeys)
        if (key.keyboardModifiers().testFlag(modifier)) keyDown((held |= modifier) | shiftKey);
    keyDown(key);
    keyUp(key);
    // Each release carries only the modifiers that remain, so the last one leaves modifiers_ empty
    // for the mouse events that follow.
    for (const auto& [modifier, shiftKey] : kShiftKeys)
        if (held.testFlag(modifier)) keyUp((held ^= modifier) | shiftKey);
}

void InputQueue::type(const QString& text) {
    // The whole text goes in a single key press, however long it is, and not one character at a
    // time.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        addKeyEvent(type, Qt::Key_unknown, text, false);
}

void InputQueue::addKeyEvent(QEvent::Type type, QKeyCombination key, const QString& text, bool repeat) {
    const QString name = key.key() == Qt::Key_unknown ? text : QKeySequence(key).toString();
    add((type == QEvent::KeyPress ? "key down " : "key up ") + name.toStdString(), [=, this] {
        // Recorded even if no window takes the key, or a modifier released at such a moment would
        // stay set for later clicks.
        modifiers_ = key.keyboardModifiers();
        platform::steering::setShiftDown(modifiers_.testFlag(Qt::ShiftModifier));
        // Asked at delivery: if the key press opens a dialog that takes the focus, the release
        // goes to that dialog.
        QWindow* window = QGuiApplication::focusWindow();
        if (takesInput(window)) qt_handleKeyEvent(window, type, key.key(), modifiers_, text, repeat);
    });
}

void InputQueue::requestClose(QWidget& window) {
    add("close " + classNameOf(window), [asked = QPointer(&window)] {
        // Looked up at delivery, since a dialog may have opened after the planning. Only the
        // active dialog itself can then be closed.
        const QWidget* dialog = QApplication::activeModalWidget();
        if (asked && asked->isVisible() && (!dialog || dialog == asked)) asked->windowHandle()->close();
    });
}

void InputQueue::wait(platform::Ticks duration) {
    add("wait " + std::to_string(duration), [=, this] {
        // Marks this loop as waiting and restores the earlier value at the end. If loop 1 waits
        // and a dialog's loop 2 starts a wait of its own, the value goes from 1 to 2 and back to
        // 1.
        const QScopedValueRollback inThisLoop(waitingLoop_, QThread::currentThread()->loopLevel());
        // A wait of 1100 is passed on to advance as it is; one of 60000 is slept through first,
        // and advance then gets 0.
        if (duration > kLongestTickingWait) platform::sleep(duration);
        platform::steering::advance(duration > kLongestTickingWait ? 0 : duration);
    });
}

bool InputQueue::waiting() const {
    // A dialog opened during the wait runs a deeper loop, so the answer there is false and its
    // loop may go on taking events. Outside a wait the value is -1, which no loop level equals.
    return waitingLoop_ == QThread::currentThread()->loopLevel();
}

}  // namespace tessa::test
