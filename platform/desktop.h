// The screen, the pointer, the keyboard's state, and other programs.
#pragma once

#include <functional>
#include <string_view>

#include "platform/geometry.h"

namespace platform {

// The screen less the desktop's panels; the whole screen when that cannot be told.
Rect workArea();
int colourDepth();

// In screen pixels.
Point pointerPosition();
// The window under the pointer gets a move event, unless the pointer was there already.
void movePointer(Point to);

// As the user means them: a left-handed user's Left is the button under the first finger.
enum class Button { Left = 1, Right = 2, Middle = 4 };

bool buttonDown(Button button);
// Whether the desktop is set up for a left-handed user.
bool buttonsSwapped();
bool shiftDown();

// Opens a web, mail or file address in the user's own program, without a shell, and returns at once. When the
// desktop finds no program for it, `notOpened` is called later, as events run.
void openLink(std::u16string_view address, std::function<void()> notOpened = {});

// Shows the hourglass pointer over every window for as long as it lives.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

}  // namespace platform
