// Between the program's UTF-16 and the UTF-8 of text files and of the system.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// What is not valid becomes the replacement character.
std::string toUtf8(std::u16string_view text);
std::u16string fromUtf8(std::string_view text);

}  // namespace platform
