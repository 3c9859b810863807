/*
 * Builds a frameless window in layers: its own canvas carries the border, a child view as large as
 * the visible part clips what lies inside, and a canvas with the whole picture sits in that view.
 * Sizes and border are settled once, in the constructor.
 */
#include "kit/windows/plain_window.h"

#include <algorithm>

#include "kit/skin/painting.h"
#include "kit/windows/window_helpers.h"

namespace tessa {

PlainWindow::PlainWindow(QWidget* owner, Qt::WindowFlags flags, platform::Size pictureSize)
    : PlainWindow(owner, flags, pictureSize, pictureSize) {}

PlainWindow::PlainWindow(QWidget* owner, Qt::WindowFlags flags, platform::Size pictureSize,
                         platform::Size room)
    : Canvas(owner, flags | Qt::FramelessWindowHint) {
    const platform::Size shown{std::min(pictureSize.width, room.width),
                               std::min(pictureSize.height, room.height)};
    setFixedSize(shown.width + 2 * kDialogFrame, shown.height + 2 * kDialogFrame);

    auto* view = new QWidget(this);
    view->setGeometry(kDialogFrame, kDialogFrame, shown.width, shown.height);
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    inside_ = new Canvas(view);
    // Moves the picture left and up by what does not fit: 300 wide in a room of 200 gives x =
    // -100, which leaves the right end in view.
    inside_->setGeometry(shown.width - pictureSize.width, shown.height - pictureSize.height,
                         pictureSize.width, pictureSize.height);
    inside_->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Grey, because a change of the theme does not reach these windows.
    constexpr platform::Colour kFace = platform::rgb(224, 224, 224);
    constexpr platform::Colour kShade = platform::rgb(128, 128, 128);
    dc().clear(kFace);
    dc().rectangle(dc().bounds(), {kShade});
    drawRaisedBorder(dc(), kShade);
}

}  // namespace tessa
