/*
 * Builds the addresses for help, product page and support mail, and turns a file link back into a
 * path that can be shown. An address left empty in the build falls back to the manual in the
 * program's folder, as a percent-encoded file link. shownAddress undoes that encoding, so
 * percentEncoded and percentDecoded must stay inverse to each other.
 */
#include "core/links.h"

#include <algorithm>
#include <string_view>

#include "core/app_state.h"
#include "platform/unicode.h"

namespace tessa {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::u16string_view kHexDigits = u"0123456789ABCDEF";

std::u16string percentEncoded(std::string_view bytes) {
    // The slash counts as plain so that a path keeps its separators.
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~/";
    std::u16string encoded;
    for (const char letter : bytes) {
        // Where char is signed, a byte from 0x80 up would be negative and give a wrong index into
        // kHexDigits.
        const auto byte = static_cast<unsigned char>(letter);
        if (kPlain.find(letter) != kPlain.npos) {
            encoded += byte;
        } else {
            // Each UTF-8 byte gets its own escape: 0xE3 is 227, and 227 / 16 = 14 and 227 % 16 = 3
            // give %E3.
            encoded += {u'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
        }
    }
    return encoded;
}

int hexValue(char16_t digit) {
    if (digit >= u'0' && digit <= u'9') return digit - u'0';
    if (digit >= u'A' && digit <= u'F') return digit - u'A' + 10;
    if (digit >= u'a' && digit <= u'f') return digit - u'a' + 10;
    return -1;
}

std::string percentDecoded(std::u16string_view text) {
    std::string bytes;
    while (!text.empty()) {
        const bool escaped =
            text.size() >= 3 && text[0] == u'%' && hexValue(text[1]) >= 0 && hexValue(text[2]) >= 0;
        if (escaped) {
            bytes += static_cast<char>(hexValue(text[1]) * 16 + hexValue(text[2]));
            text.remove_prefix(3);
        } else {
            // The search starts at 1, so a '%' that begins no escape is taken as text and the loop
            // still advances: "100%" is read as "100", then "%".
            const std::size_t plain = std::min(text.find(u'%', 1), text.size());
            bytes += platform::toUtf8(text.substr(0, plain));
            text.remove_prefix(plain);
        }
    }
    return bytes;
}

std::u16string configuredOrManual(std::string_view address) {
    if (!address.empty()) return platform::fromUtf8(address);
    return platform::fromUtf8(kFileScheme) +
           percentEncoded(platform::toFileName(gstrAppFolder + u"help/index.html"));
}

}  // namespace

std::u16string helpPageLink() {
    return configuredOrManual(TESSA_HELP_URL);
}

std::u16string productPageLink() {
    return configuredOrManual(TESSA_PRODUCT_URL);
}

std::u16string supportMailAddress() {
    return platform::fromUtf8(TESSA_SUPPORT_MAIL);
}

std::u16string supportMailLink() {
    return u"mailto:" + supportMailAddress() + u"?subject=" +
           percentEncoded(platform::toUtf8(u"「Tessarandine」についての問い合わせ"));
}

std::u16string shownAddress(std::u16string_view link) {
    if (!link.starts_with(platform::fromUtf8(kFileScheme))) return std::u16string(link);
    // The scheme is plain ASCII, so its length in bytes is also its length in UTF-16 units.
    return platform::fromFileName(percentDecoded(link.substr(kFileScheme.size())));
}

}  // namespace tessa
