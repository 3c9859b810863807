// Between the plain types of the lower folders and Qt's.
#pragma once

#include <string>
#include <string_view>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QUrl>

#include "platform/device_context.h"

namespace platform {

inline QString toQt(std::u16string_view text) {
    return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}
inline QPoint toQt(Point point) {
    return {point.x, point.y};
}
inline QSize toQt(Size size) {
    return {size.width, size.height};
}
inline QRect toQt(Rect rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}
inline QColor toQt(Colour colour) {
    return {redOf(colour), greenOf(colour), blueOf(colour)};
}
QFont toQt(Font font);
QImage toQt(const DeviceContext& picture);
// Shares the picture's pixels, so it must not outlive them.
QImage viewOf(const DeviceContext& picture);

inline std::u16string fromQt(const QString& text) {
    return text.toStdU16String();
}
inline Point fromQt(QPoint point) {
    return {point.x(), point.y()};
}
inline Size fromQt(QSize size) {
    return {size.width(), size.height()};
}
inline Rect fromQt(QRect rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}
inline Colour fromQt(const QColor& colour) {
    return rgb(colour.red(), colour.green(), colour.blue());
}
// Transparent areas come out white.
DeviceContext fromQt(const QImage& image);

// The address of a file, by the bytes of its name, and back: Qt would take the name for UTF-8. The path of
// an address that is not a file's is empty.
QUrl urlOfFile(std::u16string_view path);
std::u16string fileOfUrl(const QUrl& url);

}  // namespace platform
