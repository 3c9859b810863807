// Moves a window with the pointer. It is done by hand: when the window manager moves a window, its place is
// not yet known at the release.
#pragma once

#include <QMouseEvent>
#include <QWidget>

namespace tessa {

// Any button holds the window, but only the left one moves it.
class WindowDrag {
public:
    explicit WindowDrag(QWidget& window) : window_(window) {}

    void press(const QMouseEvent& event);
    void move(const QMouseEvent& event);
    // True when this lets go of the window.
    bool release(const QMouseEvent& event);

private:
    void follow(const QMouseEvent& event);

    QWidget& window_;
    Qt::MouseButton held_ = Qt::NoButton;
    QPoint grip_;
};

}  // namespace tessa
