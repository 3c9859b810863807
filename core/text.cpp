/*
 * Formats numbers as text and parses them back without consulting a locale. The formatters build
 * on one another: decimal makes the digits, zeroPadded fills them up, and fixedPoint sets a point
 * into the result. On the way back, parseInteger relies on parseNumber, which trims first and
 * gives nothing for malformed input.
 */
#include "core/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tessa {
namespace {

constexpr std::u16string_view kBlanks = u" \u3000";

char16_t lowerCase(char16_t letter) {
    return letter >= u'A' && letter <= u'Z' ? static_cast<char16_t>(letter - u'A' + u'a') : letter;
}

}  // namespace

std::u16string decimal(std::int64_t number) {
    const std::string digits = std::to_string(number);
    return {digits.begin(), digits.end()};
}

std::u16string withLeadingBlank(std::int64_t number) {
    return number < 0 ? decimal(number) : u' ' + decimal(number);
}

std::u16string zeroPadded(std::int64_t number, int digits) {
    // The sign is not counted among the digits: -7 with three digits gives "-007".
    if (number < 0) return u'-' + zeroPadded(-number, digits);
    const std::u16string text = decimal(number);
    // The length is made signed so that a text longer than `digits` gives a negative difference,
    // which becomes 0, and not a huge unsigned one.
    return std::u16string(std::max(digits - static_cast<int>(text.size()), 0), u'0') + text;
}

std::u16string fixedPoint(double number, int decimals) {
    // A decimal half such as 1.005 is held as a little less, and must still be rounded up.
    constexpr double kNudge = 1 + 1e-13;
    // For 1.005 and two decimals the product is just below 100.5; the nudge lifts it over, so
    // units is 101 and the text "1.01".
    const std::int64_t units = std::llround(number * std::pow(10, decimals) * kNudge);
    // One digit more than the decimals leaves a digit before the point: 0.05 gives 5, then "005",
    // then "0.05".
    std::u16string text = zeroPadded(units, decimals + 1);
    if (decimals > 0) text.insert(text.end() - decimals, u'.');
    return text;
}

std::u16string percentText(double ratio) {
    return fixedPoint(ratio * 100, 2);
}

std::u16string levelText(double level) {
    const std::u16string text = fixedPoint(level, 1);
    return text.starts_with(u'0') ? text.substr(1) : text;
}

std::u16string clockText(std::int64_t milliseconds) {
    // Part seconds are dropped, not rounded: 185999 ms is 185 s, shown as 3'05.
    const std::int64_t seconds = milliseconds / 1000;
    return decimal(seconds / 60) + u'\'' + zeroPadded(seconds % 60, 2);
}

std::optional<double> parseNumber(std::u16string_view text) {
    std::u16string wide = trimmed(text);
    const bool negative = wide.starts_with(u'-');
    if (negative || wide.starts_with(u'+')) wide.erase(0, 1);
    // Keeps out exponents, "inf", "nan" and a second sign, some of which from_chars would take.
    // What passes is ASCII, so the narrowing below loses nothing.
    if (wide.find_first_not_of(u"0123456789.") != wide.npos) return std::nullopt;

    const std::string digits(wide.begin(), wide.end());
    const char* const end = digits.data() + digits.size();
    double number = 0;
    const std::from_chars_result result = std::from_chars(digits.data(), end, number);
    // "1.2.3" stops at its second point, short of the end, and an empty text has no digits; both
    // give nothing.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return negative ? -number : number;
}

std::optional<int> parseInteger(std::u16string_view text) {
    const std::optional<double> number = parseNumber(text);
    // Checked before rounding, so that the cast cannot overflow. The bound is symmetric, so
    // -2147483648 is refused.
    if (!number || std::abs(*number) > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(std::lround(*number));
}

std::u16string trimmedLeft(std::u16string_view text) {
    // With nothing but blanks the search gives npos, which substr would throw on; min turns it
    // into the length, and the result is empty.
    return std::u16string(text.substr(std::min(text.find_first_not_of(kBlanks), text.size())));
}

std::u16string trimmed(std::u16string_view text) {
    const std::size_t last = text.find_last_not_of(kBlanks);
    return last == text.npos ? u"" : trimmedLeft(text.substr(0, last + 1));
}

bool equalIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return std::ranges::equal(a, b, {}, lowerCase, lowerCase);
}

}  // namespace tessa
