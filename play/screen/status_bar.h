// The play screen's status bar: a panel for the clock, and one for positions, messages and tips.
#pragma once

#include <string>

#include "platform/canvas.h"
#include "platform/clock.h"

namespace tessa {

class StatusBar : public platform::Canvas {
    Q_OBJECT

public:
    explicit StatusBar(QWidget* parent);

    static int barHeight();

    const std::u16string& clock() const { return clock_; }
    void ShowClock(platform::Ticks time);
    void clearClock();

    const std::u16string& message() const { return message_; }
    void setMessage(std::u16string message);

    void picStatus_Paint();

private:
    std::u16string clock_;
    std::u16string message_;
};

}  // namespace tessa
