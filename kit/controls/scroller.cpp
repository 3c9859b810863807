/*
 * Gives a window two scroll bars and keeps their ranges, steps and values in BarState, from which
 * updateControls() sets the widgets. What the user does to a bar is sent to the window as a
 * ControlMessage, and the message hook brings it back to CallBackWindow(), where the wheel arrives
 * too. Scrolling by the user goes through scrollTo(), while callers use setValue() and the range
 * setters. The setters also work before Create(), which then shows what they have stored.
 */
#include "kit/controls/scroller.h"

#include <algorithm>

#include <QCoreApplication>
#include <QGridLayout>
#include <QPainter>
#include <QStyleOptionSlider>

namespace tessa {
namespace {

constexpr std::array kBars{Bar::Horizontal, Bar::Vertical};
// Qt measures the wheel in eighths of a degree, so a usual notch of 15 degrees is 120.
constexpr int kWheelNotch = 120;

// A bar whose trough and thumb are drawn flat, unless its style is the regular one.
class FlatScrollBar : public QScrollBar {
public:
    FlatScrollBar(Qt::Orientation orientation, const clsScroller& scroller)
        : QScrollBar(orientation), scroller_(&scroller) {
        if (orientation == Qt::Horizontal) {
            setFixedHeight(kScrollBarThickness);
        } else {
            setFixedWidth(kScrollBarThickness);
        }
    }

protected:
    // The style paints every pixel of a bar that does not fade, so the window need not paint what lies
    // beneath it first, nor paint the bar again whenever it draws there, as a long run of the solver does in
    // every frame. Fusion's polish takes that back from every widget.
    bool event(QEvent* event) override {
        // The base class goes first, so that the attribute set below is the one that stands.
        const bool handled = QScrollBar::event(event);
        if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) {
            setAttribute(Qt::WA_OpaquePaintEvent,
                         !style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this));
        }
        return handled;
    }

    // The bar is part of the window, so the wheel does here what it does there.
    void wheelEvent(QWheelEvent* event) override {
        // Sent straight to the window, the event passes the message hook and reaches turnWheel()
        // like any other turn of the wheel.
        QCoreApplication::sendEvent(parentWidget(), event);
        event->accept();
    }

    void paintEvent(QPaintEvent* event) override {
        QScrollBar::paintEvent(event);
        // The window owns the bars, so they can outlive the scroller. The pointer is null then,
        // and the bar keeps the look of the style.
        if (!scroller_ || scroller_->Style() == BarStyle::Regular) return;

        QStyleOptionSlider option;
        initStyleOption(&option);
        const auto placeOf = [&](QStyle::SubControl part) {
            return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
        };
        // The outline adds a pixel at the right and bottom, so these offsets leave an even margin
        // of two: of a thumb's columns 0 to 15, it fills 2 to 13.
        const QRect thumb = placeOf(QStyle::SC_ScrollBarSlider).adjusted(2, 2, -3, -3);

        QPainter painter(this);
        // Covers the trough and thumb that the style has just painted, so it has to come before
        // the flat thumb.
        painter.fillRect(placeOf(QStyle::SC_ScrollBarGroove), palette().window());
        painter.setBrush(palette().mid());
        painter.setPen(
            palette().color(scroller_->Style() == BarStyle::Encarta ? QPalette::Dark : QPalette::Mid));
        painter.drawRect(thumb);
    }

private:
    QPointer<const clsScroller> scroller_;
};

}  // namespace

clsScroller::~clsScroller() {
    // The dispatcher keeps a bare pointer to this listener, which must go before the object does.
    // If the window is gone already, there is nothing to remove.
    if (clsMessage* dispatcher = target_ ? clsMessage::MessageClass(*target_) : nullptr) {
        dispatcher->DeleteMessage(*this);
    }
}

void clsScroller::Create(QWidget& target) {
    if (target_) return;
    target_ = &target;
    // The bars must exist before updateControls(), which uses them without a check.
    makeControls();
    updateControls();

    clsMessage* dispatcher = clsMessage::MessageClass(target);
    // A window has one dispatcher, shared by its listeners. A new one becomes a child of the
    // window and is deleted with it.
    if (dispatcher == nullptr) dispatcher = new clsMessage(&target);
    dispatcher->AddMessage(*this, target, true);
}

void clsScroller::setMin(Bar bar, int minimum) {
    setRange(bar, minimum, Max(bar));
}

void clsScroller::setMax(Bar bar, int maximum) {
    setRange(bar, Min(bar), maximum);
}

void clsScroller::setValue(Bar bar, int value) {
    value = std::clamp(value, Min(bar), Max(bar));
    // A value that stays the same after clamping raises no events here.
    if (value == Value(bar)) return;
    stateOf(bar).value = value;
    updateControls();
    RaiseScrollEvents(bar);
}

void clsScroller::setSmallChange(Bar bar, int step) {
    // A bar starts with steps of 1, but that value cannot be set again later.
    if (step < 2) return;
    stateOf(bar).smallChange = step;
    updateControls();
}

void clsScroller::setLargeChange(Bar bar, int step) {
    if (step < 2) return;
    stateOf(bar).largeChange = step;
    updateControls();
}

void clsScroller::setStyle(BarStyle style) {
    style_ = style;
    updateControls();
}

void clsScroller::setOrientation(BarsShown shown) {
    shown_ = shown;
    updateControls();
}

// Leaves the handled flag alone, so the window still gets the message.
void clsScroller::CallBackWindow(QWidget& /*window*/, QEvent& message, bool& /*handled*/) {
    if (message.type() == QEvent::Wheel) turnWheel(static_cast<QWheelEvent&>(message));
    if (message.type() != ControlMessage::kType) return;

    for (const Bar bar : kBars) {
        const QScrollBar* control = stateOf(bar).control;
        // While actionTriggered is being emitted, Qt has moved the slider position but not yet the
        // value, so the position is what must be read.
        if (control == &static_cast<ControlMessage&>(message).control)
            scrollTo(bar, control->sliderPosition());
    }
}

// A layout keeps the bars at the edges. A listener could not: a zoom resizes the window from inside the hook.
void clsScroller::makeControls() {
    auto* layout = new QGridLayout(target_);
    // Keeps the layout from forcing a minimum size on the window.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    // The stretch gives all spare room to the empty cell at the top left, which pushes the bars to
    // the bottom and right edges.
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(0, 1);

    for (const Bar bar : kBars) {
        const bool horizontal = bar == Bar::Horizontal;
        auto* control = new FlatScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical, *this);
        control->setObjectName(horizontal ? "horizontalBar" : "verticalBar");
        control->setContextMenuPolicy(Qt::PreventContextMenu);
        // Clicks on a bar would otherwise travel on to the window beneath it.
        control->setAttribute(Qt::WA_NoMousePropagation);
        layout->addWidget(control, horizontal ? 1 : 0, horizontal ? 0 : 1);

        const auto tellWindow = [this, control] {
            ControlMessage message(*control);
            QCoreApplication::sendEvent(target_, &message);
        };
        // This signal comes from the user's actions and not from setValue(), so updateControls()
        // does not set off a message of its own.
        connect(control, &QScrollBar::actionTriggered, this, tellWindow);
        connect(control, &QScrollBar::sliderReleased, this, tellWindow);
        stateOf(bar).control = control;
    }

    // Fills the square where the two bars meet. It has no parent yet; the layout hands it to the
    // window.
    corner_ = new QWidget;
    corner_->setAutoFillBackground(true);
    corner_->setAttribute(Qt::WA_NoMousePropagation);
    layout->addWidget(corner_, 1, 1);
}

void clsScroller::updateControls() {
    if (!target_) return;
    bool bothVisible = true;
    for (const Bar bar : kBars) {
        const BarState& state = stateOf(bar);
        // The range goes before the value, which the control would otherwise clamp to its old
        // range.
        state.control->setRange(state.minimum, state.maximum);
        state.control->setSingleStep(state.smallChange);
        state.control->setPageStep(state.largeChange);
        state.control->setValue(state.value);
        // Qt knows nothing of style_, so a change of style alone would not repaint the bar.
        state.control->update();

        const BarsShown alone = bar == Bar::Horizontal ? BarsShown::HorizontalOnly : BarsShown::VerticalOnly;
        const bool visible = state.maximum > state.minimum && (shown_ == BarsShown::Both || shown_ == alone);
        state.control->setVisible(visible);
        bothVisible = bothVisible && visible;
    }
    corner_->setVisible(bothVisible);
}

void clsScroller::setRange(Bar bar, int minimum, int maximum) {
    BarState& state = stateOf(bar);
    state.minimum = minimum;
    // std::clamp needs a minimum that is not above the maximum. With a maximum of 5, a new minimum
    // of 10 gives the range 10 to 10, moves a value of 3 to 10 and hides the bar.
    state.maximum = std::max(minimum, maximum);
    state.value = std::clamp(state.value, state.minimum, state.maximum);
    updateControls();
    RaiseScrollEvents(bar);
}

// What the user does raises the events even when it moves nothing.
void clsScroller::scrollTo(Bar bar, int value) {
    setValue(bar, value);
    RaiseScrollEvents(bar);
}

void clsScroller::turnWheel(const QWheelEvent& wheel) {
    const int delta = wheel.angleDelta().y();
    // Only one full notch at a time counts; smaller or larger turns and sideways ones are dropped.
    if (std::abs(delta) != kWheelNotch) return;
    const bool towardsUser = delta < 0;

    if (wheel.modifiers().testFlag(Qt::ControlModifier)) {
        if (towardsUser) {
            emit zoomIn();
        } else {
            emit zoomOut();
        }
        return;
    }
    const Bar bar = wheel.modifiers().testFlag(Qt::ShiftModifier) ? Bar::Horizontal : Bar::Vertical;
    // With a value of 10 and a step of 3, a notch towards the user gives 13. setValue() keeps the
    // result in range.
    scrollTo(bar, Value(bar) + (towardsUser ? SmallChange(bar) : -SmallChange(bar)));
}

void clsScroller::RaiseScrollEvents(Bar bar) {
    emit Scroll(bar);
    BarState& state = stateOf(bar);
    if (state.value == state.mlngLastValue) return;
    // Stored before Change goes out, so a slot that sets another value is compared with this one.
    // A second call for the same value raises Scroll alone.
    state.mlngLastValue = state.value;
    emit Change(bar);
}

}  // namespace tessa
