/*
 * Keeps a window's size, theme and frame in step and sorts its keys and close requests.
 * setWindowSize and setRolledUp both go through takeSize, which redraws the frame before
 * Form_Resize paints, while a change of theme goes through wearTheme. Alt+F4 and the desktop's
 * request both end in closeRequested, which may leave the window open.
 */
#include "kit/windows/skinned_window.h"

#include <QCloseEvent>

#include "kit/skin/theme.h"
#include "kit/windows/key_preview.h"
#include "kit/windows/window_frame.h"
#include "kit/windows/window_helpers.h"
#include "platform/qt_bridge.h"

namespace tessa {

using platform::toQt;

namespace {

constexpr int kRolledUpHeight = kTitleBarHeight + kFrameEdge;

QPalette themed(QPalette palette) {
    palette.setColor(QPalette::Window, toQt(glngThemeBack));
    palette.setColor(QPalette::Button, toQt(glngThemeBack));
    palette.setColor(QPalette::Mid, toQt(glngThemeColor1));
    palette.setColor(QPalette::Disabled, QPalette::Base, toQt(glngThemeBack));
    return withThemeHighlight(palette);
}

bool isAltF4(const QKeyEvent& key) {
    return key.key() == Qt::Key_F4 && key.modifiers() == Qt::AltModifier;
}

}  // namespace

SkinnedWindow::SkinnedWindow(QWidget* owner, Qt::WindowFlags flags, FrameStyle style)
    : Canvas(owner, flags | Qt::Window | Qt::FramelessWindowHint),
      frame_(std::make_unique<WindowFrame>(*this, style)) {
    // An empty gstrThemeFile means that no theme has been loaded yet. This must come before
    // wearTheme, which reads the theme's colours.
    if (gstrThemeFile.empty()) LoadTheme();
    giveKeysToTheWindowThatIsUp();
    wearTheme();
    previewKeysOf(*this, [this](const QKeyEvent& key) { return previewKey(key); });
}

SkinnedWindow::~SkinnedWindow() {
    // Hiding sends the frame's pieces their last events, which need the window as it still is here.
    hide();
}

void SkinnedWindow::setTitle(std::u16string title) {
    mstrTitle = std::move(title);
    setWindowTitle(toQt(mstrTitle));
    frame_->drawTitleBar();
}

void SkinnedWindow::setWindowSize(platform::Size size) {
    mlngRestoreHeight = size.height;
    // While rolled up, the window takes only the new width; the height waits in mlngRestoreHeight.
    takeSize({size.width, mblnRolledUp ? kRolledUpHeight : size.height});
}

platform::Rect SkinnedWindow::clientArea() const {
    // A window of 400 by 300 leaves 386 by 270 at (7, 23). Rolled up, the height left is 0.
    return {kFrameEdge, kTitleBarHeight, width() - 2 * kFrameEdge, height() - kRolledUpHeight};
}

void SkinnedWindow::setRolledUp(bool rolledUp) {
    // Rolling up twice would otherwise store the rolled-up height of 30 as the one to restore.
    if (rolledUp == mblnRolledUp) return;
    mblnRolledUp = rolledUp;
    if (rolledUp) mlngRestoreHeight = height();
    takeSize({width(), rolledUp ? kRolledUpHeight : mlngRestoreHeight});
}

void SkinnedWindow::Unload() {
    hide();
}

bool SkinnedWindow::previewKey(const QKeyEvent& key) {
    // A held key repeats as pairs of a release and a press.
    if (key.type() == QEvent::KeyRelease) return !key.isAutoRepeat() && Form_KeyUp(key);
    if (!isAltF4(key)) return Form_KeyDown(key);

    // A held Alt+F4 asks once; its repeats are swallowed.
    if (!key.isAutoRepeat()) closeRequested();
    return true;
}

bool SkinnedWindow::event(QEvent* event) {
    const bool handled = Canvas::event(event);
    if (event->type() == QEvent::Show) frame_->raise();
    if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        // Other changes of state, such as maximising, do not call for a new layout.
        if (before.testFlag(Qt::WindowMinimized) != isMinimized()) Form_Resize();
    }
    return handled;
}

void SkinnedWindow::closeEvent(QCloseEvent* event) {
    if (isVisible()) closeRequested();
    // Visibility gives the answer: a window that refused to close is still shown, and so the event
    // is rejected.
    event->setAccepted(!isVisible());
}

void SkinnedWindow::wearTheme() {
    frame_->loadCorners();
    setBackColour(glngThemeBack);
    // The search also finds canvases inside owned windows, such as tool windows, so the window of
    // each is compared.
    for (auto* picture : findChildren<platform::Canvas*>())
        if (picture->window() == this && picture->objectName().startsWith("pic"))
            picture->setBackColour(glngThemeBack);
    setPalette(themed(palette()));
    redrawFrame();
}

void SkinnedWindow::redrawFrame() {
    frame_->redraw();
    frameRedrawn();
}

void SkinnedWindow::takeSize(platform::Size size) {
    setFixedSize(toQt(size));
    redrawFrame();
    Form_Resize();
    FocusFormIfReady(*this);
}

void ApplySkin(SkinnedWindow& window) {
    window.wearTheme();
    window.skinChanged();
}

}  // namespace tessa
