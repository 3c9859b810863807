#include "kit/windows/key_preview.h"

#include <utility>

#include <QApplication>
#include <QPointer>

namespace tessa {

namespace {

class KeyPreview : public QObject {
public:
    KeyPreview(QWidget& window, std::function<bool(const QKeyEvent&)> preview)
        : QObject(&window), preview_(std::move(preview)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (!isKey || event == delivering_ || !receiver->isWidgetType()) return false;
        if (static_cast<QWidget*>(receiver)->window() != parent()) return false;

        const QPointer<QObject> target = receiver;
        if (!preview_(static_cast<QKeyEvent&>(*event)) && target) deliver(*receiver, *event);
        event->accept();
        return true;
    }

private:
    // A key that a control ignores comes past the filter again for each of its parents. Delivering it from
    // here is the only way to tell those visits from the next key.
    static void deliver(QObject& receiver, QEvent& key) {
        const QEvent* outer = std::exchange(delivering_, &key);
        QApplication::sendEvent(&receiver, &key);
        delivering_ = outer;
    }

    static inline const QEvent* delivering_ = nullptr;
    std::function<bool(const QKeyEvent&)> preview_;
};

}  // namespace

void previewKeysOf(QWidget& window, std::function<bool(const QKeyEvent&)> preview) {
    new KeyPreview(window, std::move(preview));
}

}  // namespace tessa
