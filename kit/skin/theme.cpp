#include "kit/skin/theme.h"

#include <QApplication>
#include <QPalette>

#include "core/app_state.h"
#include "core/settings.h"
#include "core/text.h"
#include "engine/tessa32.h"
#include "kit/skin/image_holder.h"
#include "kit/skin/painting.h"
#include "platform/application.h"
#include "platform/pictures.h"
#include "platform/qt_bridge.h"
#include "platform/random.h"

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

}  // namespace

void LoadTheme() {
    const int choice = readSetting(setting::kMenuFrame);
    glngTheme = choice == 0 ? platform::randomBelow(kThemeCount) : choice - 1;

    const ThemeColours& colours = kThemes[glngTheme];
    glngThemeBack = colours.back;
    glngThemeColor1 = colours.medium;
    glngThemeColor2 = colours.dark;
    gstrThemeFile = decimal(glngTheme) + u".bmp";

    static const double titleFontSize = fittedHeadingFont(0.5).points;
    gsngTitleFontSize = titleFontSize;

    if (gstrAppFolder.empty()) gstrAppFolder = platform::programFolder();
    for (const auto& [stem, holder] : kSkinSheets) {
        if (auto picture = loadSkinPicture(stem)) imageHolder().*holder = std::move(*picture);
    }

    lendCellTiles(readSetting(setting::kMenuMasu));
    // Drop-down lists, list views and the file dialogs are windows of their own, and take the program's
    // palette.
    QApplication::setPalette(withThemeHighlight(QApplication::palette()));
}

QPalette withThemeHighlight(QPalette palette) {
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, platform::toQt(glngThemeColor1));
        palette.setColor(group, QPalette::HighlightedText, platform::toQt(platform::kBlack));
    }
    return palette;
}

std::optional<platform::DeviceContext> loadSkinPicture(std::u16string_view stem) {
    return platform::tryLoadPicture(gstrAppFolder + u"resource/" + std::u16string(stem) + gstrThemeFile);
}

int tileStyleOf(int tileKind, int theme) {
    return tileKind == 0 ? theme : kThemeCount + tileKind - 1;
}

void lendCellTiles(int tileKind) {
    Set_hDC_Masu(&imageHolder().picMasu, tileStyleOf(tileKind, glngTheme));
}

}  // namespace tessa
