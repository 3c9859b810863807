// The gestures that know nothing of the program but its keys.

#include <QApplication>

#include "kit/windows/main_window.h"
#include "tests/monkey/gestures.h"
#include "tests/monkey/trail.h"

namespace tessa::test {

using platform::Point;

namespace {

// pressKey and holdKey both draw from this list. Keys that need a modifier to mean something are
// left to pressShortcut.
constexpr Qt::Key kPlainKeys[] = {
    Qt::Key_Left,     Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,      Qt::Key_Q,      Qt::Key_W,
    Qt::Key_E,        Qt::Key_R,      Qt::Key_T,      Qt::Key_Space,     Qt::Key_Return, Qt::Key_Enter,
    Qt::Key_Escape,   Qt::Key_Tab,    Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_End,    Qt::Key_PageUp,
    Qt::Key_PageDown, Qt::Key_Insert, Qt::Key_Menu,   Qt::Key_Alt,       Qt::Key_0,      Qt::Key_5,
};

// Relies on Qt numbering the keys of a run one after another: A to Z, F1 to F12, and Left, Up,
// Right, Down. From Key_Left a count of 2 thus gives Key_Right. The caller keeps count below the
// length of the run.
Qt::Key keyAfter(Qt::Key first, int count) {
    return static_cast<Qt::Key>(first + count);
}

}  // namespace

std::vector<QWidget*> shownWindows() {
    std::vector<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowType() != Qt::ToolTip) windows.push_back(window);
    // topLevelWidgets promises no order, so a random pick from the unsorted list could differ
    // between runs. internalWinId only reads the id, where winId would create a native window that
    // is not there yet.
    std::ranges::sort(windows, {}, &QWidget::internalWinId);
    return windows;
}

void Gestures::anything() {
    // The weights add up to 106, so clickAnywhere holds 20 shares of 106 and requestClose a single
    // one. A new entry makes all the others a little rarer.
    planOneOf({{20, &Gestures::clickAnywhere},
               {8, &Gestures::doubleClick},
               {8, &Gestures::drag},
               {6, &Gestures::dragWithInterruptions},
               {16, &Gestures::pressKey},
               {16, &Gestures::pressShortcut},
               {5, &Gestures::holdKey},
               {6, &Gestures::turnWheel},
               {3, &Gestures::dropAnything},
               {10, &Gestures::wait},
               {1, &Gestures::requestClose},
               {3, &Gestures::useFrame},
               {1, &Gestures::switchProgram},
               {2, &Gestures::minimise},
               {1, &Gestures::bringToFront}});
}

void Gestures::clickAnywhere() {
    QWidget& control = anyControl(anyWindow());
    // Drawn in a statement of its own, because C++ leaves open which argument of a call is
    // evaluated first. Two draws within one call could come in another order with another
    // compiler, and the run would differ.
    const Point at = anyPoint(control);
    input_.click(control, at, anyButton());
}

void Gestures::doubleClick() {
    QWidget& window = anyWindow();
    const Point at = anyPoint(window);
    const Qt::MouseButton button = anyButton();
    input_.click(window, at, button);
    // The quick click adds no move and advances the event clock by only 1 for its press. Starting
    // from 0, the events are stamped 1, 5001, 5002, 5003 and 5004, so the two presses are 2 apart
    // and Qt takes them for a double click.
    input_.click(window, at, button, true);
}

void Gestures::drag() {
    QWidget& control = anyControl(anyWindow());
    const Qt::MouseButton button = anyButton();
    Point at = anyPoint(control);
    input_.move(control, at);
    input_.press(control, at, button);
    for (int moves = chance_.between(1, 6); moves > 0; --moves) {
        // Now and then the pointer goes far outside the control, even to negative coordinates,
        // while the button is still down.
        at = chance_.oneIn(6) ? chance_.within({-300, -300, 2000, 1600}) : anyPoint(control);
        input_.move(control, at);
    }
    input_.release(control, at, button);
}

// Buttons go down and up in any order, and keys, the wheel and time come between.
void Gestures::dragWithInterruptions() {
    QWidget& window = anyWindow();
    // What will be down once the queued events have been delivered, not what is down now.
    Qt::MouseButtons held;
    // Runs on after the turns are used up until each button is up again, so that the gesture
    // leaves none pressed.
    for (int turns = chance_.between(2, 6); turns > 0 || held; --turns) {
        const Point at = anyPoint(window);
        const Qt::MouseButton button = anyButton();
        // After the last turn only releases count, so held can only shrink. With left and right
        // still down, a draw of the middle button is skipped, and the loop ends once both left and
        // right have been drawn.
        if (turns <= 0 && !held.testFlag(button)) continue;

        input_.move(window, at);
        held.testFlag(button) ? input_.release(window, at, button) : input_.press(window, at, button);
        held ^= button;
        if (chance_.oneIn(2)) continue;
        // None of these gestures presses a mouse button, so held stays in step with the queue. One
        // that clicks would break that.
        planOneOf({{3, &Gestures::pressKey},
                   {5, &Gestures::pressShortcut},
                   {2, &Gestures::turnWheel},
                   {3, &Gestures::wait},
                   {1, &Gestures::switchProgram}});
    }
}

void Gestures::pressKey() {
    const Qt::KeyboardModifier held = chance_.oneIn(8) ? Qt::ShiftModifier : Qt::NoModifier;
    input_.stroke(held | chance_.among(kPlainKeys));
}

void Gestures::pressShortcut() {
    const Qt::Key letter = keyAfter(Qt::Key_A, chance_.below(26));
    const Qt::Key function = keyAfter(Qt::Key_F1, chance_.below(12));
    const Qt::Key secret = chance_.among({Qt::Key_G, Qt::Key_W, Qt::Key_F12});
    // An entry that is repeated gets more of the draws: four of the ten are Ctrl with a letter.
    // Alt+F4 needs the ninth entry and a one in eight chance on top, so it stays rare. The values
    // are all drawn before the choice, so each shortcut uses up the same number of draws.
    input_.stroke(chance_.among<QKeyCombination>(
        {Qt::CTRL | letter, Qt::CTRL | letter, Qt::CTRL | letter, Qt::CTRL | letter, Qt::ALT | letter, letter,
         function, function, chance_.oneIn(8) ? Qt::ALT | Qt::Key_F4 : Qt::Key_Home, kSecretChord | secret}));
}

void Gestures::holdKey() {
    const Qt::Key key = chance_.among(kPlainKeys);
    input_.keyDown(key);
    for (int turns = chance_.between(1, 8); turns > 0; --turns) {
        if (chance_.oneIn(2)) {
            // A held key repeats as a release and a press that are both marked as repeats. The key
            // is down again after each pair, which leaves the one real release to the end of the
            // gesture.
            input_.keyUp(key, true);
            input_.keyDown(key, true);
        } else if (chance_.oneIn(6)) {
            // These run while the key is still down, so the program gets shortcuts and clicks in
            // the middle of a key press.
            planOneOf({{1, &Gestures::pressShortcut}, {1, &Gestures::clickAnywhere}});
        } else {
            input_.stroke(keyAfter(Qt::Key_Left, chance_.below(4)));
        }
    }
    input_.keyUp(key);
}

void Gestures::typeText() {
    // The character 𠮷 takes two UTF-16 units, so 40 repeats of it make 80 QChars but only 40
    // characters.
    const QString text = chance_.among<QString>(
        {"1", "10", "15", "0", "たろう", "花子", " ", "a,b\"c", "<b>&x", "𠮷", "未登録", "2031/2/3"});
    input_.type(text.repeated(chance_.oneIn(8) ? 40 : 1));
}

void Gestures::turnWheel() {
    QWidget& control = anyControl(anyWindow());
    const Point at = anyPoint(control);
    const int notches = chance_.among({-5, -1, -1, 1, 1, 5});
    input_.turnWheel(control, at, notches,
                     chance_.among({Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier}));
}

void Gestures::dropAnything() {
    // Holds at least one path, since InputQueue::drop names the first one in its description.
    std::vector<std::u16string> paths{files_.anyFile()};
    if (chance_.oneIn(8)) paths.push_back(files_.anyFile());
    // The main window may be picked even while a dialog is in front of it. Without a main window
    // the choice falls to anyWindow.
    QWidget& window = MainWindow::current() && chance_.oneIn(2) ? *MainWindow::current() : anyWindow();
    input_.drop(window, anyPoint(window), paths);
}

void Gestures::wait() {
    constexpr platform::Ticks kMinute = 60'000;
    const platform::Ticks duration =
        chance_.among<platform::Ticks>({20, 150, 250, 250, 1100, kMinute, 6 * kMinute});
    // A solved puzzle that is left standing is put away after eleven ticks.
    const int times = duration == kMinute && chance_.oneIn(4) ? 12 : 1;
    // Twelve waits, not one long one: in a wait of more than 1500 a timer fires just once, so a
    // single wait of twelve minutes would bring one tick instead of twelve.
    for (int time = 0; time < times; ++time) input_.wait(duration);
}

void Gestures::requestClose() {
    input_.requestClose(anyWindow());
}

void Gestures::useFrame() {
    const char* name = chance_.among({"picTop", "picTop", "picMin", "picClose"});
    QWidget* piece = anyWindow().findChild<QWidget*>(name);
    // Not every window has the frame, and its pieces may be hidden. The gesture then queues
    // nothing.
    if (!piece || !piece->isVisible()) return;

    const Qt::MouseButton button = anyButton();
    input_.click(*piece, {5, 5}, button);
    if (piece->objectName() == "picTop") input_.click(*piece, {5, 5}, button, true);
}

// The keys come back before the next event.
void Gestures::switchProgram() {
    // otherProgram_ is a bare window of this same process, and activating it takes the focus away
    // as a real switch would. The event holds a pointer to this object, which has to outlive the
    // queue's events.
    input_.add("switch to another program", [this] {
        otherProgram_.show();
        otherProgram_.requestActivate();
    });
}

// As the desktop does, also below a dialog.
void Gestures::minimise() {
    input_.add("minimise", [] {
        // Looked up when the event is delivered, since the main window may have been replaced
        // since the planning.
        MainWindow* main = MainWindow::current();
        if (main && main->isVisible()) main->showMinimized();
    });
}

void Gestures::bringToFront() {
    input_.add("start a second instance", secondInstance_);
}

// Also one that a dialog blocks.
QWidget& Gestures::anyWindow() {
    // Both branches need a window on the screen: frontWindow is null between two programs, so
    // gestures may be planned only while something is shown.
    return chance_.oneIn(4) ? *chance_.among(shownWindows()) : *frontWindow();
}

// The frame has a gesture of its own, or its pieces would take most clicks.
QWidget& Gestures::anyControl(QWidget& window) {
    static const QStringList frame{"picTop", "picLeft", "picRight", "picBottom", "picClose", "picMin"};
    // The window itself is always a candidate, so the list is never empty.
    std::vector<QWidget*> controls{&window};
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const bool ofFrame = frame.contains(control->objectName()) || control->objectName().startsWith("img");
        // The search goes through all descendants, and a dialog or tool window can be one of them.
        // Comparing window() keeps out what lies in another window.
        if (!ofFrame && control->isVisible() && control->window() == &window) controls.push_back(control);
    }
    return *chance_.among(controls);
}

// Edges are where the faults are.
Point Gestures::anyPoint(const QWidget& widget) {
    Point at = chance_.within({0, 0, widget.width(), widget.height()});
    // Each axis is drawn on its own, so about one point in 144 has both coordinates replaced. In a
    // widget 200 wide, x becomes 0, 199 - kFrameEdge or 199.
    if (chance_.oneIn(12)) at.x = chance_.among({0, widget.width() - kFrameEdge - 1, widget.width() - 1});
    if (chance_.oneIn(12)) at.y = chance_.among({0, widget.height() - kFrameEdge - 1, widget.height() - 1});
    return at;
}

Qt::MouseButton Gestures::anyButton() {
    if (chance_.oneIn(30)) return Qt::BackButton;
    return chance_.among(
        {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::RightButton, Qt::MiddleButton});
}

}  // namespace tessa::test
