// The letter that a caption marks as "(&X)", for the menus and the message box, where it works without Alt.
#pragma once

#include <string_view>

#include <QKeyEvent>

namespace tessa {

// The numeric keypad does not count, nor does a key that only repeats.
bool isAccessLetterOf(const QKeyEvent& key, std::u16string_view caption);

}  // namespace tessa
