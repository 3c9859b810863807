#include "core/text_packing.h"

#include <algorithm>

namespace tessa {
namespace {

// Every stored text depends on this order.
constexpr std::string_view kAlphabet = "TesarndiQWZXCVBNMLKJHGFDSAPOIUYRE7294058163zyxwvutqpomlkjhgfcb+-";
static_assert(kAlphabet.size() == 64);

// A group is up to three bytes: a digit for the low six bits of each, then one digit for all their high bits.
constexpr std::size_t kGroupBytes = 3;
constexpr int kDigitBits = 6;

// Where in the last digit the two high bits of a group's byte stand.
constexpr int highBitsShift(std::size_t index) {
    return 4 - 2 * static_cast<int>(index);
}

}  // namespace

char PackDigit(int value) {
    return kAlphabet[value & 63];
}

int UnpackDigit(char letter) {
    const std::size_t position = kAlphabet.find(letter);
    return position == kAlphabet.npos ? 0 : static_cast<int>(position);
}

std::string PackBytes(std::span<const std::uint8_t> bytes) {
    std::string packed;
    while (!bytes.empty()) {
        const std::size_t count = std::min(bytes.size(), kGroupBytes);
        int highBits = 0;
        for (std::size_t index = 0; index < count; ++index) {
            packed += PackDigit(bytes[index]);
            highBits |= (bytes[index] >> kDigitBits) << highBitsShift(index);
        }
        packed += PackDigit(highBits);
        bytes = bytes.subspan(count);
    }
    return packed;
}

platform::Bytes UnpackBytes(std::string_view packed) {
    platform::Bytes bytes;
    while (packed.size() > 1) {
        const std::size_t count = std::min(packed.size() - 1, kGroupBytes);
        const int highBits = UnpackDigit(packed[count]);
        for (std::size_t index = 0; index < count; ++index) {
            const int high = (highBits >> highBitsShift(index)) & 3;
            bytes.push_back(static_cast<std::uint8_t>(UnpackDigit(packed[index]) | high << kDigitBits));
        }
        packed.remove_prefix(count + 1);
    }
    return bytes;
}

std::string PackText(std::u16string_view text) {
    platform::Bytes bytes;
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<std::uint8_t>(unit));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return PackBytes(bytes);
}

std::u16string UnpackText(std::string_view packed) {
    const platform::Bytes bytes = UnpackBytes(packed);
    std::u16string text;
    for (std::size_t index = 0; index + 1 < bytes.size(); index += 2) {
        text += static_cast<char16_t>(bytes[index] | bytes[index + 1] << 8);
    }
    return text;
}

}  // namespace tessa
