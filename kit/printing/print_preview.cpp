#include "kit/printing/print_preview.h"

#include <utility>

#include <QMouseEvent>

#include "platform/qt_bridge.h"

namespace tessa {

using platform::fromQt;
using platform::Point;

void PrintPreview::setPage(PageLayout page) {
    page_ = std::move(page);
    draw();
}

void PrintPreview::setOffset(Point offset) {
    if (std::exchange(offset_, offset) != offset) draw();
}

void PrintPreview::mousePressEvent(QMouseEvent* event) {
    setCursor(Qt::SizeAllCursor);
    draggedAt_ = fromQt(event->pos());
}

void PrintPreview::mouseMoveEvent(QMouseEvent* event) {
    if (!draggedAt_ || !page_) return;
    const Point to = fromQt(event->pos());
    const Point from = std::exchange(*draggedAt_, to);
    setOffset(offset_ + page_->sheetPointAt(to, fromQt(size())) - page_->sheetPointAt(from, fromQt(size())));
}

void PrintPreview::mouseReleaseEvent(QMouseEvent*) {
    draggedAt_.reset();
    unsetCursor();
}

void PrintPreview::mouseDoubleClickEvent(QMouseEvent*) {
    setOffset({});
}

void PrintPreview::draw() {
    if (page_) page_->drawPreview(dc(), offset_);
}

}  // namespace tessa
