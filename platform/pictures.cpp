/*
 * Turns the bytes of a file, a built-in resource or the clipboard's image into a DeviceContext. A
 * file is read whole, then its content picks the decoder: metafiles are converted to SVG and
 * painted, everything else goes through Qt's image reader. Sizes are checked before pixels are
 * allocated, and raster data is tested for completeness before it is decoded. A failed check
 * throws FileError with InvalidPicture, but built-in pictures skip these checks.
 */
#include "platform/pictures.h"

#include <emf2svg.h>

#include <cstdlib>
#include <memory>

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include "platform/files.h"
#include "platform/qt_bridge.h"

namespace platform {

namespace {

constexpr int kLongestSide = 32767;
constexpr qint64 kMostPixels = 64'000'000;

void check(bool sound) {
    if (!sound) throw FileError{ErrorNumber::InvalidPicture};
}

// An invalid or null image has an empty size, so it fails here too. Both limits count: 20000 by
// 3200 is exactly 64,000,000 pixels and passes, 20000 by 3201 does not.
void checkSize(QSize size) {
    check(!size.isEmpty() && std::max(size.width(), size.height()) <= kLongestSide &&
          qint64{size.width()} * size.height() <= kMostPixels);
}

template <typename Number>
qint64 numberAt(QByteArrayView data, qsizetype offset) {
    // A header that is cut short ends in FileError here, so the format tests can read without
    // asking first.
    check(offset + qsizetype{sizeof(Number)} <= data.size());
    return qFromLittleEndian<Number>(data.data() + offset);
}

bool bitmapIsWhole(QByteArrayView data, QSize size) {
    constexpr int kPixelsOffset = 10, kHeaderSize = 14, kOldDepth = 24, kDepth = 28, kCompression = 30,
                  kPackedSize = 34;
    constexpr int kOldHeader = 12, kRle8 = 1, kRle4 = 2;

    const bool old = numberAt<quint32>(data, kHeaderSize) == kOldHeader;
    const qint64 compression = old ? 0 : numberAt<quint32>(data, kCompression);
    // Rows are padded to whole groups of 32 bits: 5 pixels of 24 bits are 120 bits, and (120 + 31)
    // / 32 * 4 = 16 bytes.
    const qint64 rowBytes = (size.width() * numberAt<quint16>(data, old ? kOldDepth : kDepth) + 31) / 32 * 4;
    const bool packed = compression == kRle8 || compression == kRle4;
    // Run-length rows vary in length, so their total has to come from the header.
    const qint64 pixelBytes = packed ? numberAt<quint32>(data, kPackedSize) : rowBytes * size.height();
    return numberAt<quint32>(data, kPixelsOffset) + pixelBytes <= data.size();
}

// The end marker must follow the picture's own scan, since a camera puts a whole small picture before that.
bool jpegIsWhole(QByteArrayView data) {
    constexpr int kStartOfScan = 0xDA, kPadding = 0xFF, kMarkerSize = 2;

    for (qsizetype at = kMarkerSize; (at = data.indexOf('\xFF', at)) >= 0;) {
        const qint64 marker = numberAt<quint8>(data, at + 1);
        if (marker == kStartOfScan) return data.indexOf("\xFF\xD9", at) >= 0;
        const qint64 length = numberAt<quint8>(data, at + 2) << 8 | numberAt<quint8>(data, at + 3);
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // leads to 20. Padding is a run of 0xFF, so a step of one finds the marker behind it.
        at += marker == kPadding ? 1 : kMarkerSize + length;
    }
    return false;
}

qsizetype gifPaletteBytes(qint64 flags) {
    constexpr int kHasPalette = 0x80, kSizeBits = 0x07, kSmallestPalette = 2 * 3;
    // Flags of 0x87 give 6 << 7 = 768 bytes, 0x80 the smallest 6, and 0x07 none.
    return (flags & kHasPalette) != 0 ? kSmallestPalette << (flags & kSizeBits) : 0;
}

// Each block begins with its length, and an empty one ends them. Past the end when they are cut short.
qsizetype afterGifBlocks(QByteArrayView data, qsizetype at) {
    while (at < data.size() && data[at] != 0) at += 1 + numberAt<quint8>(data, at);
    return at + 1;
}

// Only the first frame is shown, so only that has to be there.
bool gifIsWhole(QByteArrayView data) {
    constexpr int kScreenFlags = 10, kHeaderSize = 13, kExtensionSize = 2, kFrameFlags = 9, kFrameSize = 11;
    constexpr char kExtension = '!';

    qsizetype at = kHeaderSize + gifPaletteBytes(numberAt<quint8>(data, kScreenFlags));
    while (numberAt<quint8>(data, at) == kExtension) at = afterGifBlocks(data, at + kExtensionSize);
    at += kFrameSize + gifPaletteBytes(numberAt<quint8>(data, at + kFrameFlags));
    return afterGifBlocks(data, at) <= data.size();
}

// Qt makes up the rest of a file that was cut short, and reads more formats than the program takes.
bool isWholeAndKnown(const QByteArray& data, const QByteArray& format, QSize size) {
    if (format == "bmp") return bitmapIsWhole(data, size);
    if (format == "jpeg") return jpegIsWhole(data);
    if (format == "gif") return gifIsWhole(data);
    // The reader of icons and cursors does not tell its name.
    return data.startsWith(QByteArrayView("\0\0\1\0", 4)) || data.startsWith(QByteArrayView("\0\0\2\0", 4));
}

QImage decodeRaster(QByteArray data) {
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // The size comes from the header, so an absurd one is refused before read() allocates its
    // pixels.
    checkSize(reader.size());
    check(isWholeAndKnown(data, reader.format(), reader.size()));
    // A failed read gives a null image, which accept() turns into FileError.
    return reader.read();
}

bool isMetafile(const QByteArray& data) {
    constexpr int kSignature = 40;
    return data.mid(kSignature, 4) == " EMF";
}

QImage decodeMetafile(QByteArray data) {
    generatorOptions options{.svgDelimiter = true};
    char* svg = nullptr;
    std::size_t length = 0;
    const int converted =
        emf2svg(data.data(), static_cast<std::size_t>(data.size()), &svg, &length, &options);
    // Owned before the check, so that the text is freed also when the check throws.
    const std::unique_ptr<char, decltype(&std::free)> owner(svg, std::free);
    check(converted == 1 && svg != nullptr);

    QSvgRenderer renderer(QByteArray(svg, static_cast<qsizetype>(length)));
    check(renderer.isValid());
    checkSize(renderer.defaultSize());
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, and the SVG need not cover them all.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    // The painter must let go of the image before it is returned.
    painter.end();
    return image;
}

DeviceContext accept(const QImage& image) {
    checkSize(image.size());
    return fromQt(image);
}

}  // namespace

DeviceContext loadPicture(std::u16string_view path) {
    const Bytes content = readFile(path);
    const QByteArray data = QByteArrayView(content).toByteArray();
    return accept(isMetafile(data) ? decodeMetafile(data) : decodeRaster(data));
}

std::optional<DeviceContext> tryLoadPicture(std::u16string_view path) {
    try {
        return loadPicture(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

// Data that cannot be decoded gives a null image, from which fromQt() makes an empty picture, not
// an error.
DeviceContext builtinPicture(std::string_view name) {
    return fromQt(QImage::fromData(builtinData(name)));
}

bool clipboardHasPicture() {
    const QMimeData* content = QGuiApplication::clipboard()->mimeData();
    return content && content->hasImage();
}

DeviceContext clipboardPicture() {
    return accept(QGuiApplication::clipboard()->image());
}

}  // namespace platform
