// picMain: the part of the board that fits into the window, with its scroll bars. It shows the title screen
// too. It reports the pointer and dropped files, and leaves what they mean to others.
#pragma once

#include <deque>
#include <string>

#include "kit/controls/scroller.h"
#include "platform/canvas.h"
#include "play/rules/game.h"
#include "play/rules/highlights.h"

namespace tessa {

struct PointerEvent {
    platform::Point at;
    Qt::MouseButton button = Qt::NoButton;  // the one that went down or up
    Qt::MouseButtons held = Qt::NoButton;   // those that are down afterwards
};

class BoardView : public platform::Canvas {
    Q_OBJECT

public:
    BoardView(QWidget* parent, const Game& game);

    clsScroller& scroller() { return mclsSbPic; }
    Highlights& highlights() { return highlights_; }

    // Puts the view into its window. What it shows there is a page of its scroll bars.
    void place(platform::Rect area);

    // Does nothing without a puzzle.
    void RepaintBoard();

    // Both bring the board back to its top left corner.
    void setScrollRanges(platform::Size overflow);
    void scrollHome();
    bool scrolls() const;

    // The display cell at a pixel of the view.
    platform::Point cellAt(platform::Point pixel) const;
    // Scrolls a display cell into sight and puts the pointer on it. The move is reported at once.
    void movePointerTo(platform::Point cell);

signals:
    void pressed(const tessa::PointerEvent& event);
    // Also when the board scrolls under the pointer.
    void moved(const tessa::PointerEvent& event);
    void released(const tessa::PointerEvent& event);
    // In place of the second press.
    void doubleClicked(const tessa::PointerEvent& event);
    void fileDropped(const QString& path);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void mclsSbPic_Scroll();
    int lengthInSight(Bar bar) const;
    void scrollIntoSight(Bar bar, int cellIndex);
    bool isStaleEcho(platform::Point at);

    const Game& game_;
    clsScroller mclsSbPic;
    Highlights highlights_;
    platform::Point scroll_;
    platform::Point pointer_;
    std::deque<platform::Point> awaitedEchoes_;  // where the pointer was put and has not yet been reported
};

}  // namespace tessa
