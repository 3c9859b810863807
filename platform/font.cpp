// Measuring text, and drawing it into a device context.

#include "platform/font.h"

#include <cmath>
#include <map>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include "platform/qt_bridge.h"
#include "platform/raster.h"

namespace platform {

using namespace raster;

namespace {

constexpr double kPixelsPerPoint = 4.0 / 3;
constexpr double kLargestPixelSize = 4096;

struct Face {
    QFont font;
    QFontMetrics metrics;
};

// Each face is built on first use and then kept. A std::map never moves its entries, so the
// returned reference stays good while others are added, until the clean-up routine clears the map.
const Face& faceOf(Font font) {
    static std::map<std::pair<int, bool>, Face> faces;
    // The key is the rounded pixel size, so 9.75 and 10 points share the 13-pixel face. Zero or
    // negative points give 1 pixel.
    const auto pixels =
        static_cast<int>(std::lround(std::clamp(font.points * kPixelsPerPoint, 1.0, kLargestPixelSize)));
    if (const auto found = faces.find({pixels, font.bold}); found != faces.end()) return found->second;

    // Fonts must not outlive the application.
    if (faces.empty()) qAddPostRoutine([] { faces.clear(); });

    QFont made(QStringLiteral("Ume UI Gothic"));
    made.setPixelSize(pixels);
    made.setBold(font.bold);
    made.setStyleStrategy(QFont::NoSubpixelAntialias);
    return faces.emplace(std::pair(pixels, font.bold), Face{made, QFontMetrics(made)}).first->second;
}

struct Caption {
    QString shown;
    // An index into `shown`, where the marks are already gone, or -1 for no underline.
    qsizetype underlined = -1;
};

// "&&" stands for an ampersand.
Caption captionOf(std::u16string_view text, bool accessLetter) {
    if (!accessLetter) return {toQt(text)};
    Caption caption;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The increment steps past the mark, so the line below appends what follows it: "&File"
        // gives "File" with index 0, and "A&&B" gives "A&B" with none. An "&" at the very end is
        // kept as it is, and of several marked letters the last wins.
        if (text[i] == u'&' && i + 1 < text.size() && text[++i] != u'&')
            caption.underlined = caption.shown.size();
        caption.shown += QChar(text[i]);
    }
    return caption;
}

void shorten(Caption& caption, const QFontMetrics& metrics, int width, Overflow overflow) {
    if (overflow != Overflow::EndEllipsis && overflow != Overflow::MiddleEllipsis) return;
    if (metrics.horizontalAdvance(caption.shown) <= width) return;

    const auto mode = overflow == Overflow::EndEllipsis ? Qt::ElideRight : Qt::ElideMiddle;
    const QString shortened = metrics.elidedText(caption.shown, mode, width);
    // The underline stays only if the text up to and including its letter survived. A letter
    // behind a middle ellipsis loses it, because its index no longer fits.
    if (!shortened.startsWith(caption.shown.left(caption.underlined + 1))) caption.underlined = -1;
    caption.shown = shortened;
}

Wide leftEdge(Rect box, int width, Align align) {
    const Wide spare = Wide{box.width} - width;
    // The spare room is negative when the text is wider than the box. In a box of no width,
    // 40-pixel text starts 20 pixels to the left if centred.
    return box.x + (align == Align::Left ? 0 : align == Align::Centre ? spare / 2 : spare);
}

}  // namespace

QFont toQt(Font font) {
    return faceOf(font).font;
}

int textWidth(std::u16string_view text, Font font, bool accessLetter) {
    return faceOf(font).metrics.horizontalAdvance(captionOf(text, accessLetter).shown);
}

int textHeight(Font font) {
    return faceOf(font).metrics.height();
}

void DeviceContext::text(Rect box, std::u16string_view text, const TextStyle& style) {
    const auto& [font, metrics] = faceOf(style.font);
    Caption caption = captionOf(text, style.accessLetter);
    shorten(caption, metrics, box.width, style.overflow);
    if (caption.shown.isEmpty()) return;

    const int width = metrics.horizontalAdvance(caption.shown);
    const Wide left = leftEdge(box, width, style.align);
    // Glyphs may reach a little beyond their cells.
    const Wide margin = metrics.height() / 2;
    const Rect area = clip(left - margin, box.y - margin, width + 2 * margin, metrics.height() + 2 * margin,
                           style.overflow == Overflow::Clip ? clip(box, bounds()) : bounds());
    if (area.empty()) return;

    // The view borrows the picture's own pixels, with the picture's full row length as its stride,
    // so the painter draws straight into them and cannot leave `area`.
    QImage view(reinterpret_cast<uchar*>(row(area.y) + area.x), area.width, area.height,
                width_ * qsizetype{sizeof(std::uint32_t)}, QImage::Format_RGB32);
    // Relative to the view, and negative where clipping cut off the start of the text.
    const QPoint baseline(static_cast<int>(left - area.x), box.y - area.y + metrics.ascent());
    QPainter painter(&view);
    painter.setFont(font);
    painter.setPen(toQt(style.colour));
    painter.drawText(baseline, caption.shown);
    if (caption.underlined >= 0) {
        painter.fillRect(baseline.x() + metrics.horizontalAdvance(caption.shown.left(caption.underlined)),
                         baseline.y() + 1, metrics.horizontalAdvance(caption.shown[caption.underlined]), 1,
                         toQt(style.colour));
    }
    markDirty(area);
}

void DeviceContext::text(Point at, std::u16string_view text, const TextStyle& style) {
    TextStyle unbounded = style;
    // The box made here is empty, so any other overflow could shorten or clip the text to nothing.
    unbounded.overflow = Overflow::Show;
    this->text(Rect{at.x, at.y, 0, 0}, text, unbounded);
}

}  // namespace platform
