// The two strips that show the clues of the pointer's row and column at full size, for when the board's own
// are small or scrolled out of sight.
#pragma once

#include <vector>

#include <QPointer>

#include "core/clues.h"
#include "core/settings.h"
#include "kit/windows/main_window.h"
#include "kit/windows/plain_window.h"
#include "kit/windows/window_drag.h"

namespace tessa {

// One strip. It is dragged by its picture, and a double click sends it back to its default place.
class ClueWindow : public PlainWindow {
    Q_OBJECT

public:
    ClueWindow(MainWindow& owner, LineKind kind);

    void resetPlace();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const setting::PlaceKey& placeKey() const;
    platform::Point defaultPlace() const;

    MainWindow& owner_;
    LineKind kind_;
    WindowDrag drag_{*this};
};

// The pair opens and closes together, and is lent to the engine for as long as it is open.
class ClueWindows {
public:
    explicit ClueWindows(MainWindow& owner) : owner_(owner) {}
    ~ClueWindows() { close(); }

    // Opens them for the puzzle in hand if they are closed, and paints them.
    void show();
    void hide();
    void close();

    // These do nothing while the windows are closed.
    void Cls();
    void resetPlaces();

private:
    std::vector<ClueWindow*> windows() const;

    MainWindow& owner_;
    QPointer<ClueWindow> YokoYouso;  // the row's clues
    QPointer<ClueWindow> TateYouso;  // the column's
};

}  // namespace tessa
