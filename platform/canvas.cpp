#include "platform/canvas.h"

#include <cstring>

#include <QBackingStore>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QThread>
#include <QWindow>

#include "platform/qt_bridge.h"
#include "platform/raster.h"

namespace platform {

namespace {

// Posted by the first drawing into a clean picture, so that all that follows is shown with it.
const auto kDrawn = static_cast<QEvent::Type>(QEvent::registerEventType());

// What the window last painted, where it holds pixels of the form that a picture has. On X and off the screen
// a window paints into one picture that it keeps; elsewhere it may paint into one of several in turn, of
// which the next need not be what is shown.
const QImage* shownPicture(const QWidget& widget) {
    static const bool keepsOnePicture =
        QGuiApplication::platformName() == "xcb" || QGuiApplication::platformName() == "offscreen";
    if (!keepsOnePicture) return nullptr;
    QBackingStore* store = widget.backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return nullptr;
    const auto* shown = static_cast<const QImage*>(device);
    const bool likeAPicture =
        shown->depth() == 32 && shown->devicePixelRatio() == 1 &&
        (shown->format() == QImage::Format_RGB32 || shown->format() == QImage::Format_ARGB32 ||
         shown->format() == QImage::Format_ARGB32_Premultiplied);
    return likeAPicture ? shown : nullptr;
}

bool samePixels(const DeviceContext& picture, const QImage& shown, QPoint offset, Rect area) {
    const auto rowBytes = static_cast<std::size_t>(area.width) * sizeof(std::uint32_t);
    for (int y = area.y; y < area.bottom(); ++y) {
        const std::uint32_t* drawn =
            picture.pixels().data() + static_cast<std::ptrdiff_t>(y) * picture.width() + area.x;
        const uchar* onScreen =
            shown.constScanLine(y + offset.y()) + (area.x + offset.x()) * sizeof(std::uint32_t);
        if (std::memcmp(drawn, onScreen, rowBytes) != 0) return false;
    }
    return true;
}

// A long run draws and takes back thousands of small marks between two frames, and those that it took back
// look as they did. Leaving them out of the repaint spares copying them to the screen; a large area is
// looked at block by block.
std::vector<Rect> changedParts(const DeviceContext& picture, const std::vector<Rect>& drawn,
                               const QWidget& widget) {
    constexpr int kBlock = 32;
    const QImage* shown = shownPicture(widget);
    const QPoint offset = widget.mapTo(widget.window(), QPoint());
    if (!shown || !shown->rect().contains(QRect(offset, toQt(picture.bounds().size())))) return drawn;

    std::vector<Rect> changed;
    for (const Rect area : drawn) {
        // A picture that was replaced by a smaller one leaves areas beyond its edges.
        if (raster::clip(area, picture.bounds()) != area) {
            changed.push_back(area);
            continue;
        }
        for (int top = area.y; top < area.bottom(); top += kBlock) {
            const int height = std::min(kBlock, area.bottom() - top);
            for (int left = area.x; left < area.right(); left += kBlock) {
                const Rect block{left, top, std::min(kBlock, area.right() - left), height};
                if (samePixels(picture, *shown, offset, block)) continue;
                if (!changed.empty() && changed.back().y == top && changed.back().right() == left)
                    changed.back().width += block.width;
                else
                    changed.push_back(block);
            }
        }
    }
    return changed;
}

// Each addition to a region walks all of it, so many pieces are repainted as their bounds.
QRegion regionOf(const std::vector<Rect>& pieces) {
    constexpr std::size_t kMostPieces = 256;
    QRegion region;
    if (pieces.size() > kMostPieces) {
        QRect bounds;
        for (const Rect piece : pieces) bounds |= toQt(piece);
        return bounds;
    }
    for (const Rect piece : pieces) region += toQt(piece);
    return region;
}

}  // namespace

Canvas::Canvas(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    dc_.onDirty([this] { QCoreApplication::postEvent(this, new QEvent(kDrawn)); });
}

Canvas::~Canvas() = default;

DeviceContext& Canvas::dc() {
    hasPicture_ = true;
    dc_.resize(fromQt(size()), backColour_);
    return dc_;
}

void Canvas::Cls() {
    dc().clear(backColour_);
}

void Canvas::showNow() {
    // A window manager may keep a window off the screen for good.
    const QDeadlineTimer patience(1000);
    show();
    while (!windowHandle()->isExposed() && !patience.hasExpired()) {
        QThread::msleep(1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    presentAll();
}

void Canvas::presentAll() {
    QCoreApplication::sendPostedEvents(nullptr, kDrawn);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

bool Canvas::event(QEvent* event) {
    if (event->type() == kDrawn) {
        update(regionOf(changedParts(dc_, dc_.takeDirty(), *this)));
        return true;
    }
    if (event->type() == QEvent::Resize && hasPicture_) dc();
    return QWidget::event(event);
}

// Piece by piece: under a clip of many pieces, one copy of the whole picture costs as much as all of it.
void Canvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!hasPicture_) return painter.fillRect(rect(), toQt(backColour_));
    const QImage picture = viewOf(dc());
    for (const QRect& part : event->region()) painter.drawImage(part.topLeft(), picture, part);
}

}  // namespace platform
