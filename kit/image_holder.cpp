/*
 * Loads the built-in pictures into one holder, which is built on the first call of imageHolder and
 * shared from then on.
 */
#include "kit/image_holder.h"

#include "platform/pictures.h"

namespace tessa {

using platform::builtinPicture;

fpic190::fpic190()
    : Picture(builtinPicture("numbers190.png")),
      picMasu(builtinPicture("cell_tiles.png")),
      picBlock(builtinPicture("colour_tiles.png")),
      picWallPaper(builtinPicture("wallpaper.png")),
      picUserIcon(builtinPicture("player_icons.png")),
      picMenuIcon(builtinPicture("menu_icons.png")),
      numbers90_(builtinPicture("numbers90.png")),
      numbers110_(builtinPicture("numbers110.png")),
      numbers150_(builtinPicture("numbers150.png")) {}

// Each sheet serves a range of cell sizes: 15 gets numbers110_, 16 gets numbers150_, and anything
// below 12 gets numbers90_.
platform::DeviceContext& fpic190::numberSheet(int cellSize) {
    if (cellSize >= 20) return Picture;
    if (cellSize >= 16) return numbers150_;
    return cellSize >= 12 ? numbers110_ : numbers90_;
}

fpic190& imageHolder() {
    static fpic190 holder;
    return holder;
}

}  // namespace tessa
