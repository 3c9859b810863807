/*
 * Converts pictures and file addresses between the program's plain types and Qt's. Both sides use
 * the same 32-bit pixels, so a QImage can be laid directly over a picture's memory.
 */
#include "platform/qt_bridge.h"

#include <QPainter>

#include "platform/unicode.h"

namespace platform {

QImage viewOf(const DeviceContext& picture) {
    return {reinterpret_cast<const uchar*>(picture.pixels().data()), picture.width(), picture.height(),
            QImage::Format_RGB32};
}

QImage toQt(const DeviceContext& picture) {
    return viewOf(picture).copy();
}

DeviceContext fromQt(const QImage& image) {
    if (image.isNull()) return {};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(qsizetype{image.width()} * image.height()));
    QImage view(reinterpret_cast<uchar*>(pixels.data()), image.width(), image.height(), QImage::Format_RGB32);
    // The new pixels are zero, which would show as black through transparent areas.
    view.fill(Qt::white);
    QPainter(&view).drawImage(view.rect(), image);
    return DeviceContext::fromPixels(fromQt(image.size()), std::move(pixels));
}

QUrl urlOfFile(std::u16string_view path) {
    const std::string name = toFileName(path);
    // Encoding the bytes keeps a name such as a#b from being cut at the #.
    return QUrl::fromEncoded(
        "file://" + QByteArray(name.data(), static_cast<qsizetype>(name.size())).toPercentEncoding("/"));
}

std::u16string fileOfUrl(const QUrl& url) {
    if (!url.isLocalFile()) return {};
    QByteArray name = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    // A host becomes the start of the path: host server and path /a give //server/a.
    if (!url.host().isEmpty()) name.prepend("//" + url.host().toUtf8());
    return fromFileName(name.toStdString());
}

}  // namespace platform
