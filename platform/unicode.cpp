#include "platform/unicode.h"

#include "platform/qt_bridge.h"

namespace platform {

std::string toUtf8(std::u16string_view text) {
    // Only the way through UTF-32 turns half a surrogate pair into the replacement character.
    const QList<uint> codes = QStringView(text).toUcs4();
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.data()), codes.size()).toStdString();
}

std::u16string fromUtf8(std::string_view text) {
    return fromQt(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace platform
