/*
 * Converts text by taking one code point off its front, appending it in the other encoding and
 * dropping the units it took, until nothing is left. The two decoders report invalid input instead
 * of failing, and each public function decides what becomes of it. The plain conversions put in a
 * replacement character, while the file name pair carries odd bytes through as lone surrogates.
 */
#include "platform/unicode.h"

#include <cstdint>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char16_t kFirstEscape = 0xDC80;
constexpr char16_t kLastEscape = 0xDCFF;

// The defaults describe one invalid unit, which is what a byte that cannot begin a sequence gives.
// A length of at least 1 is what lets the callers' loops end.
struct CodePoint {
    char32_t code = kReplacement;
    std::size_t length = 1;  // in units of the text that it was read from
    bool valid = false;
};

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The code point at the start of UTF-8 text. An invalid one is as long as the part of it that could still
// have begun a valid one, and at least one byte.
CodePoint firstOfUtf8(std::string_view text) {
    // Plain char may be signed, so without the cast a byte such as 0xE3 could compare as negative.
    // The text must not be empty, since the first byte is read unchecked.
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) return {lead, 1, true};

    std::size_t length = 0;
    char32_t code = 0;
    std::uint8_t least = 0x80;  // the range of the second byte, which rules out overlong forms,
    std::uint8_t most = 0xBF;   // surrogates and code points beyond U+10FFFF
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of codes below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        if (lead == 0xE0) least = 0xA0;
        if (lead == 0xED) most = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        if (lead == 0xF0) least = 0x90;
        if (lead == 0xF4) most = 0x8F;
    } else {
        return {};
    }

    for (std::size_t at = 1; at < length; ++at) {
        // For E3 81 followed by the letter A, the third byte fails and the length is 2: the two
        // bytes become one replacement character and the A is read afresh.
        if (at >= text.size() || byte(at) < least || byte(at) > most) return {kReplacement, at, false};
        // Each further byte adds six bits: E3 81 82 goes from 0x3 to 0xC1 to 0x3042.
        code = (code << 6) | (byte(at) & 0x3F);
        least = 0x80;
        most = 0xBF;
    }
    return {code, length, true};
}

// The code point at the start of UTF-16 text. Half a pair is invalid and one unit long.
CodePoint firstOfUtf16(std::u16string_view text) {
    const char32_t unit = text[0];
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (isHighSurrogate(unit) && text.size() > 1 && isLowSurrogate(text[1]))
        return {0x10000 + ((unit - 0xD800) << 10) + (text[1] - 0xDC00), 2, true};
    // The code stays the lone unit itself, not the replacement, so that toFileName() can recognise
    // an escaped byte by it.
    if (isHighSurrogate(unit) || isLowSurrogate(unit)) return {unit, 1, false};
    return {unit, 1, true};
}

void appendUtf8(std::string& out, char32_t code) {
    const auto put = [&](char32_t bits) { out += static_cast<char>(bits); };
    if (code < 0x80) {
        put(code);
    } else if (code < 0x800) {
        put(0xC0 | (code >> 6));
        put(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        put(0xE0 | (code >> 12));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    } else {
        put(0xF0 | (code >> 18));
        put(0x80 | ((code >> 12) & 0x3F));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    }
}

void appendUtf16(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out += static_cast<char16_t>(code);
    } else {
        // The reverse of firstOfUtf16(): 0x1F600 less 0x10000 is 0xF600, which splits into 0x3D
        // and 0x200 and so into D83D DE00.
        out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
        out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    }
}

}  // namespace

std::string toUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const CodePoint next = firstOfUtf16(text);
        appendUtf8(out, next.valid ? next.code : kReplacement);
        text.remove_prefix(next.length);
    }
    return out;
}

std::u16string fromUtf8(std::string_view text) {
    std::u16string out;
    // Enough for the whole result, as no sequence yields more UTF-16 units than it has bytes.
    out.reserve(text.size());
    while (!text.empty()) {
        const CodePoint next = firstOfUtf8(text);
        appendUtf16(out, next.code);
        text.remove_prefix(next.length);
    }
    return out;
}

std::u16string fromFileName(std::string_view name) {
    std::u16string out;
    out.reserve(name.size());
    while (!name.empty()) {
        const CodePoint next = firstOfUtf8(name);
        if (next.valid) {
            appendUtf16(out, next.code);
            name.remove_prefix(next.length);
        } else {
            // Only bytes from 0x80 up get here, so the result lies between the two escape limits:
            // 0xE3 becomes U+DCE3. One byte is dropped even if the invalid part is longer, so that
            // each byte gets its own escape.
            out += static_cast<char16_t>(kFirstEscape - 0x80 + static_cast<std::uint8_t>(name[0]));
            name.remove_prefix(1);
        }
    }
    return out;
}

std::string toFileName(std::u16string_view name) {
    std::string out;
    out.reserve(name.size());
    while (!name.empty()) {
        const CodePoint next = firstOfUtf16(name);
        if (next.valid) {
            // Valid pairs are taken before escapes are looked for. fromFileName() writes no lone
            // high surrogate, so an escape it wrote cannot be mistaken for the second half of a
            // pair.
            appendUtf8(out, next.code);
        } else if (next.code >= kFirstEscape && next.code <= kLastEscape) {
            out += static_cast<char>(next.code - kFirstEscape + 0x80);
        } else {
            appendUtf8(out, kReplacement);
        }
        name.remove_prefix(next.length);
    }
    return out;
}

}  // namespace platform
