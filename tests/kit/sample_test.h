// The fixture for tests that need a main window on the screen.
#pragma once

#include <utility>

#include "tests/kit/sample_windows.h"
#include "tests/support/picture_text.h"
#include "tests/support/windows.h"

namespace tessa::test {

class SampleTest : public WindowTest {
protected:
    using Told = std::vector<std::string>;

    SampleTest() { showWindow(window); }

    // What the windows have told since the last call.
    Told told() { return std::exchange(told_, {}); }

    Told told_;
    SampleWindow window{shell, [this](const std::string& what) { told_.push_back(what); }};
};

// Whether `picture` shows that part of the sheet at `at`.
inline bool shows(const platform::DeviceContext& picture, platform::Point at,
                  const platform::DeviceContext& sheet, platform::Rect part) {
    return cut(picture, {at.x, at.y, part.width, part.height}) == cut(sheet, part);
}

}  // namespace tessa::test
