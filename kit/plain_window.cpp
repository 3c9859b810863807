/*
 * Builds a frameless window with a raised edge around an inner canvas of the requested size.
 */
#include "kit/plain_window.h"

#include "core/theme_data.h"
#include "kit/painting.h"
#include "kit/window_helpers.h"

namespace tessa {

PlainWindow::PlainWindow(QWidget* owner, Qt::WindowFlags flags, platform::Size pictureSize)
    : Canvas(owner, flags | Qt::FramelessWindowHint), inside_(new Canvas(this)) {
    setFixedSize(pictureSize.width + 2 * kDialogFrame, pictureSize.height + 2 * kDialogFrame);
    inside_->setGeometry(kDialogFrame, kDialogFrame, pictureSize.width, pictureSize.height);
    // Pointer events over the picture reach this window instead, with positions that include the
    // frame.
    inside_->setAttribute(Qt::WA_TransparentForMouseEvents);

    dc().clear(glngThemeBack);
    dc().rectangle(dc().bounds(), {glngThemeColor1});
    drawRaisedBorder(dc());
}

}  // namespace tessa
