// Lets objects see the messages of a window before the window does.
#pragma once

#include <cstdint>
#include <vector>

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace tessa {

class MessageListener {
public:
    virtual ~MessageListener() = default;

    // Setting `handled` keeps the message from the window. Later listeners see it all the same.
    virtual void CallBackWindow(QWidget& window, QEvent& message, bool& handled) = 0;
};

// What a child control tells its window: a command or a notification.
class ControlMessage : public QEvent {
public:
    static const Type kType;

    explicit ControlMessage(QWidget& sender) : QEvent(kType), control(sender) {}

    QWidget& control;
};

// The dispatcher of one window. It hooks the window with the first listener and unhooks it with the last.
// Messages that arrive while its listeners run go straight to the window.
class clsMessage : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~clsMessage() override;

    // The dispatcher that has hooked the window, or null.
    static clsMessage* MessageClass(const QWidget& window);

    // Refused when this dispatcher serves another window, or another dispatcher serves this one.
    bool AddMessage(MessageListener& listener, QWidget& window, bool active);
    bool DeleteMessage(const MessageListener& listener);
    int MessageCount() const { return static_cast<int>(windowListeners_.size()); }

    // For the ControlMessages of one control. Refused when the control has a listener already.
    bool AddChildMessage(MessageListener& listener, QWidget& control, bool active);
    bool DeleteChildMessage(const QWidget& control);
    int ChildMessageCount() const { return static_cast<int>(childListeners_.size()); }

    // True when a listener has handled the message.
    bool CallBackWindow(QWidget& window, QEvent& message);

protected:
    bool eventFilter(QObject* watched, QEvent* message) override;

private:
    struct WindowListener {
        MessageListener* listener;
        const QWidget* window;
        bool active;

        friend bool operator==(const WindowListener&, const WindowListener&) = default;
    };

    void hook(QWidget& window);
    void unhook();

    std::vector<WindowListener> windowListeners_;
    std::vector<WindowListener> childListeners_;
    QPointer<QWidget> hooked_;
    bool mblnDispatching = false;
};

// For listeners whose messages pack two numbers into one.
constexpr std::int16_t LOWORD(std::int32_t value) {
    return static_cast<std::int16_t>(value);
}
constexpr std::int16_t HIWORD(std::int32_t value) {
    return static_cast<std::int16_t>(value >> 16);
}
constexpr std::uint8_t LOBYTE(std::int16_t word) {
    return static_cast<std::uint8_t>(word);
}
constexpr std::uint8_t HIBYTE(std::int16_t word) {
    return static_cast<std::uint8_t>(word >> 8);
}
constexpr std::int16_t MAKEWORD(std::uint8_t low, std::uint8_t high) {
    return static_cast<std::int16_t>(high << 8 | low);
}
constexpr std::int32_t MAKELONG(std::int16_t low, std::int16_t high) {
    return high << 16 | static_cast<std::uint16_t>(low);
}

}  // namespace tessa
