#include "core/links.h"

#include <string_view>

#include "core/app_state.h"
#include "platform/unicode.h"

namespace tessa {
namespace {

std::u16string percentEncoded(std::u16string_view text) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~/";
    constexpr std::u16string_view kHexDigits = u"0123456789ABCDEF";
    std::u16string encoded;
    for (const char letter : platform::toUtf8(text)) {
        const auto byte = static_cast<unsigned char>(letter);
        if (kPlain.find(letter) != kPlain.npos) {
            encoded += byte;
        } else {
            encoded += {u'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
        }
    }
    return encoded;
}

std::u16string configuredOrManual(std::string_view address) {
    if (!address.empty()) return platform::fromUtf8(address);
    return u"file://" + percentEncoded(gstrAppFolder + u"help/index.html");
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
           percentEncoded(u"「Tessarandine」についての問い合わせ");
}

}  // namespace tessa
