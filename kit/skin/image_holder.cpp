#include "kit/skin/image_holder.h"

#include "platform/pictures.h"

namespace tessa {

using platform::builtinPicture;

fpic190::fpic190()
    : Picture(builtinPicture("numbers190.png")),
      picMasu(builtinPicture("cell_tiles.png")),
      picBlock(builtinPicture("colour_tiles.png")) {}

platform::DeviceContext& fpic190::numberSheet(int cellSize) {
    if (cellSize >= 20) return Picture;
    return sheet(cellSize >= 16 ? "numbers150.png" : cellSize >= 12 ? "numbers110.png" : "numbers90.png");
}

platform::DeviceContext& fpic190::sheet(const std::string& name) {
    const auto [entry, isNew] = sheets_.try_emplace(name);
    if (isNew) entry->second = builtinPicture(name);
    return entry->second;
}

fpic190& imageHolder() {
    static fpic190 holder;
    return holder;
}

}  // namespace tessa
