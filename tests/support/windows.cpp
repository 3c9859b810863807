/*
 * Feeds tests' mouse, key and drop input to Qt widgets inside the test process. Mouse helpers go
 * through Pointer, which fixes a screen origin and hands Qt a window-system event; key helpers
 * first settle the focus through focusedWindowOf. dropFiles alone sends its events straight to the
 * widget. The clock and the last pointer position outlive a single helper, so events stay in
 * sequence from one test to the next. Mouse and key events are followed by settle(), so a later
 * step finds its windows created, destroyed and activated.
 */
#include "tests/support/windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include "core/app_state.h"
#include "core/dialog_data.h"
#include "kit/menus/menu_bar.h"
#include "kit/menus/menu_window.h"
#include "kit/menus/popup_menu.h"
#include "kit/skin/theme.h"
#include "platform/qt_bridge.h"
#include "platform/steering.h"

namespace tessa::test {

using platform::Point;
using platform::toQt;

namespace {

// Milliseconds on the made-up event clock, far more than Qt's double-click interval.
constexpr int kLongerThanADoubleClick = 5000;

// Shared by all pointers and never turned back. From 0, a click stamps its move 1, its press 5002
// and its release 5003; the next click presses at 10005, too late to pair with the first.
int timestamp = 0;

// Tests the top-level window, not the widget itself, and throws rather than let input vanish into
// a hidden window.
QWindow* shownWindowOf(const QWidget& widget) {
    if (widget.window()->isVisible()) return widget.window()->windowHandle();
    throw std::runtime_error(std::string("Input for a window that is not shown: ") +
                             widget.window()->metaObject()->className());
}

// A pointer that stays where it is put on the screen, whatever the window does under it.
class Pointer {
public:
    // The origin is read once. If a drag moves the window, later points still count from where the
    // widget was at the start.
    Pointer(const QWidget& widget, Qt::KeyboardModifiers held)
        : window_(shownWindowOf(widget)), origin_(widget.mapToGlobal(QPoint())), held_(held) {}

    void move(Point at) {
        // Qt drops a move to where the pointer already is, even from the previous test's window.
        static bool astir = false;
        // Alternating 0.125 and 0.25 makes two moves to the same pixel differ, while both still
        // round to that pixel.
        astir = !astir;
        send(QEvent::MouseMove, at, Qt::NoButton, QApplication::mouseButtons(), astir ? 0.125 : 0.25);
    }

    void press(Point at, Qt::MouseButton button) {
        timestamp += kLongerThanADoubleClick;
        pressAgain(at, button);
    }

    // Leaves the clock alone, so Qt can pair this press with the one before it.
    void pressAgain(Point at, Qt::MouseButton button) {
        send(QEvent::MouseButtonPress, at, button, QApplication::mouseButtons() | button);
    }

    // The button state is the one after the event, hence without the released button.
    void release(Point at, Qt::MouseButton button) {
        send(QEvent::MouseButtonRelease, at, button, QApplication::mouseButtons() & ~button);
    }

private:
    void send(QEvent::Type type, Point at, Qt::MouseButton button, Qt::MouseButtons buttons,
              double stir = 0) {
        static QPointF last;
        const QPoint onScreen = origin_ + toQt(at);
        // A press or release on the pixel of the last move reuses its fraction, so it does not
        // look like another move: after a move to x = 10, stored as 10.125, the press is also sent
        // at 10.125.
        if (type == QEvent::MouseMove || last.toPoint() != onScreen) last = onScreen + QPointF(stir, 0);

        platform::steering::setPointerPosition(platform::fromQt(onScreen));
        // Worked out afresh for each event. With the pointer at screen x 150, a window at 100 gets
        // local x 50, and 30 once it has moved to 120.
        const QPointF local = window_ ? last - window_->position() : last;
        qt_handleMouseEvent(window_, local, last, buttons, button, type, held_, ++timestamp);
        settle();
    }

    // Turns null when the window is destroyed, which settle() can bring about between a press and
    // its release.
    QPointer<QWindow> window_;
    QPoint origin_;
    Qt::KeyboardModifiers held_;
};

QWindow* focusedWindowOf(QWidget& widget) {
    QWindow* window = shownWindowOf(widget);
    // A widget that takes no focus, or is itself a window, leaves the focus where it was.
    if (!widget.isWindow() && widget.focusPolicy() != Qt::NoFocus) widget.setFocus();
    settle();
    return window;
}

void sendKey(QWindow* window, bool down, int key, Qt::KeyboardModifiers held, const QString& text = {},
             bool repeat = false) {
    QTest::simulateEvent(window, down, key, held, text, repeat);
    settle();
}

// Qt's key codes up to the tilde equal ASCII, with letters in upper case: Key_A without Shift
// gives "a". Keys such as Return lie above that range and carry no text, nor does a stroke with
// Ctrl.
QString textOf(Qt::Key key, Qt::KeyboardModifiers held) {
    if (key > Qt::Key_AsciiTilde || held.testFlag(Qt::ControlModifier)) return {};
    return held.testFlag(Qt::ShiftModifier) ? QChar(key) : QChar(key).toLower();
}

fMenu& openMenuWindow() {
    if (!fMenu::current()) throw std::runtime_error("No menu is open");
    return *fMenu::current();
}

}  // namespace

// The question is counted even when refused, and a refusal leaves the windows and the exit flag
// untouched.
bool FakeShell::confirmExit(MainWindow& owner) {
    ++exitQuestions;
    if (!exitConfirmed) return false;
    owner.closeToolWindows();
    owner.hide();
    gblnExiting = true;
    return true;
}

void FakeShell::askPuzzleSize() {
    ++sizeQuestions;
    // Cleared first, so the dialog counts as cancelled unless sizeDialog sets it.
    gblnSizeOK = false;
    if (sizeDialog) sizeDialog();
}

WindowTest::WindowTest() {
    platform::steering::queueRandomFractions({0});
    LoadTheme();
}

WindowTest::~WindowTest() {
    closeOpenMenu();
    // Windows closed with deleteLater would otherwise live on into the next test.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

platform::DeviceContext& pictureOf(const QWidget& window, const char* name) {
    return control<platform::Canvas>(window, name).dc();
}

platform::DeviceContext screenshotOf(QWidget& widget) {
    return platform::fromQt(widget.grab().toImage());
}

// processEvents() does not deliver deferred deletions, so they are sent explicitly. Activation
// comes after them, when a destroyed window can no longer count as active, and needs a second run
// to take effect.
void settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (activateFrontWindow()) QApplication::processEvents();
}

bool activateFrontWindow() {
    if (QApplication::activePopupWidget()) return false;

    // Without a screen, Qt activates whichever window was shown last, and none when that one goes.
    const QWidget* active = QApplication::activeWindow();
    // A visible active window keeps the keys, unless it is of a kind that refuses focus.
    if (active && active->isVisible() && !active->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        return false;
    // An open modal dialog blocks the main window, so it comes first.
    QWidget* front = QApplication::activeModalWidget();
    if (!front) front = MainWindow::current();
    if (!front || !front->isVisible() || front->isMinimized()) return false;
    front->activateWindow();
    return true;
}

void showWindow(QWidget& window) {
    window.show();
    settle();
}

Point centreOf(const QWidget& widget) {
    return {widget.width() / 2, widget.height() / 2};
}

void movePointerTo(QWidget& widget, Point at, Qt::KeyboardModifiers held) {
    Pointer(widget, held).move(at);
}

// Each call makes its own Pointer and so reads the widget's place anew, unlike drag.
void pressButton(QWidget& widget, Point at, Qt::MouseButton button, Qt::KeyboardModifiers held) {
    Pointer(widget, held).press(at, button);
}

void releaseButton(QWidget& widget, Point at, Qt::MouseButton button, Qt::KeyboardModifiers held) {
    Pointer(widget, held).release(at, button);
}

void click(QWidget& widget, Point at, Qt::MouseButton button, Qt::KeyboardModifiers held) {
    drag(widget, {at}, button, held);
}

void click(QWidget& widget, Qt::MouseButton button) {
    // The middle of a wide check box can lie beyond its label, where a click does nothing. One 200
    // by 20 pixels is clicked at (6, 10).
    const bool hasMark = qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget);
    click(widget, hasMark ? Point{6, widget.height() / 2} : centreOf(widget), button);
}

void click(QWidget& window, const char* controlName) {
    click(control(window, controlName));
}

void doubleClick(QWidget& widget, Point at, Qt::MouseButton button) {
    Pointer pointer(widget, {});
    pointer.move(at);
    pointer.press(at, button);
    pointer.release(at, button);
    // Stamped two ticks after the first press, well within the double-click interval.
    pointer.pressAgain(at, button);
    pointer.release(at, button);
}

// The path needs at least one point. With just one, no moves follow the press, which makes it a
// click.
void drag(QWidget& widget, const std::vector<Point>& path, Qt::MouseButton button,
          Qt::KeyboardModifiers held) {
    Pointer pointer(widget, held);
    pointer.move(path.front());
    pointer.press(path.front(), button);
    for (const Point at : std::span(path).subspan(1)) pointer.move(at);
    pointer.release(path.back(), button);
}

bool dropFiles(QWidget& widget, const std::vector<std::u16string>& paths) {
    QList<QUrl> urls;
    for (const std::u16string& path : paths) urls << platform::urlOfFile(path);
    QMimeData files;
    files.setUrls(urls);

    QDragEnterEvent enter({50, 50}, Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(&widget, &enter);
    // A widget that refuses the enter event gets no drop, as in a real drag.
    if (!enter.isAccepted()) return false;

    QDropEvent dropped({50, 50}, Qt::CopyAction | Qt::MoveAction, &files, Qt::NoButton, {});
    QApplication::sendEvent(&widget, &dropped);
    platform::runEvents();
    // A drop accepted as a move counts as a failure.
    return dropped.isAccepted() && dropped.dropAction() == Qt::CopyAction;
}

void pressKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers held) {
    QTest::sendKeyEvent(QTest::Click, focusedWindowOf(widget), key, textOf(key, held), held);
    settle();
}

void keyDown(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers held) {
    sendKey(focusedWindowOf(widget), true, key, held, textOf(key, held));
}

void keyUp(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers held) {
    sendKey(focusedWindowOf(widget), false, key, held, textOf(key, held));
}

void repeatKey(QWidget& widget, Qt::Key key) {
    // A repeat is a release followed by a press, both marked as repeats, so the key ends up still
    // held.
    for (const bool down : {false, true})
        sendKey(focusedWindowOf(widget), down, key, {}, textOf(key, {}), true);
}

void typeText(QWidget& widget, std::u16string_view text) {
    for (const QChar letter : toQt(text)) {
        // Letters outside ASCII go as an unknown key, and only their text tells them apart. "a"
        // and "A" share key 65 and are sent without Shift.
        const int key = letter.unicode() < 128 ? int{letter.toUpper().unicode()} : int{Qt::Key_unknown};
        for (const bool down : {true, false}) sendKey(focusedWindowOf(widget), down, key, {}, letter);
    }
}

Menu shownMenu() {
    return fMenu::current() ? fMenu::current()->menu() : Menu::None;
}

void openMenu(MainWindow& window, Menu menu) {
    MenuBar& bar = control<MenuBar>(window, "picMenu");
    click(bar, bar.placeOfTitle(menu) + Point{10, 10});
}

// Throws when no menu is open or the item is not in it, so a wrong choice cannot pass unnoticed.
void chooseItem(Item item) {
    const auto place = openMenuWindow().placeOf(item);
    if (!place) throw std::runtime_error("The open menu does not show the item");
    click(openMenuWindow(), *place);
}

void chooseItem(MainWindow& window, Item item) {
    openMenu(window, menuOf(item));
    chooseItem(item);
    // Needed for a disabled item, which leaves the menu open; settle() then gives the keys back to
    // the window.
    closeOpenMenu();
    settle();
}

}  // namespace tessa::test
