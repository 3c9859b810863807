// Qt's own controls, as the dialogs make them.

#include <QPainter>

#include "kit/windows/dialog.h"
#include "platform/qt_bridge.h"

namespace tessa {

using platform::Rect;
using platform::toQt;

namespace {

// A label shows its "&" unless it has a buddy, so this one always has.
class Caption : public QLabel {
public:
    explicit Caption(QWidget* parent) : QLabel(parent), standIn_(new QWidget(this)) {
        standIn_->hide();
        setBuddy(standIn_);
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::Shortcut || buddy() != standIn_) return QLabel::event(event);

        // The focus chain is a ring, so the walk ends at the label itself if no control takes Tab.
        QWidget* next = nextInFocusChain();
        while (next != this && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
        // The walk stops at the first control that takes Tab, even a disabled one, and then the
        // focus stays where it was.
        if (next->isEnabled()) next->setFocus(Qt::ShortcutFocusReason);
        return true;
    }

private:
    QWidget* standIn_;
};

// Its caption interrupts the line, which leaves the controls the room that they are laid out for.
class Frame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    // Draws the caption and the box without calling QGroupBox, so nothing of the style's own frame
    // appears.
    void paintEvent(QPaintEvent*) override {
        constexpr int kIndent = 8;
        constexpr int kGap = 2;
        const QRect caption(QPoint(kIndent, 0), fontMetrics().size(Qt::TextShowMnemonic, title()));
        // The top line runs at half the text height, level with the middle of the caption. An
        // outline reaches one pixel beyond its rectangle, so in a frame 100 wide this one ends at
        // column 98 and its white copy at column 99, the last.
        const QRect line = rect().adjusted(0, fontMetrics().height() / 2, -2, -2);

        QPainter painter(this);
        painter.drawText(caption, Qt::TextShowMnemonic | Qt::TextDontClip, title());
        // The clip cuts the caption and two pixels on either side out of the lines. It is set
        // after the text is drawn, which it would otherwise hide.
        if (!title().isEmpty()) painter.setClipRegion(QRegion(rect()) - caption.adjusted(-kGap, 0, kGap, 0));
        painter.setPen(Qt::white);
        // The white copy goes first, so that the darker line lies on top where the two cross.
        painter.drawRect(line.translated(1, 1));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(line);
    }
};

// Qt's is drawn to sit against the edge of a list, and has no outline of its own.
class ScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent* event) override {
        QScrollBar::paintEvent(event);
        QPainter painter(this);
        painter.setPen(hasFocus() ? palette().highlight().color() : palette().window().color().darker(140));
        // Less one pixel each way, because drawRect() paints its right and bottom edges just
        // outside the rectangle.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

QLabel* withText(QLabel* label, std::u16string_view text) {
    // As plain text, a "<" in a caption is shown and not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(toQt(text));
    return label;
}

}  // namespace

// numbered("Box", 3) gives "Box3".
std::string numbered(std::string_view array, int index) {
    return std::string(array) + std::to_string(index);
}

vorButton* addButton(QWidget* parent, std::string_view name, Rect place, std::u16string_view caption,
                     std::function<void()> click) {
    auto* button = addControl<vorButton>(parent, name, place);
    button->setCaption(std::u16string(caption));
    // An empty function is not connected, since calling it on a click would throw. With the button
    // as context, the connection ends with the button.
    if (click) QObject::connect(button, &vorButton::Click, button, std::move(click));
    return button;
}

QLabel* addCaption(QWidget* parent, std::string_view name, Rect place, std::u16string_view caption,
                   QWidget* buddy) {
    QLabel* label = withText(addControl<Caption>(parent, name, place), caption);
    if (buddy) label->setBuddy(buddy);
    return label;
}

QLabel* addLabel(QWidget* parent, std::string_view name, Rect place, std::u16string_view text) {
    return withText(addControl<QLabel>(parent, name, place), text);
}

QLineEdit* addTextBox(QWidget* parent, std::string_view name, Rect place, int maxLength) {
    auto* box = addControl<QLineEdit>(parent, name, place);
    // Zero or less leaves Qt's own limit in place.
    if (maxLength > 0) box->setMaxLength(maxLength);
    return box;
}

QCheckBox* addCheckBox(QWidget* parent, std::string_view name, Rect place, std::u16string_view caption) {
    auto* box = addControl<QCheckBox>(parent, name, place);
    box->setText(toQt(caption));
    return box;
}

QRadioButton* addOption(QWidget* parent, std::string_view name, Rect place, std::u16string_view caption) {
    auto* option = addControl<QRadioButton>(parent, name, place);
    option->setText(toQt(caption));
    return option;
}

QGroupBox* addFrame(QWidget* parent, std::string_view name, Rect place, std::u16string_view caption) {
    auto* frame = addControl<Frame>(parent, name, place);
    frame->setTitle(toQt(caption));
    return frame;
}

QComboBox* addComboBox(QWidget* parent, std::string_view name, Rect place) {
    return addControl<QComboBox>(parent, name, place);
}

QScrollBar* addScrollBar(QWidget* parent, std::string_view name, Rect place, int minimum, int maximum) {
    auto* bar = addControl<ScrollBar>(parent, name, place);
    // The shape decides the direction, and a square place gives a horizontal bar.
    bar->setOrientation(place.height > place.width ? Qt::Vertical : Qt::Horizontal);
    bar->setRange(minimum, maximum);
    bar->setPageStep(1);
    // Lets the bar take the focus by Tab and by click, which the keys and the focus colour of the
    // outline depend on.
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

}  // namespace tessa
