// The program's one typeface, and the measuring of text.
#pragma once

#include <string_view>

namespace platform {

// The default is the font of the dialogs and menus: 9 points, which is 12 pixels.
struct Font {
    double points = 9;
    bool bold = false;
};

// With `accessLetter`, an "&" that marks a letter takes no room.
int textWidth(std::u16string_view text, Font font = {}, bool accessLetter = false);
int textHeight(Font font = {});

}  // namespace platform
