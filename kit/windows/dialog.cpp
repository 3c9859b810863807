/*
 * Takes a dialog from its first painting to its close. showModal paints and centres it and then
 * stays in runModal until it is closed, while the key handlers turn Esc into a close request and
 * Enter into a walk through the fields. Unload sets a flag that keeps a later showModal from
 * showing the dialog.
 */
#include "kit/windows/dialog.h"

#include <algorithm>

#include "core/settings.h"
#include "kit/skin/painting.h"
#include "kit/windows/key_preview.h"
#include "kit/windows/window_helpers.h"
#include "platform/random.h"

namespace tessa {

// The row is drawn once here, so that each repaint shows the same wallpaper.
Dialog::Dialog(std::u16string title, platform::Size size, FrameStyle style)
    : SkinnedWindow(nullptr, Qt::Dialog, style), mlngWallPaperRow(platform::randomBelow(kWallpaperRows)) {
    setTitle(std::move(title));
    setWindowSize(size);
}

void Dialog::showModal() {
    if (unloaded_) return;
    Form_Paint();
    CenterOverMainWindow(*this);
    // Queued because runModal returns only after the close: the call waits until events are
    // handled there, when the dialog is up.
    QMetaObject::invokeMethod(this, &Dialog::Form_Activate, Qt::QueuedConnection);
    runModal(*this);
}

void Dialog::Form_Paint() {
    Cls();
    if (showsWallpaper()) drawWallpaper(dc(), clientArea(), mlngWallPaperRow);
}

void Dialog::Unload() {
    unloaded_ = true;
    SkinnedWindow::Unload();
}

bool Dialog::showsWallpaper() const {
    return gblnWallPaper;
}

bool Dialog::previewKey(const QKeyEvent& key) {
    if (key.type() != QEvent::KeyPress || key.key() != Qt::Key_Escape) return SkinnedWindow::previewKey(key);
    // The key that closed a dialog above this one may still be held.
    if (!key.isAutoRepeat()) closeRequested();
    return true;
}

bool Dialog::walkOnEnter(const QKeyEvent& key, const std::vector<QWidget*>& fields, vorButton& ok) {
    const auto field = std::ranges::find(fields, focusWidget());
    if (field == fields.end() || !isEnter(key)) return false;
    // A key that is still held from before must not run through the fields and confirm them.
    if (key.isAutoRepeat()) return true;

    if (*field != fields.back()) {
        FocusTextIfReady(**std::next(field));
    } else if (ok.isEnabled()) {
        ok.press();
    } else {
        FocusTextIfReady(*fields.front());
    }
    return true;
}

}  // namespace tessa
