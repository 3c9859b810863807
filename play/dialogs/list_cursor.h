// Which rows of a long list are in view, and which of them is selected.
#pragma once

#include <algorithm>

namespace tessa {

class ListCursor {
public:
    static constexpr int kRowsInView = 10;

    ListCursor() = default;
    ListCursor(int rowCount, int selectedRow) : count_(rowCount) { select(selectedRow); }

    int count() const { return count_; }
    int top() const { return top_; }
    int rowsInView() const { return std::min(kRowsInView, count_ - top_); }
    int position() const { return position_; }  // of the selected row, within the view
    int selected() const { return top_ + position_; }

    bool canGoUp() const { return selected() > 0; }
    bool canGoDown() const { return selected() < count_ - 1; }

    // Scrolls no further than is needed to show the row. A row outside the list is ignored.
    void select(int row) {
        if (row < 0 || row >= count_) return;
        top_ = std::clamp(top_, row - (kRowsInView - 1), row);
        position_ = row - top_;
    }

    // A page is half the view, and the selection keeps its position in it.
    void pageUp() { top_ = std::max(top_ - kPage, 0); }
    void pageDown() { top_ = std::max(std::min(top_ + kPage, count_ - kRowsInView), 0); }

private:
    static constexpr int kPage = kRowsInView / 2;

    int count_ = 0;
    int top_ = 0;
    int position_ = 0;
};

}  // namespace tessa
