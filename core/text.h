// Numbers as text and text as numbers, the same in every locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessa {

std::u16string decimal(std::int64_t number);
// " 7", but "-7".
std::u16string withLeadingBlank(std::int64_t number);
// zeroPadded(7, 3) is "007". A longer number keeps all its digits.
std::u16string zeroPadded(std::int64_t number, int digits);

// fixedPoint(0.5, 2) is "0.50". A half is rounded away from zero.
std::u16string fixedPoint(double number, int decimals);
// percentText(0.3) is "30.00", without a per cent sign.
std::u16string percentText(double ratio);
// One decimal, and no digit before the point below 1: "2.5", ".5".
std::u16string levelText(double level);

// "3'05".
std::u16string clockText(std::int64_t milliseconds);

// A decimal number that may have a sign, a fraction and blanks around it, and nothing else.
std::optional<double> parseNumber(std::u16string_view text);
// The same, rounded to a whole number that fits.
std::optional<int> parseInteger(std::u16string_view text);

// Without blanks, of half or full width, at both ends or at the start.
std::u16string trimmed(std::u16string_view text);
std::u16string trimmedLeft(std::u16string_view text);

// Only the letters A to Z have a case here.
bool equalIgnoringCase(std::u16string_view a, std::u16string_view b);

}  // namespace tessa
