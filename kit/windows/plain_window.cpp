#include "kit/windows/plain_window.h"

#include "kit/skin/painting.h"
#include "kit/windows/window_helpers.h"

namespace tessa {

PlainWindow::PlainWindow(QWidget* owner, Qt::WindowFlags flags, platform::Size pictureSize)
    : Canvas(owner, flags | Qt::FramelessWindowHint), inside_(new Canvas(this)) {
    setFixedSize(pictureSize.width + 2 * kDialogFrame, pictureSize.height + 2 * kDialogFrame);
    inside_->setGeometry(kDialogFrame, kDialogFrame, pictureSize.width, pictureSize.height);
    inside_->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Grey, because a change of the theme does not reach these windows.
    constexpr platform::Colour kFace = platform::rgb(224, 224, 224);
    constexpr platform::Colour kShade = platform::rgb(128, 128, 128);
    dc().clear(kFace);
    dc().rectangle(dc().bounds(), {kShade});
    drawRaisedBorder(dc(), kShade);
}

}  // namespace tessa
