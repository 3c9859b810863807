/*
 * Keeps the pointer over the same spot of the window from the press until the same button goes up.
 */
#include "kit/windows/window_drag.h"

namespace tessa {

void WindowDrag::press(const QMouseEvent& event) {
    if (held_ != event.button() && (event.buttons() & held_)) return;
    held_ = event.button();
    // Pressed at (500, 300) with the window at (420, 290), the grip is (80, 10).
    grip_ = event.globalPosition().toPoint() - window_.pos();
}

void WindowDrag::move(const QMouseEvent& event) {
    // The release is lost when a dialog opens during the drag.
    if (!(event.buttons() & held_)) held_ = Qt::NoButton;
    follow(event);
}

bool WindowDrag::release(const QMouseEvent& event) {
    if (event.button() != held_) return false;
    // This last step has to precede the reset, because follow() checks held_.
    follow(event);
    held_ = Qt::NoButton;
    return true;
}

void WindowDrag::follow(const QMouseEvent& event) {
    if (held_ == Qt::LeftButton) window_.move(event.globalPosition().toPoint() - grip_);
}

}  // namespace tessa
