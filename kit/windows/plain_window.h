// A window without the skin: a thin raised frame around its picture, and no title bar.
#pragma once

#include "platform/canvas.h"

namespace tessa {

// Pointer events on the picture come to the window's own handlers.
class PlainWindow : public platform::Canvas {
    Q_OBJECT

public:
    // What lies inside the frame: the whole picture, also where the window shows only its end.
    platform::DeviceContext& picture() { return inside_->dc(); }

protected:
    PlainWindow(QWidget* owner, Qt::WindowFlags flags, platform::Size pictureSize);
    // A picture larger than `room` shows as much of its bottom right end as fits into that.
    PlainWindow(QWidget* owner, Qt::WindowFlags flags, platform::Size pictureSize, platform::Size room);

private:
    platform::Canvas* inside_;
};

}  // namespace tessa
