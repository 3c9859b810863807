/*
 * Builds the frame of a skinned window from child canvases and turns what the pointer does on them
 * into calls on that window. The title bar hands its events to a WindowDrag, while each button
 * keeps its look and a pressed flag, and runs a stored action on release. The constructor makes
 * the pieces but does not place them; redraw() does that, then raises and paints them, so it has
 * to follow a change of the window's size. Corner pictures are painted only by the constructor and
 * loadCorners(), and redraw() just moves them.
 */
#include "kit/windows/window_frame.h"

#include <utility>

#include <QWhatsThis>

#include "kit/skin/image_holder.h"
#include "kit/skin/painting.h"
#include "kit/skin/theme.h"
#include "kit/windows/window_drag.h"
#include "platform/pictures.h"
#include "platform/qt_bridge.h"

namespace tessa {

using platform::DeviceContext;
using platform::Rect;

namespace {

constexpr int kEdgeCellHeight = 262;

enum class Glyph { ContextHelp = 15, Minimise = 30, Close = 45 };  // y in ButtonSheet

// The rectangle serves three ends: the area to copy, the size of the piece and, by whether x and y
// are zero, the corner of the window where layOut() puts it.
struct Corner {
    const char* name;
    std::u16string_view stem;
    Rect builtin;  // in corners.png, which is a frame around nothing
};

constexpr std::array<Corner, 4> kCorners{{
    {"imgLeftTop", u"LeftTop", {0, 0, kFrameEdge, kTitleBarHeight}},
    {"imgRightTop", u"RightTop", {kFrameEdge, 0, kFrameEdge, kTitleBarHeight}},
    {"imgLeftBottom", u"LeftBottom", {0, kTitleBarHeight, kFrameEdge, kFrameEdge}},
    {"imgRightBottom", u"RightBottom", {kFrameEdge, kTitleBarHeight, kFrameEdge, kFrameEdge}},
}};

// Cuts the two top corners off at a slant and leaves the bottom ones square. In a window 200 wide
// the top edge runs from x = 3 to x = 196. The mask is in fixed pixels, so it has to be set again
// for a new size.
void SetFrameRegion(QWidget& window) {
    const int width = window.width();
    const int height = window.height();
    window.setMask(
        QRegion(QPolygon({{0, 3}, {0, height}, {width, height}, {width, 4}, {width - 4, 0}, {3, 0}}),
                Qt::WindingFill));
}

void DrawTitleText(DeviceContext& dc, std::u16string_view title, int reservedButtons) {
    // The text starts at x = 1, so taking off that pixel makes it end exactly where the reserved
    // buttons begin.
    const int room = dc.width() - kTitleButtonSide * reservedButtons - 1;
    drawTextWithHalo(dc, {1, 6, room, kTitleBarHeight}, title,
                     {.colour = glngThemeColor2,
                      .font = {.points = gsngTitleFontSize, .bold = true},
                      .overflow = platform::Overflow::EndEllipsis});
}

}  // namespace

// Keeps the pointer's events from the window below it.
class WindowFrame::Piece : public platform::Canvas {
public:
    Piece(QWidget* parent, const char* name, FramePart part) : Canvas(parent), part_(part) {
        setObjectName(name);
        // Without a cursor of its own, a piece would show the one set on the window below.
        setCursor(Qt::ArrowCursor);
    }

protected:
    // The cast relies on the top-level window above each piece being the SkinnedWindow. Buttons
    // are children of the title bar, but window() climbs past it.
    SkinnedWindow& framed() const { return *static_cast<SkinnedWindow*>(window()); }

    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent*) override { framed().pointerOverFrame(part_); }

private:
    FramePart part_;
};

class WindowFrame::TitleBar : public Piece {
public:
    explicit TitleBar(QWidget* parent) : Piece(parent, "picTop", FramePart::TitleBar), drag_(*parent) {}

protected:
    void mousePressEvent(QMouseEvent* event) override { drag_.press(*event); }

    void mouseMoveEvent(QMouseEvent* event) override {
        // The window moves first, so pointerOverFrame() already finds it in its new place.
        drag_.move(*event);
        Piece::mouseMoveEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (drag_.release(*event)) framed().titleBarReleased();
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        framed().titleBarDoubleClicked(event->button());
    }

private:
    WindowDrag drag_;
};

class WindowFrame::TitleButton : public Piece {
public:
    using Look = SkinnedWindow::ButtonLook;

    TitleButton(QWidget* parent, const char* name, FramePart part, Glyph glyph, std::function<void()> action)
        : Piece(parent, name, part), glyph_(glyph), action_(std::move(action)) {
        resize(kTitleButtonSide, kTitleButtonSide);
    }

    void alwaysLookNormal() { hasLooks_ = false; }

    void DrawTitleButton() {
        // A button without looks still tracks its state, so clicks work as usual; only the picture
        // stays the same.
        const Look look = hasLooks_ ? mintTitleButtonState : Look::Normal;
        dc().copy({}, imageHolder().picButtons,
                  {static_cast<int>(look), static_cast<int>(glyph_), kTitleButtonSide, kTitleButtonSide});
    }

protected:
    // Qt's default handler for a double click calls this too, so the second of two quick clicks
    // also counts as a press.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        mblnTitleButtonPressed = true;
        setLook(Look::Pressed);
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        // With the left button up, a flag that is still set comes from a press whose release never
        // arrived.
        if (!(event->buttons() & Qt::LeftButton)) mblnTitleButtonPressed = false;
        Piece::mouseMoveEvent(event);
        // Dragging off a pressed button shows it as normal but keeps the flag, so coming back
        // shows it pressed again.
        setLook(!inside(*event) ? Look::Normal : mblnTitleButtonPressed ? Look::Pressed : Look::Hover);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        // Clearing the flag here lets one press run the action once at most, and a release without
        // a press does nothing.
        if (event->button() != Qt::LeftButton || !std::exchange(mblnTitleButtonPressed, false)) return;
        setLook(Look::Normal);
        // The action comes last, with the look already reset, because it may close the window or
        // open another.
        if (inside(*event)) action_();
    }

    void leaveEvent(QEvent*) override { setLook(Look::Normal); }

private:
    static bool inside(const QMouseEvent& event) {
        // Qt keeps sending moves and the release here while a button is held, even from outside
        // the widget, so the place has to be tested. The pixel just past the right and bottom
        // edges counts as inside.
        return QRect(0, 0, kTitleButtonSide + 1, kTitleButtonSide + 1).contains(event.position().toPoint());
    }

    void setLook(Look look) {
        // An unchanged look ends here, which spares a redraw for every pointer move.
        if (std::exchange(mintTitleButtonState, look) == look) return;
        DrawTitleButton();
        if (glyph_ == Glyph::Close) framed().closeBoxLookChanged(look);
    }

    Glyph glyph_;
    std::function<void()> action_;
    bool hasLooks_ = true;
    Look mintTitleButtonState = Look::Normal;
    bool mblnTitleButtonPressed = false;
};

WindowFrame::WindowFrame(SkinnedWindow& window, FrameStyle style)
    : window_(window),
      style_(style),
      picTop(new TitleBar(&window)),
      picLeft(new Piece(&window, "picLeft", FramePart::Edge)),
      picRight(new Piece(&window, "picRight", FramePart::Edge)),
      picBottom(new Piece(&window, "picBottom", FramePart::Edge)) {
    // Loaded once, by the first frame, and shared by all later ones.
    static const DeviceContext builtinCorners = platform::builtinPicture("corners.png");
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        corners_[i] = new Piece(&window, kCorners[i].name, FramePart::Edge);
        // The size has to be set before dc() is called, since the picture takes the size of its
        // widget.
        corners_[i]->resize(platform::toQt(kCorners[i].builtin.size()));
        corners_[i]->dc().copy({}, builtinCorners, kCorners[i].builtin);
    }

    if (style.closeBox) {
        picClose = new TitleButton(picTop, "picClose", FramePart::CloseBox, Glyph::Close,
                                   [&window] { window.closeRequested(); });
        if (style.buttonTooltips) picClose->setToolTip(platform::toQt(u"閉じる"));
    }
    if (style.secondButton != SecondButton::None) {
        const Glyph glyph =
            style.secondButton == SecondButton::Minimise ? Glyph::Minimise : Glyph::ContextHelp;
        // The action holds this frame's address, so the frame must stay in place for as long as
        // the button can be clicked.
        picMin = new TitleButton(picTop, "picMin", FramePart::SecondButton, glyph,
                                 [this] { pressSecondButton(); });
        if (style.secondButton == SecondButton::ContextHelpWithoutLooks) picMin->alwaysLookNormal();
        if (style.buttonTooltips) picMin->setToolTip(platform::toQt(u"最小化"));
    }
}

void WindowFrame::loadCorners() {
    for (std::size_t i = 0; i < kCorners.size(); ++i)
        if (const auto picture = loadSkinPicture(kCorners[i].stem)) corners_[i]->dc().copy({}, *picture);
}

void WindowFrame::redraw() {
    SetFrameRegion(window_);
    // Placing comes before drawing, because the pieces' pictures take their new size from it.
    layOut();
    raise();
    drawTitleBar();
    drawEdges();
}

void WindowFrame::raise() {
    for (Piece* piece : {picTop, picLeft, picRight, picBottom}) piece->raise();
    // Corners go last and so lie on top wherever they overlap the edges. The buttons rise with the
    // title bar, their parent.
    for (Piece* corner : corners_) corner->raise();
}

void WindowFrame::drawTitleBar() {
    drawFrameStrip(picTop->dc(), FrameStrip::Title);
    DrawTitleText(picTop->dc(), window_.title(), style_.reservedButtons);
    for (TitleButton* button : {picClose, picMin})
        if (button) button->DrawTitleButton();
}

void WindowFrame::layOut() {
    const Rect client = window_.clientArea();
    picTop->setGeometry(client.x, 0, client.width, kTitleBarHeight);
    picBottom->setGeometry(client.x, client.bottom(), client.width, kFrameEdge);
    picLeft->setGeometry(0, client.y, kFrameEdge, client.height);
    picRight->setGeometry(client.right(), client.y, kFrameEdge, client.height);
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        const Rect& side = kCorners[i].builtin;
        // The right top corner has x = kFrameEdge and y = 0 in the table, so it goes to
        // (client.right(), 0).
        corners_[i]->move(side.x == 0 ? 0 : client.right(), side.y == 0 ? 0 : client.bottom());
    }
    if (picClose) picClose->move(client.width - kTitleButtonSide, style_.buttonTop);
    // Button places are relative to the title bar, which is as wide as the client area. This one
    // stands a pixel left of the close box's place, and stays there when there is no close box.
    if (picMin) picMin->move(client.width - 2 * kTitleButtonSide - 1, style_.buttonTop);
}

void WindowFrame::drawEdges() {
    // One sheet holds the cells of both edges side by side, the left one at x = 0.
    const DeviceContext& sheet = imageHolder().picLeftRight;
    picLeft->dc().tile(picLeft->dc().bounds(), sheet, {0, 0, kFrameEdge, kEdgeCellHeight});
    picRight->dc().tile(picRight->dc().bounds(), sheet, {kFrameEdge, 0, kFrameEdge, kEdgeCellHeight});
    drawFrameStrip(picBottom->dc(), FrameStrip::Bottom);
}

void WindowFrame::pressSecondButton() {
    // Both kinds of context help take the other branch. None cannot occur, as no button is made
    // for it.
    if (style_.secondButton == SecondButton::Minimise)
        window_.showMinimized();
    else
        QWhatsThis::enterWhatsThisMode();
}

}  // namespace tessa
