// Events that wait to be handed to the program one by one, each by whichever event loop runs at its turn. The
// rest of a gesture thus meets the dialog that its beginning has opened.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "platform/clock.h"
#include "platform/geometry.h"

namespace tessa::test {

// The open menu or list, else the dialog on top, else the main window. Null between two programs.
QWidget* frontWindow();

class InputQueue {
public:
    struct Event {
        std::string description;
        std::function<void()> deliver;
    };

    bool empty() const { return events_.empty(); }
    Event take();
    void add(std::string description, std::function<void()> deliver);

    // Points are in the widget's pixels as it lies now, and may be outside it.
    void move(QWidget& widget, platform::Point at);
    void press(QWidget& widget, platform::Point at, Qt::MouseButton button, bool quickly = false);
    void release(QWidget& widget, platform::Point at, Qt::MouseButton button);
    void click(QWidget& widget, platform::Point at, Qt::MouseButton button = Qt::LeftButton,
               bool quickly = false);
    void turnWheel(QWidget& widget, platform::Point at, int notches, Qt::KeyboardModifiers held);
    void drop(QWidget& widget, platform::Point at, const std::vector<std::u16string>& paths);

    // Keys go to the window that has the focus at their turn.
    void keyDown(QKeyCombination key, bool repeat = false);
    void keyUp(QKeyCombination key, bool repeat = false);
    void stroke(QKeyCombination key);
    void type(const QString& text);

    // As the desktop does, which asks no window that a dialog blocks.
    void requestClose(QWidget& window);

    void wait(platform::Ticks duration);
    // Whether this event loop is in the middle of a wait, which only a dialog may interrupt.
    bool waiting() const;

private:
    void addPointerEvent(const char* verb, QEvent::Type type, QWidget& widget, platform::Point at,
                         Qt::MouseButton button, int delay);
    void addKeyEvent(QEvent::Type type, QKeyCombination key, const QString& text, bool repeat);

    std::deque<Event> events_;
    Qt::MouseButtons buttons_;
    Qt::KeyboardModifiers modifiers_;
    QPointer<QWindow> grabber_;  // the window in which the first of the held buttons went down
    int timestamp_ = 0;
    int waitingLoop_ = -1;
};

}  // namespace tessa::test
