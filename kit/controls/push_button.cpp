/*
 * Turns mouse, keyboard and access letter into one Click signal and draws the button to match.
 * Each way of pressing ends in press(), which does nothing while the button is disabled. mintFace
 * holds the present look, and setFace() redraws only when that changes. The mouse and Space flags
 * remember that a press began here, so a release without one has no effect.
 */
#include "kit/controls/push_button.h"

#include <utility>

#include <QKeyEvent>

#include "core/theme_data.h"
#include "kit/skin/image_holder.h"
#include "platform/desktop.h"
#include "platform/qt_bridge.h"

namespace tessa {

namespace {

constexpr platform::Size kFaceSize{70, 25};

// Every other pixel of the box's outline is inverted.
void drawFocusRectangle(platform::DeviceContext& dc, platform::Rect box) {
    // Of the points (5, 5) and (6, 5) only the first is inverted, as its sum is even.
    const auto dot = [&dc](int x, int y) {
        if ((x + y) % 2 == 0) dc.invert({x, y, 1, 1});
    };
    for (int x = box.x; x < box.right(); ++x) {
        dot(x, box.y);
        dot(x, box.bottom() - 1);
    }
    // Leaves out the top and bottom rows, which are done. A corner inverted twice would be back to
    // its old colour.
    for (int y = box.y + 1; y < box.bottom() - 1; ++y) {
        dot(box.x, y);
        dot(box.right() - 1, y);
    }
}

}  // namespace

vorButton::vorButton(QWidget* parent) : Canvas(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // A button made in a disabled parent is disabled from the start, and the base constructor
    // cannot reach this class's event() to report it.
    if (!isEnabled()) mintFace = Face::Disabled;
}

void vorButton::setCaption(std::u16string caption) {
    caption_ = std::move(caption);
    // Without this the letter of the old caption would go on pressing the button.
    releaseShortcut(accessKeyId_);
    accessKeyId_ = grabShortcut(QKeySequence::mnemonic(platform::toQt(caption_)));
    setShortcutAutoRepeat(accessKeyId_, false);
    draw();
}

void vorButton::press() {
    if (isEnabled()) emit Click();
}

bool vorButton::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Shortcut: press(); return true;
        case QEvent::EnabledChange: enabledChanged(); break;
        case QEvent::FocusIn: focusChanged(true); break;
        case QEvent::FocusOut: focusChanged(false); break;
        case QEvent::Leave: pointerMoved(false); break;
        case QEvent::PaletteChange:  // the theme has changed
        case QEvent::Resize: draw(); break;
        default: break;
    }
    return Canvas::event(event);
}

void vorButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    mblnMouseDown = true;
    setFace(Face::Pressed);
}

void vorButton::mouseMoveEvent(QMouseEvent* event) {
    // Catches a release that never arrived here: a move without the left button ends the press.
    if (!(event->buttons() & Qt::LeftButton)) mblnMouseDown = false;
    pointerMoved(covers(event->position().toPoint()));
}

void vorButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !std::exchange(mblnMouseDown, false)) return;
    // The face changes before Click goes out, so the button no longer looks pressed while the
    // slots run.
    setFace(Face::Normal);
    if (covers(event->position().toPoint())) press();
}

void vorButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up: focusPreviousChild(); break;
        case Qt::Key_Right:
        case Qt::Key_Down: focusNextChild(); break;

        // A key that is still held from before the dialog opened must not answer it.
        case Qt::Key_Space:
            // Also leaves Space without effect while the mouse holds the button down.
            if (event->isAutoRepeat() || mintFace == Face::Pressed) break;
            mblnSpaceDown = true;
            setFace(Face::Pressed);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!event->isAutoRepeat()) press();
            break;

        // An ignored key goes on to the parent, so a dialog still gets its Escape.
        default: event->ignore();
    }
}

void vorButton::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space) return event->ignore();
    // A held key repeats its releases too, and those must not count as letting go. Space clicks
    // only if it went down here and the face is still pressed.
    if (event->isAutoRepeat() || !std::exchange(mblnSpaceDown, false) || mintFace != Face::Pressed) return;
    setFace(Face::Normal);
    press();
}

void vorButton::enabledChanged() {
    // Drops a press that is under way, so its release cannot click after the button is enabled
    // again.
    mblnMouseDown = mblnSpaceDown = false;
    const bool underPointer =
        isVisible() && covers(mapFromGlobal(platform::toQt(platform::pointerPosition())));
    setFace(!isEnabled() ? Face::Disabled : underPointer ? Face::Hover : Face::Normal);
}

void vorButton::focusChanged(bool focused) {
    mblnFocused = focused;
    // Losing the focus cancels a held Space without a click. The face is set directly because
    // draw() follows in any case.
    if (std::exchange(mblnSpaceDown, false)) mintFace = Face::Normal;
    draw();
}

void vorButton::pointerMoved(bool inside) {
    // While Space holds the button down, the pointer does not change its face.
    if (!isEnabled() || mblnSpaceDown) return;
    setFace(!inside ? Face::Normal : mblnMouseDown ? Face::Pressed : Face::Hover);
}

bool vorButton::covers(QPoint point) const {
    // Counts one more pixel to the right and below: on a button of 70 by 25, the point (70, 25) is
    // still inside.
    return rect().adjusted(0, 0, 1, 1).contains(point);
}

void vorButton::setFace(Face face) {
    if (std::exchange(mintFace, face) != face) draw();
}

void vorButton::draw() {
    platform::DeviceContext& picture = dc();
    picture.clear(glngThemeBack);
    // The value of mintFace is the left edge of its picture in the sheet, so Hover is copied from
    // x 140. The faces are stretched to the size of the button.
    picture.stretch(picture.bounds(), imageHolder().picCmdBtn,
                    {static_cast<int>(mintFace), 0, kFaceSize.width, kFaceSize.height});

    const int sunk = mintFace == Face::Pressed ? 1 : 0;
    picture.text({sunk, (height() - platform::textHeight()) / 2 + 2 + sunk, width(), height()}, caption_,
                 {.colour = mintFace == Face::Disabled ? glngThemeColor1 : platform::kBlack,
                  .align = platform::Align::Centre,
                  .accessLetter = true});
    if (mblnFocused) drawFocusRectangle(picture, {5, 5, width() - 10, height() - 8});
}

}  // namespace tessa
