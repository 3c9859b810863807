#include "kit/skin/image_holder.h"

#include "platform/pictures.h"

namespace tessa {

using platform::builtinPicture;

fpic190::fpic190()
    : Picture(builtinPicture("numbers190.png")),
      picMasu(builtinPicture("cell_tiles.png")),
      picBlock(builtinPicture("colour_tiles.png")),
      picWallPaper(builtinPicture("wallpaper.png")),
      picUserIcon(builtinPicture("player_icons.png")),
      picMenuIcon(builtinPicture("menu_icons.png")) {}

platform::DeviceContext& fpic190::numberSheet(int cellSize) {
    if (cellSize >= 20) return Picture;
    const char* name = cellSize >= 16   ? "numbers150.png"
                       : cellSize >= 12 ? "numbers110.png"
                                        : "numbers90.png";
    const auto [sheet, isNew] = smallerNumbers_.try_emplace(name);
    if (isNew) sheet->second = builtinPicture(name);
    return sheet->second;
}

fpic190& imageHolder() {
    static fpic190 holder;
    return holder;
}

}  // namespace tessa
