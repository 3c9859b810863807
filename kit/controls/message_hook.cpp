/*
 * Shows the events of one window to a list of listeners first, by means of a Qt event filter. The
 * dispatcher leaves a pointer to itself in a property of the window, where MessageClass() finds
 * it, so that a window is not hooked twice. Window listeners decide when the hook is set and
 * removed; child listeners have no part in that. A ControlMessage goes to the listener of its
 * control and then on to the window listeners.
 */
#include "kit/controls/message_hook.h"

#include <algorithm>

#include <QVariant>

namespace tessa {
namespace {

// The property through which a hooked window knows its dispatcher. It does not own it.
constexpr const char* kDispatcherProperty = "tessa.dispatcher";

}  // namespace

const QEvent::Type ControlMessage::kType = static_cast<QEvent::Type>(QEvent::registerEventType());

clsMessage::~clsMessage() {
    unhook();
}

clsMessage* clsMessage::MessageClass(const QWidget& window) {
    return window.property(kDispatcherProperty).value<clsMessage*>();
}

bool clsMessage::AddMessage(MessageListener& listener, QWidget& window, bool active) {
    if (windowListeners_.empty() && MessageClass(window) == nullptr) hook(window);
    // Covers both refusals: hooked_ is another window, or it is null because the window already
    // has a dispatcher and hook() was not called.
    if (hooked_ != &window) return false;
    windowListeners_.push_back({&listener, &window, active});
    return true;
}

bool clsMessage::DeleteMessage(const MessageListener& listener) {
    // A listener that was added more than once loses all its entries here.
    const auto removed =
        std::erase_if(windowListeners_, [&](const auto& entry) { return entry.listener == &listener; });
    if (windowListeners_.empty()) unhook();
    return removed > 0;
}

bool clsMessage::AddChildMessage(MessageListener& listener, QWidget& control, bool active) {
    if (std::ranges::count(childListeners_, &control, &WindowListener::window) > 0) return false;
    childListeners_.push_back({&listener, &control, active});
    return true;
}

bool clsMessage::DeleteChildMessage(const QWidget& control) {
    return std::erase_if(childListeners_, [&](const auto& entry) { return entry.window == &control; }) > 0;
}

bool clsMessage::CallBackWindow(QWidget& window, QEvent& message) {
    // An event sent from inside a listener comes back here. Returning false lets it pass to the
    // window and keeps the listeners from being entered again.
    if (mblnDispatching) return false;
    mblnDispatching = true;
    bool handled = false;

    if (message.type() == ControlMessage::kType) {
        const QWidget* control = &static_cast<ControlMessage&>(message).control;
        const auto entry = std::ranges::find(childListeners_, control, &WindowListener::window);
        if (entry != childListeners_.end() && entry->active) {
            entry->listener->CallBackWindow(window, message, handled);
        }
    }

    // A listener may remove itself or another while it runs.
    for (const WindowListener& entry : std::vector(windowListeners_)) {
        // The loop runs over a copy, so each entry is looked up in the live list. One that is gone
        // is skipped, and one added meanwhile waits for the next message.
        const bool stillThere = std::ranges::count(windowListeners_, entry) > 0;
        if (entry.active && stillThere) entry.listener->CallBackWindow(window, message, handled);
    }

    mblnDispatching = false;
    return handled;
}

bool clsMessage::eventFilter(QObject* watched, QEvent* message) {
    return watched == hooked_ && CallBackWindow(*hooked_, *message);
}

void clsMessage::hook(QWidget& window) {
    hooked_ = &window;
    window.setProperty(kDispatcherProperty, QVariant::fromValue(this));
    window.installEventFilter(this);
}

void clsMessage::unhook() {
    if (!hooked_) return;
    hooked_->removeEventFilter(this);
    // An invalid QVariant removes the property, so MessageClass() gives null again.
    hooked_->setProperty(kDispatcherProperty, {});
    hooked_ = nullptr;
}

}  // namespace tessa
