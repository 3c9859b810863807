// Between the program's UTF-16 and the UTF-8 of text files and of the system. Every code point is kept as
// it is, a byte order mark at the start of a text included.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// What is not valid becomes the replacement character.
std::string toUtf8(std::u16string_view text);
std::u16string fromUtf8(std::string_view text);

// A file name is whatever bytes the system holds, and must come back to the same bytes. Each byte that is
// not part of valid UTF-8 stands in the text for itself, as a low surrogate from U+DC80 to U+DCFF alone.
std::u16string fromFileName(std::string_view name);
std::string toFileName(std::u16string_view name);

}  // namespace platform
