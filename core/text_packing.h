// The six-bit form in which files store texts: three bytes of UTF-16 become four printable ASCII characters.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace tessa {

std::string PackText(std::u16string_view text);
std::u16string UnpackText(std::string_view packed);

std::string PackBytes(std::span<const std::uint8_t> bytes);
// A single character that is left over is ignored.
platform::Bytes UnpackBytes(std::string_view packed);

// The character for the low six bits.
char PackDigit(int value);
// 0 for a character outside the alphabet.
int UnpackDigit(char letter);

}  // namespace tessa
