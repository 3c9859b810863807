/*
 * Tells whether a key press matches the access mark in a caption, as F matches "(&F)";
 * auto-repeat, keypad keys and codes above Z are refused.
 */
#include "kit/controls/access_letter.h"

#include <string>

namespace tessa {

bool isAccessLetterOf(const QKeyEvent& key, std::u16string_view caption) {
    if (key.isAutoRepeat() || key.modifiers().testFlag(Qt::KeypadModifier) || key.key() > Qt::Key_Z)
        return false;
    const std::u16string mark{u'(', u'&', static_cast<char16_t>(key.key()), u')'};
    return caption.find(mark) != std::u16string_view::npos;
}

}  // namespace tessa
