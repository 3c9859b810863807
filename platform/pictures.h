// Pictures from files, from the program itself and from the clipboard. Transparent areas come out white.
#pragma once

#include <optional>
#include <string_view>

#include "platform/device_context.h"

namespace platform {

// BMP, RLE, JPEG, GIF, icon, cursor or enhanced metafile, told by its content. Throws FileError, also for a
// picture that is damaged or absurdly large.
DeviceContext loadPicture(std::u16string_view path);

// For artwork, whose absence is not worth a message.
std::optional<DeviceContext> tryLoadPicture(std::u16string_view path);

// A picture that is stored inside the program, by its name in assets/README.md. Empty when there is none.
DeviceContext builtinPicture(std::string_view name);

bool clipboardHasPicture();
// Throws FileError when there is none.
DeviceContext clipboardPicture();

}  // namespace platform
