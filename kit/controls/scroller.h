// The two scroll bars of a window, driven by the pointer and the wheel.
#pragma once

#include <array>

#include <QObject>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

#include "kit/controls/message_hook.h"

namespace tessa {

enum class Bar { Horizontal, Vertical };
enum class BarsShown { HorizontalOnly = 0, VerticalOnly = 1, Both = 3 };
enum class BarStyle { Regular, Encarta, Flat };

constexpr int kScrollBarThickness = 16;

// The bars lie inside the window, over its bottom and right edges. A bar without a range is hidden.
class clsScroller : public QObject, public MessageListener {
    Q_OBJECT

public:
    ~clsScroller() override;

    // Only the first call counts.
    void Create(QWidget& target);

    int Min(Bar bar) const { return stateOf(bar).minimum; }
    void setMin(Bar bar, int minimum);
    int Max(Bar bar) const { return stateOf(bar).maximum; }
    void setMax(Bar bar, int maximum);
    int Value(Bar bar) const { return stateOf(bar).value; }
    void setValue(Bar bar, int value);

    // The step of an arrow and of the wheel, and the step of a page. Steps below 2 are ignored.
    int SmallChange(Bar bar) const { return stateOf(bar).smallChange; }
    void setSmallChange(Bar bar, int step);
    int LargeChange(Bar bar) const { return stateOf(bar).largeChange; }
    void setLargeChange(Bar bar, int step);

    BarStyle Style() const { return style_; }
    void setStyle(BarStyle style);
    BarsShown Orientation() const { return shown_; }
    void setOrientation(BarsShown shown);

    void CallBackWindow(QWidget& window, QEvent& message, bool& handled) override;

signals:
    // After every scroll action and every change of a range or a value.
    void Scroll(tessa::Bar bar);
    // After Scroll, when the value is a new one.
    void Change(tessa::Bar bar);
    // Ctrl and one notch of the wheel.
    void zoomIn();
    void zoomOut();

private:
    struct BarState {
        QPointer<QScrollBar> control;
        int minimum = 0;
        int maximum = 0;
        int value = 0;
        int smallChange = 1;
        int largeChange = 1;
        int mlngLastValue = 0;
    };

    BarState& stateOf(Bar bar) { return bars_[static_cast<int>(bar)]; }
    const BarState& stateOf(Bar bar) const { return bars_[static_cast<int>(bar)]; }

    void makeControls();
    void updateControls();
    void setRange(Bar bar, int minimum, int maximum);
    void scrollTo(Bar bar, int value);
    void turnWheel(const QWheelEvent& wheel);
    void RaiseScrollEvents(Bar bar);

    QPointer<QWidget> target_;
    QPointer<QWidget> corner_;
    std::array<BarState, 2> bars_;
    BarStyle style_ = BarStyle::Regular;
    BarsShown shown_ = BarsShown::Both;
};

}  // namespace tessa
