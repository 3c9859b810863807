#include "platform/stale_input.h"

#include <QBasicTimer>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace platform {

namespace {

// Input cannot be taken out of Qt's queue without running timers too, so it is refused as it is delivered.
class PressFilter : public QObject {
public:
    using QObject::QObject;

    void engage() {
        // Within one turn of the event loop a timer may come before the input; by the second, all was read.
        turnsLeft_ = 2;
        eachTurn_.start(0, this);
        parent()->installEventFilter(this);
    }

    void release() {
        eachTurn_.stop();
        parent()->removeEventFilter(this);
    }

protected:
    void timerEvent(QTimerEvent*) override {
        if (--turnsLeft_ == 0) release();
    }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        // The user's input reaches a window before any widget.
        if (!receiver->isWindowType()) return false;
        switch (event->type()) {
            case QEvent::ShortcutOverride:
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel: event->accept(); return true;
            default: return false;
        }
    }

private:
    QBasicTimer eachTurn_;
    int turnsLeft_ = 0;
};

QPointer<PressFilter> filter;

}  // namespace

void dropWaitingPresses() {
    if (!QCoreApplication::instance()) return;
    if (!filter) filter = new PressFilter(QCoreApplication::instance());
    filter->engage();
}

void acceptPressesAgain() {
    if (filter) filter->release();
}

}  // namespace platform
