// The widget that shows a device context.
#pragma once

#include <QWidget>

#include "platform/device_context.h"

namespace platform {

// Its picture is as large as the widget, also while that is hidden, and persists: nothing has to be drawn
// again because the window was covered. Whatever is drawn reaches the screen by itself, when events next run
// or a blocking wait begins. Pointer moves are reported with no button down too.
class Canvas : public QWidget {
    Q_OBJECT

public:
    explicit Canvas(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~Canvas() override;

    // The address stays the same for the life of the widget, so it can be lent. A hidden widget is not told
    // that it was resized, so call this or Cls() after resizing one and before the borrower draws.
    DeviceContext& dc();

    void setBackColour(Colour colour) { backColour_ = colour; }

    // Fills the picture with the back colour.
    void Cls();

    // Shows a window and returns once it is on the screen, so that a blocking wait can follow. Timers run
    // meanwhile; input does not.
    void showNow();

    // Puts what was drawn into any canvas on the screen now.
    static void presentAll();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    DeviceContext dc_;
    bool hasPicture_ = false;  // a window that only holds other canvases never needs one
    Colour backColour_ = kWhite;
};

}  // namespace platform
