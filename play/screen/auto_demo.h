// A slide show for the title screen. No command starts it.
#pragma once

#include <optional>

#include "platform/clock.h"
#include "platform/device_context.h"

namespace tessa {

class AutoDemo {
public:
    bool running() const { return mlngDemoStep != 0; }

    // Loads the next slide into `background` and wipes it onto `screen`.
    void step(platform::DeviceContext& background, platform::DeviceContext& screen);
    // How long the slide is to stay, if not as long as the one before.
    std::optional<platform::Ticks> newInterval() const;

    // Loads the demo's own title picture into `background`.
    void stop(platform::DeviceContext& background);

private:
    int mlngDemoStep = 0;
};

}  // namespace tessa
