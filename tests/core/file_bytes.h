// Files laid out by hand, without the program's own writers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/files.h"

namespace tessa::test {

// Builds file contents byte by byte, low byte first, through calls that append or overwrite and
// return the object for chaining.
struct FileBytes : platform::Bytes {
    FileBytes& numbers(int width, std::initializer_list<std::int64_t> values) {
        for (const std::int64_t value : values) {
            for (int byte = 0; byte < width; ++byte)
                push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
        }
        return *this;
    }

    FileBytes& text(std::string_view letters) {
        for (const char letter : letters) push_back(static_cast<std::uint8_t>(letter));
        return *this;
    }

    // Each behind its 16-bit count.
    FileBytes& countedTexts(std::initializer_list<std::string_view> texts) {
        // An empty text leaves just its count of zero.
        for (const std::string_view letters : texts) numbers(2, {std::ssize(letters)}).text(letters);
        return *this;
    }

    FileBytes& overwrite(std::size_t offset, int width, std::initializer_list<std::int64_t> values) {
        const FileBytes patch = FileBytes().numbers(width, values);
        // Replaces and never extends: at() throws past the end.
        for (const std::uint8_t byte : patch) at(offset++) = byte;
        return *this;
    }
};

// As a double: exponent bits 0x3FF for a factor of 1, and the top fraction bit for the added half.
constexpr std::int64_t kBitsOfOneAndAHalf = 0x3FF8'0000'0000'0000;
constexpr std::int64_t kBitsOfNoNumber = 0x7FF8'0000'0000'0000;

}  // namespace tessa::test
