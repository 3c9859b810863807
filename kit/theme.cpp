/*
 * Turns the menu frame setting into a theme number and fills the shared globals from it: the
 * colours, the file suffix and the title font size. The pictures and the cell tiles come last,
 * since both depend on that number.
 */
#include "kit/theme.h"

#include <array>

#include "core/app_state.h"
#include "core/settings.h"
#include "engine/tessa32.h"
#include "kit/image_holder.h"
#include "platform/application.h"
#include "platform/pictures.h"
#include "platform/random.h"
#include "platform/unicode.h"

namespace tessa {

namespace {

struct SkinSheet {
    std::u16string_view stem;
    platform::DeviceContext fpic190::*holder;
};

constexpr SkinSheet kSkinSheets[] = {
    {u"TopBottom", &fpic190::picTopBottom}, {u"LeftRight", &fpic190::picLeftRight},
    {u"Menu", &fpic190::picMenuBMP},        {u"Button", &fpic190::picButtons},
    {u"CmdBtn", &fpic190::picCmdBtn},
};

double fittedTitleFontSize() {
    constexpr int kTitleTextHeight = 15;
    constexpr double kSmallest = 3;
    platform::Font font{.points = 15, .bold = true};
    while (font.points > kSmallest && platform::textHeight(font) > kTitleTextHeight) font.points -= 0.5;
    return font.points;
}

}  // namespace

void LoadTheme() {
    const int choice = readSetting(setting::kMenuFrame);
    // Setting 0 draws a random theme at each load. From 1 up the setting is one ahead of the
    // theme: 3 gives theme 2 and the suffix "2.bmp".
    glngTheme = choice == 0 ? platform::randomBelow(kThemeCount) : choice - 1;

    const ThemeColours& colours = kThemes[glngTheme];
    glngThemeBack = colours.back;
    glngThemeColor1 = colours.medium;
    glngThemeColor2 = colours.dark;
    gstrThemeFile = platform::fromUtf8(std::to_string(glngTheme) + ".bmp");

    // Measured only at the first load, as the result does not depend on the theme.
    static const double titleFontSize = fittedTitleFontSize();
    gsngTitleFontSize = titleFontSize;

    if (gstrAppFolder.empty()) gstrAppFolder = platform::programFolder();
    // A picture that cannot be read leaves its holder as it was, so an earlier theme's picture may
    // stay.
    for (const auto& [stem, holder] : kSkinSheets)
        if (auto picture = loadSkinPicture(stem)) imageHolder().*holder = std::move(*picture);

    lendCellTiles(readSetting(setting::kMenuMasu));
}

std::optional<platform::DeviceContext> loadSkinPicture(std::u16string_view stem) {
    return platform::tryLoadPicture(gstrAppFolder + u"resource/" + std::u16string(stem) + gstrThemeFile);
}

int tileStyleOf(int tileKind, int theme) {
    // Rows of the themes come first: with five themes, kind 1 is row 5 and kind 2 is row 6.
    return tileKind == 0 ? theme : kThemeCount + tileKind - 1;
}

void lendCellTiles(int tileKind) {
    Set_hDC_Masu(&imageHolder().picMasu, tileStyleOf(tileKind, glngTheme));
}

}  // namespace tessa
