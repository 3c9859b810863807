#include "platform/key_repeat.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <utility>

#include <QGuiApplication>
#include <QKeyEvent>

namespace platform {

namespace {

// X repeats a key as a release and a press of the same moment. Qt sees that only when the press has already
// arrived as it handles the release, which on a busy machine it mostly has not.
class RepeatMarker : public QObject {
public:
    explicit RepeatMarker(xcb_connection_t* connection) : QObject(qApp), connection_(connection) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        // The user's input reaches a window before any widget.
        const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (!isKey || !event->spontaneous() || !receiver->isWindowType()) return false;

        const auto& key = static_cast<QKeyEvent&>(*event);
        if (key.isAutoRepeat() || key.nativeScanCode() == 0 || !repeats(key)) return false;

        QKeyEvent marked(key.type(), key.key(), key.QInputEvent::modifiers(), key.nativeScanCode(),
                         key.nativeVirtualKey(), key.nativeModifiers(), key.text(), true);
        QCoreApplication::sendEvent(receiver, &marked);
        return true;
    }

private:
    bool repeats(const QKeyEvent& key) {
        const std::pair stroke(key.nativeScanCode(), key.timestamp());
        if (key.type() == QEvent::KeyPress) return stroke == lastRelease_;
        lastRelease_ = stroke;
        // The shift keys do not repeat.
        return (key.key() < Qt::Key_Shift || key.key() > Qt::Key_Alt) && isDown(key.nativeScanCode());
    }

    bool isDown(quint32 code) const {
        const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> state(
            xcb_query_keymap_reply(connection_, xcb_query_keymap(connection_), nullptr), std::free);
        return state && code / 8 < std::size(state->keys) && (state->keys[code / 8] >> code % 8 & 1) != 0;
    }

    xcb_connection_t* connection_;
    std::pair<quint32, quint64> lastRelease_;
};

}  // namespace

void markKeyRepeats() {
    if (const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
        qApp->installEventFilter(new RepeatMarker(x11->connection()));
}

}  // namespace platform
