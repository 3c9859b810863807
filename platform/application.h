// What the whole process needs once.
#pragma once

#include <string>

namespace platform {

// Chooses the window system and tells whether its display answers. Call it before the QApplication is made,
// which aborts without one.
bool prepareDisplay();

// Gives Qt's controls the program's font, a light look that ignores a dark desktop, and Japanese captions,
// dates and numbers.
// Call it right after the QApplication is made. Closing the last window does not end the event loop.
void setUpApplication();

// The folder of the program file, ending in "/".
std::u16string programFolder();
// The folder that the program was started in, or empty when it is gone.
std::u16string currentFolder();

}  // namespace platform
