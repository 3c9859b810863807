// The standard colour and font dialogs, each remembering its state from one call to the next.

#include "platform/choosers.h"

#include "engine/state.h"
#include "engine/tessa32.h"

namespace {

platform::FontChoice lastFont;

std::int16_t fontTypeOf(const platform::FontChoice& font) {
    const int style = (font.bold ? kBoldFont : 0) | (font.italic ? kItalicFont : 0);
    return static_cast<std::int16_t>(kPrinterFont | (style != 0 ? style : kRegularFont));
}

}  // namespace

int32_t SelectColor(platform::WindowHandle owner, platform::Colour* colour) {
    const auto chosen = platform::chooseColour(owner, *colour, engine::own.customColours);
    if (!chosen) return 0;
    *colour = *chosen;
    return 1;
}

// Every scalable font can be printed, so the choice does not depend on the printer.
int32_t cFontSelect(platform::WindowHandle owner, Context /*printer*/, char16_t* faceName,
                    std::int16_t* fontType) {
    const auto chosen = platform::chooseFont(owner, lastFont);
    if (!chosen) return 0;
    lastFont = *chosen;
    const std::size_t length = lastFont.face.copy(faceName, kFaceNameSize - 1);
    faceName[length] = u'\0';
    *fontType = fontTypeOf(lastFont);
    return lastFont.tenthsOfPoint;
}
