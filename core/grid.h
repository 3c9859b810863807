// A rectangle of values, stored with the first index varying fastest: the layout of the engine and the files.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <vector>

namespace tessa {

template <typename T>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height)
        : width_(width), height_(height), values_(static_cast<std::size_t>(width) * height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int col, int row) const { return col >= 0 && col < width_ && row >= 0 && row < height_; }

    T& at(int col, int row) { return values_[indexOf(col, row)]; }
    const T& at(int col, int row) const { return values_[indexOf(col, row)]; }

    T* data() { return values_.data(); }
    const T* data() const { return values_.data(); }
    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

    void fill(T value) { std::ranges::fill(values_, value); }

    // A copy that is cut, or padded with zeros, at the right and the bottom.
    Grid resized(int width, int height) const {
        Grid result(width, height);
        for (int row = 0; row < std::min(height, height_); ++row) {
            for (int col = 0; col < std::min(width, width_); ++col) result.at(col, row) = at(col, row);
        }
        return result;
    }

    friend bool operator==(const Grid&, const Grid&) = default;

private:
    std::size_t indexOf(int col, int row) const {
        assert(contains(col, row));
        return static_cast<std::size_t>(row) * width_ + col;
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<T> values_;
};

// A grid whose address the engine holds. Its values can change; its storage cannot be replaced.
template <typename T>
class PinnedGrid : public Grid<T> {
public:
    PinnedGrid(int width, int height) : Grid<T>(width, height) {}
    PinnedGrid(const PinnedGrid&) = delete;
    PinnedGrid& operator=(const PinnedGrid&) = delete;

    void assign(const Grid<T>& values) {
        assert(values.width() == this->width() && values.height() == this->height());
        std::ranges::copy(values, this->begin());
    }
};

}  // namespace tessa
