#include "platform/canvas.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QThread>
#include <QWindow>

#include "platform/qt_bridge.h"

namespace platform {

namespace {

// Posted by the first drawing into a clean picture, so that all that follows is shown with it.
const auto kDrawn = static_cast<QEvent::Type>(QEvent::registerEventType());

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
        QRegion drawn;
        for (const Rect area : dc_.takeDirty()) drawn += toQt(area);
        update(drawn);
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
