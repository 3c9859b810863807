#include "kit/windows/window_helpers.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QWindow>

#include "core/app_state.h"
#include "kit/menus/popup_menu.h"
#include "kit/windows/main_window.h"
#include "platform/desktop.h"
#include "platform/qt_bridge.h"

namespace tessa {

using platform::fromQt;
using platform::Point;
using platform::Rect;
using platform::Size;
using platform::toQt;

namespace {

Point centreOf(Rect area, Size size) {
    return {area.x + (area.width - size.width) / 2, area.y + (area.height - size.height) / 2};
}

// The window that a new dialog has to stay above.
QWidget* frontWindow() {
    if (QWidget* dialog = QApplication::activeModalWidget()) return dialog;
    MainWindow* main = MainWindow::current();
    return main && main->isVisible() ? main : nullptr;
}

// Waits for the change to be over, such as one main window giving way to the next, before it looks.
class KeysToTheWindowThatIsUp : public QObject {
public:
    KeysToTheWindowThatIsUp() : QObject(qApp) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // What the desktop does of its own, such as minimising, it also gives the focus for.
        const bool shownOrHidden = event->type() == QEvent::Show || event->type() == QEvent::Hide;
        if (shownOrHidden && !event->spontaneous() && isOwnWindow(*watched)) lookSoon();
        return false;
    }

private:
    // Menus and tooltips take no keys from the window below them.
    static bool isOwnWindow(const QObject& object) {
        if (!object.isWidgetType()) return false;
        const auto& widget = static_cast<const QWidget&>(object);
        return widget.isWindow() && widget.windowType() != Qt::Popup && widget.windowType() != Qt::ToolTip;
    }

    void lookSoon() {
        if (std::exchange(looking_, true)) return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                looking_ = false;
                QWidget* front = frontWindow();
                if (front && !front->isActiveWindow()) FocusFormIfReady(*front);
            },
            Qt::QueuedConnection);
    }

    bool looking_ = false;
};

class LoopUntilHidden : public QEventLoop {
public:
    explicit LoopUntilHidden(QWidget& window) {
        window.installEventFilter(this);
        connect(&window, &QObject::destroyed, this, &QEventLoop::quit);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // A spontaneous one only means that the window was minimised with its owner.
        if (event->type() == QEvent::Hide && !event->spontaneous()) quit();
        return false;
    }
};

}  // namespace

void CenterOverMainWindow(QWidget& window) {
    ReadWorkArea();
    const MainWindow* main = MainWindow::current();
    const Size size = fromQt(window.size());
    const Point centred = centreOf(main ? fromQt(main->geometry()) : gudtWorkArea, size);

    // The title bar of a window that does not fit has to stay within reach.
    window.move(std::max(std::min(centred.x, gudtWorkArea.right() - size.width), gudtWorkArea.x),
                std::max(std::min(centred.y, gudtWorkArea.bottom() - size.height), gudtWorkArea.y));
}

Point centreOfWorkArea(Size size) {
    ReadWorkArea();
    return centreOf(gudtWorkArea, size);
}

void PlaceInWorkArea(QWidget& window, Point place, Size size) {
    ReadWorkArea();
    window.move(std::min(std::max(place.x, gudtWorkArea.x), gudtWorkArea.right() - size.width),
                std::min(std::max(place.y, gudtWorkArea.y), gudtWorkArea.bottom() - size.height));
    if (auto* skinned = qobject_cast<SkinnedWindow*>(&window))
        skinned->setWindowSize(size);
    else
        window.setFixedSize(toQt(size));
}

void FocusFormIfReady(QWidget& window) {
    if (!window.isVisible() || !window.isEnabled() || window.isMinimized()) return;
    if (window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus)) return;
    const QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || dialog == &window) window.activateWindow();
}

void giveKeysToTheWindowThatIsUp() {
    static bool given = false;
    if (!std::exchange(given, true)) new KeysToTheWindowThatIsUp;
}

void FocusTextIfReady(QWidget& textBox) {
    if (textBox.isVisible() && textBox.isEnabled()) textBox.setFocus();
}

void SelectAllText(QLineEdit& textBox) {
    textBox.selectAll();
}

void selectAllOnFocus(QLineEdit& textBox) {
    QObject::connect(qApp, &QApplication::focusChanged, &textBox,
                     [&textBox](QWidget*, const QWidget* focused) {
                         // The box of a combo box has the focus by proxy.
                         const QWidget* holder = textBox.focusProxy() ? textBox.focusProxy() : &textBox;
                         if (focused == holder) SelectAllText(textBox);
                     });
}

bool MouseButtonDown(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return platform::buttonDown(platform::Button::Left);
        case Qt::RightButton: return platform::buttonDown(platform::Button::Right);
        case Qt::MiddleButton: return platform::buttonDown(platform::Button::Middle);
        default: return false;
    }
}

void runModal(QWidget& window) {
    closeOpenMenu();

    const QPointer<QWidget> owner = frontWindow();
    window.setWindowModality(Qt::ApplicationModal);
    if (owner) {
        if (owner->isMinimized()) owner->showNormal();
        // The owner is no Qt parent, which would delete a window that lives on the stack.
        window.createWinId();
        window.windowHandle()->setTransientParent(owner->windowHandle());
    }

    LoopUntilHidden loop(window);
    window.show();
    FocusFormIfReady(window);

    const QPointer<QWidget> shown = &window;
    if (shown->isVisible()) loop.exec(QEventLoop::DialogExec);
    // The loop also ends when the program does.
    if (shown) shown->hide();
    if (owner) FocusFormIfReady(*owner);
}

}  // namespace tessa
