/*
 * Reports the state of the screen, pointer, buttons and keyboard, moves the pointer, and opens
 * links. Values set in steered() take precedence over what Qt or the X server says, so a test can
 * decide them. A link is either recorded there or, if its scheme is allowed, passed to the
 * desktop's opener in a separate process. Failure is reported through later(), never from inside
 * the call itself.
 */
#include "platform/desktop.h"

#include <xcb/xcb.h>

#include <cstdlib>

#include <QApplication>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

#include "platform/qt_bridge.h"
#include "platform/steered.h"

namespace platform {

namespace {

Qt::MouseButton qtButton(Button button) {
    return button == Button::Left    ? Qt::LeftButton
           : button == Button::Right ? Qt::RightButton
                                     : Qt::MiddleButton;
}

// Setting a steered pointer moves nothing on the screen, so the event is made here. A widget that
// has grabbed the mouse gets it even when the pointer is elsewhere.
void postMoveEvent(QPoint at) {
    QWidget* widget = QWidget::mouseGrabber() ? QWidget::mouseGrabber() : QApplication::widgetAt(at);
    if (!widget) return;
    Qt::MouseButtons held;
    for (const Button button : {Button::Left, Button::Right, Button::Middle})
        held.setFlag(qtButton(button), buttonDown(button));
    // The event queue takes ownership of the event and delivers it when events next run.
    QApplication::postEvent(
        widget, new QMouseEvent(QEvent::MouseMove, widget->mapFromGlobal(at), at, Qt::NoButton, held,
                                shiftDown() ? Qt::ShiftModifier : Qt::NoModifier));
}

void later(std::function<void()> call) {
    // An empty function is dropped, since calling it would throw.
    if (call) QMetaObject::invokeMethod(qApp, std::move(call), Qt::QueuedConnection);
}

// The desktop's opener finds the program for an address, and ends at once when there is none. Without a
// desktop of its own it runs a browser until that is closed, so nothing may wait for it.
void openWithDesktop(const QUrl& url, std::function<void()> notOpened) {
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(url)) later(std::move(notOpened));
        return;
    }

    // Belongs to the application because it outlives this call; either handler below disposes of
    // it.
    auto* process = new QProcess(qApp);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // Every other error is followed by the end of the process.
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, notOpened](QProcess::ProcessError error) {
                         // A process that fails to start never emits finished(), and other errors
                         // are left to that signal, so `notOpened` is called at most once.
                         if (error != QProcess::FailedToStart) return;
                         process->deleteLater();
                         later(notOpened);
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, notOpened](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status != QProcess::NormalExit || exitCode != 0) later(notOpened);
                     });
    // The address is a single argument and no shell reads it. Its encoded form is plain ASCII, so
    // Latin-1 loses nothing.
    process->start(opener, {QString::fromLatin1(url.toEncoded())});
}

}  // namespace

Rect workArea() {
    if (steered().workArea) return *steered().workArea;
    const QScreen* screen = QApplication::primaryScreen();
    // An empty available area means that it is not known.
    return fromQt(screen->availableGeometry().isEmpty() ? screen->geometry() : screen->availableGeometry());
}

int colourDepth() {
    return steered().colourDepth.value_or(QApplication::primaryScreen()->depth());
}

Point pointerPosition() {
    return steered().pointer ? *steered().pointer : fromQt(QCursor::pos());
}

void movePointer(Point to) {
    if (!steered().pointer) return QCursor::setPos(toQt(to));
    // Stores the new position and compares the old one, so a move to the same place sends no
    // event.
    if (std::exchange(steered().pointer, to) != to) postMoveEvent(toQt(to));
}

bool buttonDown(Button button) {
    const auto& held = steered().buttonsDown;
    // Buttons are steered one by one; those without an entry are read from Qt.
    return held.contains(button) ? held.at(button) : QApplication::mouseButtons().testFlag(qtButton(button));
}

bool buttonsSwapped() {
    if (steered().buttonsSwapped) return *steered().buttonsSwapped;
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // Without an X11 connection the mapping cannot be read, and the answer is no.
    if (!x11 || !x11->connection()) return false;

    const std::unique_ptr<xcb_get_pointer_mapping_reply_t, decltype(&std::free)> mapping(
        xcb_get_pointer_mapping_reply(x11->connection(), xcb_get_pointer_mapping(x11->connection()), nullptr),
        std::free);
    // The first entry is what the first physical button sends: 1 in the usual mapping 1 2 3, but 3
    // in the swapped mapping 3 2 1. A failed request gives no reply and counts as not swapped.
    return mapping && mapping->map_len > 0 &&
           xcb_get_pointer_mapping_map(mapping.get())[0] != XCB_BUTTON_INDEX_1;
}

bool shiftDown() {
    if (steered().shiftDown) return *steered().shiftDown;
    // Asks for the keys as they are now, not as they were at the last event.
    return QApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

void openLink(std::u16string_view address, std::function<void()> notOpened) {
    if (steered().recording) {
        steered().links.emplace_back(address);
        if (steered().linksRefused) later(std::move(notOpened));
        return;
    }
    const QUrl url = address.starts_with(u'/') ? urlOfFile(address) : QUrl(toQt(address));
    // QUrl puts the scheme in lower case, so "HTTP:" passes too. An address without a scheme is
    // refused.
    if (!QStringList{"http", "https", "mailto", "file"}.contains(url.scheme()))
        return later(std::move(notOpened));
    openWithDesktop(url, std::move(notOpened));
}

Hourglass::Hourglass() {
    // Qt stacks these cursors, so hourglasses may nest; each must be matched by one restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

Hourglass::~Hourglass() {
    QApplication::restoreOverrideCursor();
}

}  // namespace platform
