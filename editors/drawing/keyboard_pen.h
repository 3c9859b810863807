// Drawing with the keys: the arrows move the pointer from cell to cell, and five letters stand for its
// buttons.
#pragma once

#include <QWidget>

#include "editors/drawing/pointer_tools.h"

namespace tessa {

class KeyboardPen {
public:
    KeyboardPen(const QWidget& window, PointerTools& tools) : window_(window), tools_(tools) {}

    // Both answer whether the key is one of the pen's.
    bool keyDown(int key);
    bool keyUp(int key);
    // For when the release of a key will go to another window.
    void lift() { held_ = Qt::NoButton; }

    void pointerMoved(platform::Point cell);

private:
    void step(platform::Point direction);
    void press();

    const QWidget& window_;
    PointerTools& tools_;
    platform::Point mlngPointer;
    Qt::MouseButton held_ = Qt::NoButton;
    bool keysLead_ = false;  // the pointer is where an arrow has put it
};

}  // namespace tessa
